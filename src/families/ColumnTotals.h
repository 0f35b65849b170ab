#pragma once
// The column-totals windows: every amount column of table SP summed over all teachers, in the five
// groups of the record screens, each box rounded and shown with two decimals. The current month's
// "Full Details" and a backup file's totals are both built on it; their differences are a
// ColumnTotalsSetup, and each composes its design from columnTotalsControls() and its own rows.
//
//   class frmFull : public summaries::ColumnTotals {
//       FORM(frmFull)
//   public:
//       EVENT(Form_Load)();                  // calls LoadColumnTotals(), then its own steps
//   protected:
//       const summaries::ColumnTotalsSetup& setup() const override;
//   };

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

#include <vector>

namespace records { struct PassPlan; }

namespace summaries {

struct ColumnTotalsSetup {
    void (*openConnection)(db::Connection& con);  // opens the window's connection, at every load
    const records::PassPlan& (*pass)();  // rounding and formatting of the 34 boxes
    bool earningsTotal;                 // txtTotal re-summed from the seven earnings boxes as shown
    QString (*banner)();                // Label51's text: the school-name banner of the record screen
};

// The 34 sums, in the order of the 34 boxes (SalaryRecord positions 2 to 30, 33, 34, 38, 44, 45).
extern const char* const ColumnTotalsQuery;

// The shared rows of a design: the banner Label51, the five group frames with their captions, "Rs."
// labels and 34 boxes, and Label2 (which shows txtDedu1). A window adds its title, Command1 ("Exit")
// and whatever else it has.
std::vector<forms::Ctl> columnTotalsControls();

// The current month's pass: every box rounded (general number text), then formatted with two decimals.
const records::PassPlan& columnTotalsPass();

class ColumnTotals : public forms::Form {
    FORM_FAMILY(ColumnTotals)
public:
    CONTROL(Label, Label51);  // banner: the school name, as the setup's banner gives it
    CONTROL(Frame, Frame4);   // earnings
    CONTROL(Frame, Frame1);   // "Pay Sheet Deduction"
    CONTROL(Frame, Frame9);   // "Welfare Deduction"
    CONTROL(Frame, Frame10);  // "Bank Loan Deduction"
    CONTROL(Frame, Frame11);  // "Summary"

    CONTROL(TextBox, txtBS);
    CONTROL(TextBox, txtCoLE);
    CONTROL(TextBox, txtFA);
    CONTROL(TextBox, txtIncre);
    CONTROL(TextBox, txtSpA);
    CONTROL(TextBox, txtTotal);
    CONTROL(TextBox, txtWNOP);
    CONTROL(TextBox, txtStamp);
    CONTROL(TextBox, txtAgra);
    CONTROL(TextBox, txtEDCS);
    CONTROL(TextBox, txtPrLoan);
    CONTROL(TextBox, txtComLoan);
    CONTROL(TextBox, txtLoanSchoolI);
    CONTROL(TextBox, txtLoanSchoolII);
    CONTROL(TextBox, txtFestiAd);
    CONTROL(TextBox, txtWelfare);
    CONTROL(TextBox, txtOthLoanII);
    CONTROL(TextBox, txtWelfareLoan);
    CONTROL(TextBox, txtGuruS);
    CONTROL(TextBox, txtTenMLoan);
    CONTROL(TextBox, txtTotalDedu);
    CONTROL(TextBox, txtFAmount);
    CONTROL(TextBox, txtDedu);
    CONTROL(TextBox, txtDedu1);  // under txtBLoan, seen through Label2
    CONTROL(TextBox, txtPriAll);
    CONTROL(TextBox, txtOthAll);
    CONTROL(TextBox, txtWNOPArr);
    CONTROL(TextBox, txtHouseRent);
    CONTROL(TextBox, txtDedu2);
    CONTROL(TextBox, txtOthLoanI);
    CONTROL(TextBox, txtLoanSchoolIII);
    CONTROL(TextBox, txtWFTot);
    CONTROL(TextBox, txtLoanSchoolIV);
    CONTROL(TextBox, txtBLoan);
    CONTROL(Label, Label2);
    CONTROL(CommandButton, Command1);  // "Exit"

    // Kept by the window object across unloads; every load replaces them.
    db::Connection FullConnection;
    db::Recordset FullRecordset;

    // "Exit": unloads the window, then closes FullRecordset if it is open.
    EVENT(Command1_Click)();

    // The 34 box names in the order of the query's values.
    static const std::vector<const char*>& boxes();

    virtual const ColumnTotalsSetup& setup() const = 0;

private:
    WIRING(checkSetup)();  // the pass names text boxes of the window
    forms::TextBox* box(int k) const;  // the k-th of boxes()

protected:
    // Opens FullConnection and FullRecordset on the sums, fills the boxes (a Null sum as "0.00"), locks
    // the 29 that are locked, runs the pass and, when the setup says so, re-sums txtTotal. Throws
    // vb::Error when the database cannot be opened or read.
    void LoadColumnTotals();
    // Label2 shows txtDedu1; Label51 the setup's banner.
    void ShowBanners();
    // A load that could not read the database: says why and unloads, so no half-filled window is shown.
    void FailLoad(const vb::Error& e);
    void FailLoad(const forms::Failure& failure);
    // The whole load of a window that shows the totals alone: caption "Salary Database", the sums, then
    // the banners; a failure is FailLoad's.
    void LoadTotalsWindow();
};

}  // namespace summaries
