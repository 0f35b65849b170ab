#pragma once
// The operator register ("Operator Setting"): browse, add, edit and delete the operators of table Emptab,
// one at a time, in first-name order. Opened by the main window's "Operator Setting".

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

class frmEmployees : public forms::Form {
    FORM(frmEmployees)
public:
    CONTROL(Label, Label8);  // help text
    CONTROL(Frame, fra_log);
    CONTROL(Label, lbl_ID);
    CONTROL(TextBox, txt_empid);
    CONTROL(Label, lbl_pass1);
    CONTROL(TextBox, txt_pass1);
    CONTROL(Label, Label1);
    CONTROL(TextBox, txt_pass2);
    CONTROL(Frame, fra_personal);
    CONTROL(Label, lbl_fname);
    CONTROL(TextBox, txt_fname);
    CONTROL(Label, lbl_lname);
    CONTROL(TextBox, txt_lname);
    CONTROL(Label, lbl_sex);
    CONTROL(ComboBox, cmb_sex);
    CONTROL(Label, lbl_mail);
    CONTROL(TextBox, txt_mail);
    CONTROL(Label, lbl_phone);
    CONTROL(TextBox, txt_phone);
    CONTROL(Label, lbl_note);
    CONTROL(TextBox, txt_note);
    CONTROL(Label, lbl_add);
    CONTROL(TextBox, txt_add);
    CONTROL(CommandButton, cmdFirst);
    CONTROL(CommandButton, cmdPrevious);
    CONTROL(CommandButton, cmdNext);
    CONTROL(CommandButton, cmdLast);
    CONTROL(Label, lbl_rec);    // current position
    CONTROL(Label, Label10);    // "of"
    CONTROL(Label, lbl_total);  // number of operators
    CONTROL(Frame, frm_cmd);
    CONTROL(CommandButton, cmd_new);
    CONTROL(CommandButton, cmd_edit);
    CONTROL(CommandButton, cmd_delete);
    CONTROL(CommandButton, cmd_save);
    CONTROL(CommandButton, cmd_cancel);
    CONTROL(CommandButton, cmd_close);
    CONTROL(Label, Label2);  // "New"
    CONTROL(Label, Label4);  // "Edit"
    CONTROL(Label, Label5);  // "Delete"
    CONTROL(Label, Label6);  // "Save"
    CONTROL(Label, Label7);  // "Cancel"
    CONTROL(Label, Label3);  // "Close"

    db::Connection cn;
    db::Recordset rs;
    bool IsNewRecord = false;  // saving inserts (after "New") or updates (after "Edit")
    QString EditedId;          // the id of the operator being edited

    EVENT(Form_Load)();
    EVENT(cmd_new_Click)();
    EVENT(cmd_edit_Click)();
    EVENT(cmd_save_Click)();
    EVENT(cmd_delete_Click)();
    EVENT(cmd_cancel_Click)();
    EVENT(cmd_close_Click)();
    EVENT(cmdFirst_Click)();
    EVENT(cmdPrevious_Click)();
    EVENT(cmdNext_Click)();
    EVENT(cmdLast_Click)();

private:
    bool ValidateOperator();
    void ShowOperator();
    void ShowRecordNo();
    void ClearOperatorFields();
    void LockOperatorFields(bool flag);
    void EnableBrowseButtons(bool flag);
    bool idTakenByAnother(const QString& id);
    bool listEmpty() const { return rs.isBOF() && rs.isEOF(); }
};
