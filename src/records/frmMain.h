#pragma once
// The main window: one teacher's salary record in 46 boxes over table SP, navigation, the live totals
// and the money formatting pass. Handlers of editing, the keyboard entry chain with its pop-ups, the
// print panel and the launch pad live in frmMain_edit.cpp, frmMain_entry.cpp, frmMain_print.cpp and
// frmMain_launch.cpp.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

#include <memory>

namespace figures { class LiveTotals; }
namespace records { class MoneyPass; }

class frmMain : public forms::Form {
    FORM(frmMain)
public:
    frmMain();
    ~frmMain() override;

    // ---- Banner, role and pay period ----
    CONTROL(Label, Label78);   // school-name banner
    CONTROL(Label, Label90);   // "Tarvo"
    CONTROL(Label, Label72);   // the login role (hidden under Frame6)
    CONTROL(Label, lblYear);
    CONTROL(Label, lblMonth);

    // ---- Frames ----
    CONTROL(Frame, Frame6);    // "Teacher Details"
    CONTROL(Frame, Frame4);    // earnings (no caption)
    CONTROL(Frame, Frame12);   // "Navigation"
    CONTROL(Frame, Frame1);    // "Pay Sheet Deduction"
    CONTROL(Frame, Frame9);    // "Welfare Deduction"
    CONTROL(Frame, Frame10);   // "Bank Loan Deduction"
    CONTROL(Frame, Frame11);   // "Summary"
    CONTROL(Frame, Frame3);    // pop-up "Bank Loan I"
    CONTROL(Frame, Frame8);    // pop-up "Bank Loan II"
    CONTROL(Frame, Frame2);    // pop-up "Gurusetha"
    CONTROL(Frame, Frame5);    // "Printing Paper"
    CONTROL(Frame, Frame7);    // school details inside Frame5
    CONTROL(Frame, Frame13);   // the print and settings panel

    // ---- The 46 record boxes (position order) ----
    CONTROL(TextBox, txtTeaNo);          // 0
    CONTROL(TextBox, txtName);           // 1
    CONTROL(TextBox, txtBS);             // 2
    CONTROL(TextBox, txtCoLE);           // 3
    CONTROL(TextBox, txtFA);             // 4
    CONTROL(TextBox, txtIncre);          // 5
    CONTROL(TextBox, txtSpA);            // 6
    CONTROL(TextBox, txtTotal);          // 7
    CONTROL(TextBox, txtWNOP);           // 8
    CONTROL(TextBox, txtStamp);          // 9
    CONTROL(TextBox, txtAgra);           // 10
    CONTROL(TextBox, txtEDCS);           // 11
    CONTROL(TextBox, txtPrLoan);         // 12
    CONTROL(TextBox, txtComLoan);        // 13
    CONTROL(TextBox, txtLoanSchoolI);    // 14
    CONTROL(TextBox, txtLoanSchoolII);   // 15
    CONTROL(TextBox, txtFestiAd);        // 16
    CONTROL(TextBox, txtWelfare);        // 17
    CONTROL(TextBox, txtOthLoanII);      // 18
    CONTROL(TextBox, txtWelfareLoan);    // 19
    CONTROL(TextBox, txtGuruS);          // 20
    CONTROL(TextBox, txtTenMLoan);       // 21
    CONTROL(TextBox, txtTotalDedu);      // 22
    CONTROL(TextBox, txtFAmount);        // 23
    CONTROL(TextBox, txtDedu);           // 24
    CONTROL(TextBox, txtDedu1);          // 25
    CONTROL(TextBox, txtPriAll);         // 26
    CONTROL(TextBox, txtOthAll);         // 27
    CONTROL(TextBox, txtWNOPArr);        // 28
    CONTROL(TextBox, txtHouseRent);      // 29
    CONTROL(TextBox, txtDedu2);          // 30
    CONTROL(TextBox, txtAccNum);         // 31
    CONTROL(ComboBox, cmbBank);          // 32
    CONTROL(TextBox, txtOthLoanI);       // 33
    CONTROL(TextBox, txtLoanSchoolIII);  // 34
    CONTROL(TextBox, txtGuruAcc);        // 35 (pop-up Frame2)
    CONTROL(ComboBox, cmbGuruBank);      // 36 (pop-up Frame2)
    CONTROL(ComboBox, cmbTitle);         // 37
    CONTROL(TextBox, txtWFTot);          // 38
    CONTROL(TextBox, txtPSNo);           // 39
    CONTROL(TextBox, txtLoanAcc);        // 40 (pop-up Frame3)
    CONTROL(ComboBox, cmbLoanBank);      // 41 (pop-up Frame3)
    CONTROL(TextBox, txtLoanAcc1);       // 42 (pop-up Frame8)
    CONTROL(ComboBox, cmbLoanBank1);     // 43 (pop-up Frame8)
    CONTROL(TextBox, txtLoanSchoolIV);   // 44
    CONTROL(TextBox, txtBLoan);          // 45
    CONTROL(Label, Label89);             // shows txtDedu1

