#pragma once
// "Other Cheque": a blank cheque on which the user types a payee, an amount and a purpose; "To print"
// shows them as a cheque (frmCheque1).

#include "platform/forms/Form.h"

class frmOthCheque : public forms::Form {
    FORM(frmOthCheque)
public:
    CONTROL(TextBox, txtName);
    CONTROL(TextBox, txtFAmount);
    CONTROL(TextBox, txtPurpose);
    CONTROL(TextBox, txtDate);
    CONTROL(CommandButton, cmdPC);    // "To print"
    CONTROL(CommandButton, cmdExit);

    EVENT(Form_Load)();
    EVENT(txtName_KeyPress)(int& KeyAscii);
    EVENT(txtFAmount_KeyPress)(int& KeyAscii);
    EVENT(txtPurpose_KeyPress)(int& KeyAscii);
    EVENT(cmdPC_Click)();
    EVENT(cmdExit_Click)();

    // The printer orientation when the window loaded (its opener had just set it); the cheque prints in it.
    int printOrientation() const { return orientation_; }

private:
    int orientation_ = 2;
};
