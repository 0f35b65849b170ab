#pragma once
// Small windows that exercise the runtime.

#include "platform/forms/Form.h"

#include <QStringList>

class frmTest : public forms::Form {
    FORM(frmTest)
public:
    CONTROL(TextBox, Text1);
    CONTROL(TextBox, txtLocked);
    CONTROL(TextBox, txtMax);
    CONTROL(TextBox, txtNum);
    CONTROL(CommandButton, cmdOK);
    CONTROL(CommandButton, cmdCancel);
    CONTROL(CommandButton, cmdOther);
    CONTROL(ComboBox, cmb);
    CONTROL(Frame, Frame1);
    CONTROL(OptionButton, opt1);
    CONTROL(OptionButton, opt2);
    CONTROL(OptionButton, opt3);
    CONTROL(CheckBox, Check1);
    CONTROL(TextBox, txtInFrame);
    CONTROL(Timer, Timer1);
    CONTROL(Label, Label1);
    CONTROL(Image, Image1);
    CONTROL(Grid, DG1);

    // Members that live across unloads.
    int loads = 0, unloads = 0;
    int cancelUnload = 0;
    bool upperCase = false;
    QStringList log;

    EVENT(Form_Load)();
    EVENT(Form_Unload)(int& Cancel);
    EVENT(Form_QueryUnload)(int& Cancel, int UnloadMode);
    EVENT(Text1_Change)();
    EVENT(Text1_KeyPress)(int& KeyAscii);
    EVENT(Text1_KeyDown)(int& KeyCode, int Shift);
    EVENT(Text1_KeyUp)(int& KeyCode, int Shift);
    EVENT(Text1_GotFocus)();
    EVENT(Text1_LostFocus)();
    EVENT(txtLocked_KeyPress)(int& KeyAscii);
    EVENT(txtLocked_Change)();
    EVENT(txtNum_Change)();
    EVENT(cmdOK_Click)();
    EVENT(cmdCancel_Click)();
    EVENT(cmdOther_Click)();
    EVENT(cmb_Click)();
    EVENT(cmb_Change)();
    EVENT(opt1_Click)();
    EVENT(opt2_Click)();
    EVENT(Check1_Click)();
    EVENT(Timer1_Timer)();
    EVENT(DG1_DblClick)();
};

class frmOther : public forms::Form {
    FORM(frmOther)
public:
    CONTROL(TextBox, Text1);
    CONTROL(CommandButton, cmdGo);
    int loads = 0, activations = 0;
    EVENT(Form_Load)();
    EVENT(Form_Activate)();
    EVENT(cmdGo_Click)();
};

// A window without border and title bar.
class frmBare : public forms::Form {
    FORM(frmBare)
public:
    CONTROL(Label, Label1);
};

// A bold red frame with a plain label and text box inside, and a label with its own colour.
class frmFramed : public forms::Form {
    FORM(frmFramed)
public:
    CONTROL(Frame, Frame1);
    CONTROL(Label, Label1);
    CONTROL(TextBox, Text1);
    CONTROL(Label, Label2);
};

class frmToolBox : public forms::Form {
    FORM(frmToolBox)
public:
    CONTROL(Label, Label1);
};

// A design mistake: a handler for a control the table does not hold.
class frmBroken : public forms::Form {
    FORM(frmBroken)
public:
    CONTROL(TextBox, Text1);
    EVENT(cmdMissing_Click)();
};

// One event, two handlers: a named handler and a connection made in code.
class frmTwice : public forms::Form {
    FORM(frmTwice)
public:
    CONTROL(TextBox, Text1);
    EVENT(Text1_Change)();

private:
    WIRING(hookChange)();
};

// A family of windows of one design: controls and handlers in the base, differences as data.
class PayeeWindow : public forms::Form {
    FORM_FAMILY(PayeeWindow)
public:
    CONTROL(Label, lblPayee);
    CONTROL(TextBox, txtAmount);
    QString payee;  // set by each window of the family
    EVENT(Form_Load)();
    EVENT(txtAmount_Change)();
    int changes = 0;
    QStringList wired;  // the connections made in code, in the order they ran

protected:
    static forms::Design payeeDesign(const char* caption);

private:
    WIRING(wireFamily)() { wired << "family"; }
};

class frmPayeeA : public PayeeWindow {
    FORM(frmPayeeA)
public:
    frmPayeeA() { payee = "Bank A"; }
};

class frmPayeeB : public PayeeWindow {
    FORM(frmPayeeB)
public:
    CONTROL(CommandButton, cmdExtra);  // a window may add its own controls and handlers
    EVENT(cmdExtra_Click)();
    frmPayeeB() { payee = "Bank B"; }
    int extra = 0;

private:
    WIRING(wireOwn)() { wired << "own"; }
};
