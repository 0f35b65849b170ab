#pragma once
// The pay period window ("New Entry"): the school details read-only, the stored pay year and month,
// "Change" offers the current month, "Apply" stores it, "Next" goes on to the main window.
// Its mode box Text1 holds "1" when the login opened it ("Exit" then ends the program), "2" when the main
// window's "Update" did, and is empty otherwise.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

class frmLogin2 : public forms::Form {
    FORM(frmLogin2)
public:
    frmLogin2();

    CONTROL(Label, Label79);
    CONTROL(Label, lblSN);
    CONTROL(Label, Label80);
    CONTROL(Label, lblSA);
    CONTROL(Label, Label81);
    CONTROL(Label, lblTN);
    CONTROL(Label, Label83);
    CONTROL(Label, lblEA);
    CONTROL(Label, Label4);
    CONTROL(Label, lblZO);
    CONTROL(Label, Label82);
    CONTROL(Label, lblFN);
    CONTROL(Frame, Frame1);
    CONTROL(Label, Label3);
    CONTROL(ComboBox, cmbYear1);
    CONTROL(Label, Label1);
    CONTROL(ComboBox, cmbMonth1);
    CONTROL(Label, Label6);
    CONTROL(CommandButton, cmd_Change);
    CONTROL(Label, Label7);
    CONTROL(CommandButton, cmd_apply);
    CONTROL(Label, Label9);
    CONTROL(CommandButton, cmdOK);      // "Next"
    CONTROL(Label, Label2);
    CONTROL(CommandButton, cmd_close);  // "Exit"
    CONTROL(Label, Label8);
    CONTROL(TextBox, Text1);            // mode

    db::Connection con;
    db::Recordset rs;

    EVENT(Form_Load)();
    EVENT(Form_QueryUnload)(int& Cancel, int UnloadMode);
    EVENT(cmd_Change_Click)();
    EVENT(cmd_apply_Click)();
    EVENT(cmdOK_Click)();
    EVENT(cmd_close_Click)();

    // The statement "Apply" sends for a year and month text (each trimmed, quotes doubled).
    static QString applyStatement(const QString& year, const QString& month);

private:
    // Refuses, naming the box, a year that is not four digits or a month that is not a name of the list.
    bool payMonthAccepted();
};