    // ---- Navigation frame ----
    CONTROL(Shape, Shape1);              // rectangle around the move buttons
    CONTROL(CommandButton, cmdFirst);
    CONTROL(CommandButton, cmdPrevious);
    CONTROL(CommandButton, cmdNext);
    CONTROL(CommandButton, cmdLast);
    CONTROL(Label, lbl_rec);
    CONTROL(Label, lblOf);
    CONTROL(Label, lbl_total);
    CONTROL(CommandButton, cmdAdd);
    CONTROL(CommandButton, cmdSave);
    CONTROL(CommandButton, cmdDelete);
    CONTROL(CommandButton, cmdUpdate);
    CONTROL(CommandButton, cmdClear);
    CONTROL(CommandButton, cmdExit);
    CONTROL(CommandButton, cmdCancel);
    CONTROL(Image, Image2);              // picture beside the pay-sheet boxes

    // ---- Pop-up OK buttons ----
    CONTROL(CommandButton, Command2);    // Frame3 "OK"
    CONTROL(CommandButton, Command5);    // Frame8 "OK"
    CONTROL(CommandButton, Command1);    // Frame2 "OK"

    // ---- Launch pad ----
    CONTROL(CommandButton, cmdBackUp);
    CONTROL(CommandButton, cmdView);
    CONTROL(CommandButton, cmdHistory);
    CONTROL(CommandButton, cmdFuDetail);
    CONTROL(CommandButton, Command6);    // "Minimize"
    CONTROL(CommandButton, Command9);    // "Previous "
    CONTROL(Label, Label69);             // "Print and Setting"
    CONTROL(CommandButton, Command11);   // open the panel
    CONTROL(CommandButton, Command12);   // close the panel
    CONTROL(CommandButton, cmdCheque);
    CONTROL(CommandButton, cmdPrint);
    CONTROL(CommandButton, cmdOCheque);
    CONTROL(CommandButton, Command10);   // "Operator Setting"
    CONTROL(CommandButton, cmdPWset);    // "Password Setting"
    CONTROL(Image, Image5);              // portrait picture
    CONTROL(Image, Image3);              // landscape picture

    // ---- "Printing Paper" panel ----
    CONTROL(OptionButton, Option2);      // "Blank Paper"
    CONTROL(OptionButton, Option1);      // "School leter head"
    CONTROL(TextBox, txtPicture);
    CONTROL(TextBox, Text1);
    CONTROL(TextBox, Text2);
    CONTROL(TextBox, Text3);
    CONTROL(TextBox, Text4);
    CONTROL(TextBox, Text5);
    CONTROL(Image, Image4);
    CONTROL(CommandButton, Command8);    // "Edit"
    CONTROL(CommandButton, Command4);    // "Print ..."
    CONTROL(CommandButton, Command7);    // "Exit"

    // ---- Window state kept from load to end ----
    db::Connection con;
    db::Recordset rs;

    // ---- Loading and navigation (frmMain.cpp) ----
    EVENT(Form_Load)();
    EVENT(cmdFirst_Click)();
    EVENT(cmdPrevious_Click)();
    EVENT(cmdNext_Click)();
    EVENT(cmdLast_Click)();

