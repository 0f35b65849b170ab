#pragma once
// "Full Details": the month's column totals, the report menu, and the panels over the right-hand side:
// the payee totals "Bank Report" (Frame8), the branch cities "Deposit Branch" (Frame5), the payee box of
// the fund cheques (Frame3) and the schedule headings (Frame6). One file per concern:
//   frmFull.cpp           the load step (the column totals themselves are ColumnTotals')
//   frmFull_design.cpp    the design table
//   frmFull_payees.cpp    the 18 payee totals, "Bank Summary", "Report Print", "Close", DR19
//   frmFull_branches.cpp  "Branch Setting", "Change", "Apply", "Close" of the branch cities
//   frmFull_letters.cpp   the report options of the deposit letters and payee lists; the page hints
//   frmFull_schedules.cpp the loan lists, the headings box, the welfare, all-details and individual schedules
//   frmFull_cheques.cpp   "Cheque Print" and the payee box of the fund cheques

#include "families/ColumnTotals.h"

namespace summaries {
struct BranchCity;
struct Payee;
}  // namespace summaries

#include <array>

class frmFull : public summaries::ColumnTotals {
    FORM(frmFull)
public:
    CONTROL(Label, Label1);  // "Tarvo"
    CONTROL(Image, Image2);  // picture in the pay-sheet frame

    // ---- Report menu ----
    CONTROL(Frame, Frame2);
    CONTROL(OptionButton, optCB);
    CONTROL(OptionButton, optRB);
    CONTROL(OptionButton, optBOC);
    CONTROL(OptionButton, optPB);
    CONTROL(OptionButton, optSB);
    CONTROL(OptionButton, optHNB);
    CONTROL(OptionButton, optNSB);
    CONTROL(OptionButton, optRDB);
    CONTROL(OptionButton, optSampath);
    CONTROL(OptionButton, optDFCC);
    CONTROL(OptionButton, optNT);
    CONTROL(OptionButton, Option3);  // hidden: selected, no report is chosen
    CONTROL(OptionButton, optGS);
    CONTROL(OptionButton, optWF);
    CONTROL(OptionButton, Option1);  // "Full Details ..."
    CONTROL(OptionButton, optSD);
    CONTROL(OptionButton, optCheq);
    CONTROL(OptionButton, optNon);
    CONTROL(OptionButton, optRet);
    CONTROL(Label, Label107);
    CONTROL(ComboBox, cmbLoanBank3);
    CONTROL(Label, Label108);
    CONTROL(ComboBox, cmbLoanBank4);
    CONTROL(CommandButton, Command2);  // "Branch Setting"
    CONTROL(CommandButton, Command8);  // "Bank Summary"
    CONTROL(Image, Image4);            // landscape page hint
    CONTROL(Image, Image5);            // portrait page hint

    // ---- "Bank Report": the payee totals ----
    CONTROL(Frame, Frame8);
    CONTROL(OptionButton, Option2);
    CONTROL(OptionButton, Option4);
    CONTROL(OptionButton, Option5);
    CONTROL(OptionButton, Option6);
    CONTROL(OptionButton, Option7);
    CONTROL(OptionButton, Option8);
    CONTROL(OptionButton, Option9);
    CONTROL(OptionButton, Option10);
    CONTROL(OptionButton, Option11);
    CONTROL(OptionButton, Option12);
    CONTROL(OptionButton, Option13);
    CONTROL(OptionButton, Option14);
    CONTROL(OptionButton, Option15);
    CONTROL(OptionButton, Option16);
    CONTROL(OptionButton, Option17);
    CONTROL(OptionButton, Option18);
    CONTROL(OptionButton, Option19);  // hidden: selected, no payee is chosen
    CONTROL(Label, Label93);   // "Commercial  Bank"
    CONTROL(Label, Label91);   // "Rural Bank"
    CONTROL(Label, Label94);   // "BOC"
    CONTROL(Label, Label90);   // "People's Bank"
    CONTROL(Label, Label89);   // "Seylan Bank"
    CONTROL(Label, Label88);   // "NSB"
    CONTROL(Label, Label87);   // "Regional DB"
    CONTROL(Label, Label86);   // "Sampath Bank"
    CONTROL(Label, Label95);   // "HNB"
    CONTROL(Label, Label103);  // "DFCC"
    CONTROL(Label, Label104);  // "Nation Trust"
    CONTROL(Label, Label85);   // "Gurusetha"
    CONTROL(Label, Label96);   // "Welfare Society"
    CONTROL(Label, Label97);   // "Bank Loan I (School)"
    CONTROL(Label, Label69);   // "Bank Loan II (School)"
    CONTROL(Label, Label111);  // "Return"
    CONTROL(Label, Label98);   // "Cheque"
    CONTROL(Label, Label17);   // "None"
    CONTROL(Label, Label92);   // "Full Amount"
    CONTROL(TextBox, Text6);   // Commercial
    CONTROL(TextBox, Text7);   // Rural
    CONTROL(TextBox, Text8);   // BOC
    CONTROL(TextBox, Text9);   // Peoples
    CONTROL(TextBox, Text10);  // Seylan
    CONTROL(TextBox, Text11);  // NSB
    CONTROL(TextBox, Text12);  // Regional D.B
    CONTROL(TextBox, Text13);  // Sampath
    CONTROL(TextBox, Text14);  // Gurusetha
    CONTROL(TextBox, Text15);  // HNB
    CONTROL(TextBox, Text16);  // welfare society
    CONTROL(TextBox, Text17);  // school bank loan I
    CONTROL(TextBox, Text18);  // Cheque
    CONTROL(TextBox, Text1);   // None
    CONTROL(TextBox, Text2);   // school bank loan II
    CONTROL(TextBox, Text26);  // DFCC
    CONTROL(TextBox, Text25);  // Nation Trust
    CONTROL(TextBox, Text27);  // Return
    CONTROL(TextBox, Text19);  // the Full Amount
    CONTROL(CommandButton, Command12);  // "Cheque Print"
    CONTROL(CommandButton, Command4);   // "Report Print"
    CONTROL(CommandButton, Command20);  // "Close"

