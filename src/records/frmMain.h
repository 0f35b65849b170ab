#pragma once
// The main window: the record screen (records::RecordScreen) over table SP of the current database, with
// the record counter, editing, the keyboard entry chain, the print panel and the launch pad. Their
// handlers live in frmMain_edit.cpp, frmMain_entry.cpp, frmMain_print.cpp and frmMain_launch.cpp.

#include "families/RecordScreen.h"

class frmMain : public records::RecordScreen {
    FORM(frmMain)
public:
    frmMain();
    ~frmMain() override;

    CONTROL(Label, Label72);   // the login role (hidden under Frame6)

    // ---- Navigation frame ----
    CONTROL(Shape, Shape1);              // rectangle around the move buttons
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

    // ---- Launch pad ----
    CONTROL(Frame, Frame13);             // the print and settings panel
    CONTROL(CommandButton, cmdBackUp);
    CONTROL(CommandButton, cmdHistory);
    CONTROL(CommandButton, Command6);    // "Minimize"
    CONTROL(CommandButton, Command9);    // "Previous "
    CONTROL(Label, Label69);             // "Print and Setting"
    CONTROL(CommandButton, Command11);   // open the panel
    CONTROL(CommandButton, Command12);   // close the panel
    CONTROL(CommandButton, cmdCheque);
    CONTROL(CommandButton, cmdOCheque);
    CONTROL(CommandButton, Command10);   // "Operator Setting"
    CONTROL(CommandButton, cmdPWset);    // "Password Setting"
    CONTROL(Image, Image5);              // portrait picture
    CONTROL(Image, Image3);              // landscape picture

    CONTROL(CommandButton, Command8);    // "Printing Paper": "Edit"

    // ---- Loading (frmMain.cpp) ----
    EVENT(Form_Load)();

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
    // FocusChainEnd: "Save" when "Update" is disabled, else "Next".
    void FocusChainEnd();

    // ---- Print panel: the record screen's, with "Edit" (frmMain_print.cpp) ----
    EVENT(Command8_Click)();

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

    // ---- The counter and the modes (frmMain.cpp) ----
    void ShowRecordNo() override;
    // True while a record is being added or edited: "Save" is shown exactly then.
    bool EditingRecord() const { return cmdSave->Visible(); }

protected:
    const records::RecordScreenSetup& setup() const override;
    void noRows() override;
    void afterMove(Move m) override;
    void printPanelOpened() override;

private:
    WIRING(connectEntryChain)();  // frmMain_entry.cpp
};
