#pragma once
// The program options window ("Setting"): the administrator password and the options row of table
// Custom (Key = 1). Opened by the main window's "Password Setting", which then focuses txt_pass1.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

class frm_Settings : public forms::Form {
    FORM(frm_Settings)
public:
    frm_Settings();

    CONTROL(Label, Label3);  // help text
    CONTROL(Frame, fra_pass);
    CONTROL(Label, lbl_p1);
    CONTROL(TextBox, txt_pass1);
    CONTROL(Label, lbl_p2);
    CONTROL(TextBox, txt_pass2);
    CONTROL(TextBox, txt_splash);   // splash time, ms
    CONTROL(TextBox, txt_welcome);  // welcome time, ms
    CONTROL(CheckBox, Check1);      // welcome screen on
    CONTROL(Frame, fra_form);       // window position, never shown
    CONTROL(OptionButton, opt_tl);
    CONTROL(OptionButton, opt_ce);
    CONTROL(OptionButton, opt_def);
    CONTROL(CommandButton, cmd_default);
    CONTROL(CommandButton, cmd_Change);
    CONTROL(CommandButton, cmd_cancel);
    CONTROL(CommandButton, cmd_apply);
    CONTROL(Label, Label6);  // "Default"
    CONTROL(Label, Label7);  // "Change"
    CONTROL(Label, Label8);  // "OK" / "Cancel"
    CONTROL(Label, Label9);  // "Apply"

    db::Connection cn;
    db::Recordset rs;
    QString SavedPassword;  // Pass as stored when last read
    short ViewOption = 3;   // 1 top left, 2 screen centre, 3 default

    EVENT(Form_Load)();
    EVENT(cmd_Change_Click)();
    EVENT(cmd_apply_Click)();
    EVENT(cmd_default_Click)();
    EVENT(cmd_cancel_Click)();

private:
    void FillSettings();
    void LockSettings(bool flag);
    bool ValidateSettings();
    void showViewOption();
    void backToViewing();
};