    // ---- "Deposit Branch": the branch cities ----
    CONTROL(Frame, Frame5);
    CONTROL(Label, Label109);
    CONTROL(Label, Label110);
    CONTROL(TextBox, txtSN);  // the key of the Bank row (not shown)
    CONTROL(TextBox, txtCB);
    CONTROL(TextBox, txtRB);
    CONTROL(TextBox, txtBOC);
    CONTROL(TextBox, txtPB);
    CONTROL(TextBox, txtSB);
    CONTROL(TextBox, txtNSB);
    CONTROL(TextBox, txtRDB);
    CONTROL(TextBox, txtSam);
    CONTROL(TextBox, txtHNB);
    CONTROL(TextBox, txtDFCC);
    CONTROL(TextBox, txtNT);
    CONTROL(TextBox, txtGS);
    CONTROL(CommandButton, cmd_Change);
    CONTROL(Label, Label50);  // "Change" under its picture button
    CONTROL(CommandButton, cmd_apply);
    CONTROL(CommandButton, Command3);  // "Close"

    // ---- The payee box of the fund cheques ----
    CONTROL(Frame, Frame3);
    CONTROL(Label, Label64);
    CONTROL(TextBox, Text4);
    CONTROL(Label, Label65);
    CONTROL(TextBox, Text3);
    CONTROL(TextBox, Text5);
    CONTROL(CommandButton, Command7);   // "OK"
    CONTROL(CommandButton, Command21);  // "Cancel"

    // ---- The schedule headings ----
    CONTROL(Frame, Frame6);
    CONTROL(Label, Label100);  // "Reasons Here"
    CONTROL(Label, Label66);   // "Loan I"
    CONTROL(TextBox, Text20);  // heading of welfare loan I
    CONTROL(CommandButton, Command23);  // "OK"
    CONTROL(TextBox, Text24);  // the mode, never seen: 1 welfare, else all details
    CONTROL(Label, Label99);   // "Loan II"
    CONTROL(TextBox, Text21);  // heading of welfare loan II
    CONTROL(CommandButton, Command22);  // "Cancel"
    CONTROL(Label, Label102);  // "Bank Loan I"
    CONTROL(TextBox, Text23);  // heading of school bank loan I
    CONTROL(Label, Label101);  // "Bank Loan II"
    CONTROL(TextBox, Text22);  // heading of school bank loan II

    // The result of each payee query, replaced at each computation.
    std::array<db::Recordset, 18> PayeeRecordsets;

    EVENT(Form_Load)();

    // FullRecordset closed and opened again with a report's query, on the connection it was first opened
    // on (a vb::Error when the query fails, the result set then closed).
    void ReopenFullRecordset(const QString& query);

    // Payee totals
    void ComputePayeeTotals();
    EVENT(Command8_Click)();
    EVENT(Command4_Click)();
    EVENT(Command20_Click)();

    // Branch cities
    EVENT(Command2_Click)();
    EVENT(cmd_Change_Click)();
    EVENT(cmd_apply_Click)();
    EVENT(Command3_Click)();

    // Deposit letters and payee lists
    EVENT(optCB_Click)();
    EVENT(optRB_Click)();
    EVENT(optBOC_Click)();
    EVENT(optPB_Click)();
    EVENT(optSB_Click)();
    EVENT(optNSB_Click)();
    EVENT(optRDB_Click)();
    EVENT(optSampath_Click)();
    EVENT(optHNB_Click)();
    EVENT(optDFCC_Click)();
    EVENT(optNT_Click)();
    EVENT(optGS_Click)();
    EVENT(optRet_Click)();
    EVENT(optCheq_Click)();
    EVENT(optNon_Click)();

    // Schedules
    EVENT(cmbLoanBank3_Click)();
    EVENT(cmbLoanBank4_Click)();
    EVENT(optWF_Click)();
    EVENT(Option1_Click)();
    EVENT(Text20_KeyPress)(int& KeyAscii);
    EVENT(Text21_KeyPress)(int& KeyAscii);
    EVENT(Text23_KeyPress)(int& KeyAscii);
    EVENT(Text22_KeyPress)(int& KeyAscii);
    EVENT(Command23_Click)();
    EVENT(Command22_Click)();
    EVENT(optSD_Click)();

    // Cheques
    EVENT(Command12_Click)();
    EVENT(Text4_KeyPress)(int& KeyAscii);
    EVENT(Text3_KeyPress)(int& KeyAscii);
    EVENT(Command7_Click)();
    EVENT(Command21_Click)();

protected:
    const summaries::ColumnTotalsSetup& setup() const override;

private:
    forms::TextBox* cityBox(const summaries::BranchCity& b) const;  // its box of "Deposit Branch"
    forms::TextBox* payeeBox(const summaries::Payee& p) const;      // its box of "Bank Report"
    QString ReadBranchCities();  // the sentence of a column Bank lacks; empty when read
    void FillLoanLists();
    void LockBranchCities(bool locked);
    void ChooseLetter(forms::OptionButton* option);
    WIRING(ConnectPageHints)();  // frmFull_letters.cpp
    void ShowPageHint(int orientation);  // 0: none
};
