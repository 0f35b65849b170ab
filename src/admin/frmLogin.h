#pragma once
// The login window and, on its second face, the school details panel. After the login has closed it,
// the window is the hidden holder of the school details: any window that reads txtSN, txtSA, txtTN,
// txtZO or txtPicture through forms::form<frmLogin>() reloads it unseen from the Bank row.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

namespace admin {

// Loads the program's pictures (":/admin/..."); every window that uses them calls it.
void initResources();

}  // namespace admin

class frmLogin : public forms::Form {
    FORM(frmLogin)
public:
    frmLogin();

    // ---- Login face ----
    CONTROL(Shape, Shape1);
    CONTROL(Image, Image1);
    CONTROL(Image, Image2);
    CONTROL(Label, Label1);
    CONTROL(ComboBox, cmb_as);
    CONTROL(Label, lblLabels);
    CONTROL(TextBox, txt_pass);
    CONTROL(CommandButton, cmdOK);
    CONTROL(Label, Label3);
    CONTROL(CommandButton, cmdCancel);
    CONTROL(Label, Label2);
    CONTROL(CommandButton, Command1);  // "More Details"
    CONTROL(Label, Label5);
    CONTROL(CommandButton, Command7);  // "Less Details"
    CONTROL(Label, Label8);

    // ---- School details panel ----
    CONTROL(Label, Label79);
    CONTROL(TextBox, txtSN);
    CONTROL(Label, Label80);
    CONTROL(TextBox, txtSA);
    CONTROL(Label, Label81);
    CONTROL(TextBox, txtTN);
    CONTROL(Label, Label82);
    CONTROL(TextBox, txtFN);
    CONTROL(Label, Label83);
    CONTROL(TextBox, txtEA);
    CONTROL(Label, Label4);
    CONTROL(TextBox, txtZO);
    CONTROL(Label, Label84);           // "Type correctly"
    CONTROL(Image, Image4);            // logo preview
    CONTROL(TextBox, txtPicture);      // logo path or "N/A"
    CONTROL(CommandButton, Command5);  // "Select School Logo"
    CONTROL(CommandButton, Command6);  // "Clear Logo"
    CONTROL(CommandButton, cmd_Change);
    CONTROL(Label, Label7);
    CONTROL(CommandButton, cmd_apply);
    CONTROL(Label, Label9);

    // The program-wide pairs of the school details and of the password check; replaced at each use.
    db::Connection SchoolConnection;
    db::Recordset SchoolRecordset;
    db::Connection PasswordConnection;
    db::Recordset PasswordRecordset;

    EVENT(Form_Load)();
    EVENT(Form_Activate)();
    EVENT(cmb_as_Click)();
    EVENT(cmdOK_Click)();
    EVENT(cmdCancel_Click)();
    EVENT(Command1_Click)();
    EVENT(Command7_Click)();
    EVENT(cmd_Change_Click)();
    EVENT(cmd_apply_Click)();
    EVENT(Command5_Click)();
    EVENT(Command6_Click)();
    EVENT(txtTN_Change)();
    EVENT(txtFN_Change)();

private:
    // Why the last load could not read the school's details; empty when it read them.
    QString SchoolDetailsProblem;

    QList<forms::TextBox*> detailBoxes() const;
    void numberFilter(forms::TextBox* box);
    void openPasswordPair();
    bool passwordAccepted();
    void reportUnreadDetails() const;
    void showLogo(const QString& path);
};