    // ---- Editing (frmMain_edit.cpp) ----
    EVENT(cmdAdd_Click)();
    EVENT(cmdSave_Click)();
    EVENT(cmdCancel_Click)();
    EVENT(cmdClear_Click)();
    EVENT(cmdDelete_Click)();
    EVENT(cmdUpdate_Click)();
    EVENT(Form_QueryUnload)(int& Cancel, int UnloadMode);

    // ---- Keyboard entry chain and pop-ups (frmMain_entry.cpp) ----
    // The plain Enter/Up links are connected from a table by connectEntryChain(); a field whose Enter does
    // more has a KeyPress handler of its own, and the table's link stops there.
    EVENT(cmbBank_KeyPress)(int& KeyAscii);
    EVENT(cmbBank_Click)();
    EVENT(txtLoanSchoolIII_KeyPress)(int& KeyAscii);
    EVENT(txtLoanSchoolIV_KeyPress)(int& KeyAscii);
    EVENT(txtGuruS_KeyPress)(int& KeyAscii);
    EVENT(cmbLoanBank_KeyPress)(int& KeyAscii);
    EVENT(cmbLoanBank1_KeyPress)(int& KeyAscii);
    EVENT(cmbGuruBank_KeyPress)(int& KeyAscii);
    EVENT(Command2_Click)();
    EVENT(Command5_Click)();
    EVENT(Command1_Click)();
    // FocusAndSelect: focus, then selection start 0, then length = the text's length.
    void FocusAndSelect(forms::Control* target);
    // FocusChainEnd: "Save" when "Update" is disabled, else "Next".
    void FocusChainEnd();

    // ---- Print panel (frmMain_print.cpp) ----
    EVENT(cmdPrint_Click)();
    EVENT(Option1_Click)();
    EVENT(Option2_Click)();
    EVENT(Command8_Click)();
    EVENT(Command7_Click)();
    EVENT(Command4_Click)();
    EVENT(Text1_KeyPress)(int& KeyAscii);
    EVENT(Text2_KeyPress)(int& KeyAscii);
    EVENT(Text3_KeyPress)(int& KeyAscii);
    EVENT(Text4_KeyPress)(int& KeyAscii);
    EVENT(Text5_KeyPress)(int& KeyAscii);

    // ---- Launch pad (frmMain_launch.cpp) ----
    EVENT(cmdBackUp_Click)();
    EVENT(cmdView_Click)();
    EVENT(cmdHistory_Click)();
    EVENT(cmdFuDetail_Click)();
    EVENT(Command6_Click)();
    EVENT(Command9_Click)();
    EVENT(cmdExit_Click)();
    EVENT(Command11_Click)();
    EVENT(Command12_Click)();
    EVENT(cmdCheque_Click)();
    EVENT(cmdOCheque_Click)();
    EVENT(Command10_Click)();
    EVENT(cmdPWset_Click)();
    EVENT(cmdCheque_MouseMove)(int Button, int Shift, double X, double Y);
    EVENT(cmdOCheque_MouseMove)(int Button, int Shift, double X, double Y);
    EVENT(cmdPrint_MouseMove)(int Button, int Shift, double X, double Y);
    EVENT(Frame13_MouseMove)(int Button, int Shift, double X, double Y);

    // ---- Shared steps (frmMain.cpp) ----
    // Shows the record set's current row in the 46 boxes, then Label89. Returns false (and says why in a
    // message box) when the row cannot be shown; the boxes then keep the previous record.
    bool ShowCurrentRow();
    // Rounds and formats every money box; false when a box held a non-number (the record was put back
    // and a message box said so).
    bool FormatAmounts();
    void ShowRecordNo();
    // Locks or unlocks the 46 record boxes.
    void LockRecordBoxes(bool locked);
    // True while a record is being added or edited: "Save" is shown exactly then.
    bool EditingRecord() const { return cmdSave->Visible(); }

private:
    enum class Move { First, Previous, Next, Last };
    void navigate(Move m);
    std::unique_ptr<figures::LiveTotals> totals_;
    WIRING(attachTotals)();
    WIRING(connectEntryChain)();  // frmMain_entry.cpp
};
