#include "admin/frmEmployees.h"

#include "admin/frmLogin.h"
#include "data/ConnectionStrings.h"
#include "data/FieldText.h"
#include "platform/db/SqlText.h"

#include <QApplication>
#include <stdexcept>

using namespace forms;

namespace {

using data::trimBlanks;

void setBoxLocked(Control* c, bool locked) {
    if (auto* t = qobject_cast<TextBox*>(c)) t->setLocked(locked);
    else if (auto* b = qobject_cast<ComboBox*>(c)) b->setLocked(locked);
    else throw std::logic_error("frmEmployees: " + c->Name().toStdString() + " is neither a text box nor a combo box");
}

// The window's handlers show a trapped error by its description alone.
template <class Steps> void trapped(Steps&& steps) { trapErrors(TrapText::Description, steps); }

const char* const SelectOperators =
    "select Address,Email,Empid,Fname,Lname,Phone,Psword,Sex,Spe from Emptab Order by Fname";

}  // namespace

const Design& frmEmployees::design() const {
    static const Design d{"Operator Setting", 8400, 6240, WindowProps().center().fixed(), {
        Ctl{K::Label, "Label8", "Administrator can add new Operator or edit existence Teacher profiles.",
            120, 120, 8160, 435}.wrap(),
        Ctl{K::Frame, "fra_log", "Login info.", 120, 600, 3600, 1680},
        Ctl{K::Label, "lbl_ID", "Operator ID", 120, 360, 1455, 255}.in("fra_log"),
        Ctl{K::TextBox, "txt_empid", "", 1620, 315, 1860, 315}.in("fra_log").maxLength(20).locked(),
        Ctl{K::Label, "lbl_pass1", "Password", 120, 810, 1455, 255}.in("fra_log"),
        Ctl{K::TextBox, "txt_pass1", "", 1620, 765, 1860, 315}.in("fra_log").maxLength(20).password().locked(),
        Ctl{K::Label, "Label1", "Password confirm", 120, 1260, 1455, 255}.in("fra_log"),
        Ctl{K::TextBox, "txt_pass2", "", 1620, 1215, 1860, 315}.in("fra_log").maxLength(20).password().locked(),
        Ctl{K::Frame, "fra_personal", "Personal info", 3840, 600, 4440, 4260},
        Ctl{K::Label, "lbl_fname", "First name", 120, 360, 1215, 255}.in("fra_personal"),
        Ctl{K::TextBox, "txt_fname", "", 1320, 315, 3000, 315}.in("fra_personal").maxLength(25).locked(),
        Ctl{K::Label, "lbl_lname", "Last name", 120, 810, 1215, 255}.in("fra_personal"),
        Ctl{K::TextBox, "txt_lname", "", 1320, 765, 3000, 315}.in("fra_personal").maxLength(25).locked(),
        Ctl{K::Label, "lbl_sex", "Sex", 120, 1260, 1215, 255}.in("fra_personal"),
        Ctl{K::ComboBox, "cmb_sex", "", 1320, 1215, 1500, 315}.in("fra_personal").items({"Male", "Female"}).locked(),
        Ctl{K::Label, "lbl_mail", "Email address", 120, 1710, 1215, 255}.in("fra_personal"),
        Ctl{K::TextBox, "txt_mail", "", 1320, 1665, 3000, 315}.in("fra_personal").maxLength(30).locked(),
        Ctl{K::Label, "lbl_phone", "Phone no.", 120, 2160, 1215, 255}.in("fra_personal"),
        Ctl{K::TextBox, "txt_phone", "", 1320, 2115, 3000, 315}.in("fra_personal").maxLength(25).locked(),
        Ctl{K::Label, "lbl_note", "Special note", 120, 2610, 1215, 255}.in("fra_personal"),
        Ctl{K::TextBox, "txt_note", "", 1320, 2565, 3000, 315}.in("fra_personal").maxLength(70).locked(),
        Ctl{K::Label, "lbl_add", "Address", 120, 3060, 1215, 255}.in("fra_personal"),
        Ctl{K::TextBox, "txt_add", "", 1320, 3015, 3000, 1080}.in("fra_personal").multiLine().maxLength(125).locked(),
        Ctl{K::CommandButton, "cmdFirst", "", 525, 2640, 615, 495}.tip("Move First").icon(QStyle::SP_MediaSkipBackward),
        Ctl{K::CommandButton, "cmdPrevious", "", 1245, 2640, 615, 495}.tip("Move Previous").icon(QStyle::SP_ArrowLeft),
        Ctl{K::CommandButton, "cmdNext", "", 1965, 2640, 615, 495}.tip("Move Next").icon(QStyle::SP_ArrowRight),
        Ctl{K::CommandButton, "cmdLast", "", 2685, 2640, 615, 495}.tip("Move Last").icon(QStyle::SP_MediaSkipForward),
        Ctl{K::Label, "lbl_rec", "", 1080, 3300, 855, 255}.right(),
        Ctl{K::Label, "Label10", "of", 1995, 3300, 375, 255}.center(),
        Ctl{K::Label, "lbl_total", "", 2430, 3300, 855, 255},
        Ctl{K::Frame, "frm_cmd", "", 120, 4980, 8160, 1140},
        Ctl{K::CommandButton, "cmd_new", "", 420, 150, 735, 615}
            .in("frm_cmd").tip("Add new record").icon(QStyle::SP_FileIcon),
        Ctl{K::CommandButton, "cmd_edit", "", 1755, 150, 735, 615}
            .in("frm_cmd").tip("Edit record").icon(QStyle::SP_FileDialogContentsView),
        Ctl{K::CommandButton, "cmd_delete", "", 3090, 150, 735, 615}
            .in("frm_cmd").tip("Delete record").icon(QStyle::SP_TrashIcon),
        Ctl{K::CommandButton, "cmd_save", "", 4425, 150, 735, 615}
            .in("frm_cmd").disabled().tip("Save record").icon(QStyle::SP_DialogSaveButton),
        Ctl{K::CommandButton, "cmd_cancel", "", 5760, 150, 735, 615}
            .in("frm_cmd").disabled().tip("Cancel").icon(QStyle::SP_DialogCancelButton),
        Ctl{K::CommandButton, "cmd_close", "", 7095, 150, 735, 615}.in("frm_cmd").icon(QStyle::SP_DialogCloseButton),
        Ctl{K::Label, "Label2", "New", 420, 795, 735, 255}.in("frm_cmd").center(),
        Ctl{K::Label, "Label4", "Edit", 1755, 795, 735, 255}.in("frm_cmd").center(),
        Ctl{K::Label, "Label5", "Delete", 3090, 795, 735, 255}.in("frm_cmd").center(),
        Ctl{K::Label, "Label6", "Save", 4425, 795, 735, 255}.in("frm_cmd").center(),
        Ctl{K::Label, "Label7", "Cancel", 5760, 795, 735, 255}.in("frm_cmd").center(),
        Ctl{K::Label, "Label3", "Close", 7095, 795, 735, 255}.in("frm_cmd").center(),
    }};
    return d;
}

void frmEmployees::Form_Load() {
    IsNewRecord = false;
    trapped([this] {
        rs = db::Recordset();
        cn = db::Connection();
        cn.setCursorLocation(db::adUseClient);
        cn.Open(data::salaryConnectionString(), "", "", -1);
        rs.Open(SelectOperators, cn, db::adOpenStatic, db::adLockOptimistic, -1);
        ShowOperator();
        cmd_save->setEnabled(false);
        cmd_cancel->setEnabled(false);
    });
}

// ---- Window procedures ----

void frmEmployees::ShowOperator() {
    if (!rs.isBOF() && !rs.isEOF()) {
        const std::pair<Control*, int> boxes[] = {
            {txt_add, 0},   {txt_mail, 1},  {txt_empid, 2}, {txt_fname, 3}, {txt_lname, 4},
            {txt_phone, 5}, {txt_pass1, 6}, {txt_pass2, 6}, {cmb_sex, 7},    {txt_note, 8},
        };
        for (const auto& [box, position] : boxes) {
            setTextOf(box, data::fieldText(rs, position));
        }
    }
    ShowRecordNo();
}

void frmEmployees::ShowRecordNo() {
    lbl_total->setCaption(QString::number(rs.RecordCount()));
    lbl_rec->setCaption(QString::number(std::max(rs.AbsolutePosition(), 0)));
}

namespace {
// The nine boxes and the sex combo, in the order they are cleared and locked.
std::vector<Control*> operatorFields(const frmEmployees* w) {
    return {w->txt_add, w->txt_mail, w->txt_empid, w->txt_fname, w->txt_lname,
            w->txt_note, w->txt_pass1, w->txt_pass2, w->txt_phone, w->cmb_sex};
}
}  // namespace

void frmEmployees::ClearOperatorFields() {
    for (Control* c : operatorFields(this)) setTextOf(c, QString());
}

void frmEmployees::LockOperatorFields(bool flag) {
    for (Control* c : operatorFields(this)) setBoxLocked(c, flag);
}

void frmEmployees::EnableBrowseButtons(bool flag) {
    for (CommandButton* b : {cmd_new, cmd_edit, cmd_delete, cmdFirst, cmdLast, cmdNext, cmdPrevious})
        b->setEnabled(flag);
    cmd_save->setEnabled(!flag);
    cmd_cancel->setEnabled(!flag);
}

bool frmEmployees::ValidateOperator() {
    const QString sex = cmb_sex->Text();
    const struct {
        bool failed;
        const char* message;
        const char* title;
    } checks[] = {
        {txt_empid->Text().isEmpty(), "Please enter Operator ID.", "Data missing"},
        {txt_pass1->Text().isEmpty(), "Please enter Password.", "Data missing"},
        {txt_pass2->Text().isEmpty(), "Please enter Password as Varifier so that wrong password can be detected.",
         "Data missing"},
        {txt_fname->Text().isEmpty(), "Please enter Operator first name.", "Data missing"},
        {txt_lname->Text().isEmpty(), "Please enter Operator second name.", "Data missing"},
        {sex.isEmpty(), "Please select the sex.", "Invalid arguments"},
        {sex != "Female" && sex != "Male", "Please select the sex.", "Invalid arguments"},
        {txt_add->Text().isEmpty(), "Please enter Operator contact address.", "Data missing"},
        {txt_pass2->Text() != txt_pass1->Text(), "May be typing mistake,Please re-enter the password.",
         "Invalid password"},
    };
    for (const auto& c : checks) {
        if (!c.failed) continue;
        MsgBox(c.message, vbInformation, c.title);
        if (&c == &checks[std::size(checks) - 1]) {
            txt_pass1->setText("");
            txt_pass2->setText("");
            txt_pass1->SetFocus();
        }
        return false;
    }
    return true;
}

// Whether another operator already has this id (ids compare without regard to case, as the
// statements that update and delete by id do).
bool frmEmployees::idTakenByAnother(const QString& id) {
    QString sql = "select Empid from Emptab where Empid = '" + db::sqlText(id) + "'";
    if (!IsNewRecord) sql += " and Empid <> '" + db::sqlText(EditedId) + "'";
    db::Recordset found;
    found.Open(sql, cn, db::adOpenStatic, db::adLockReadOnly, -1);
    return found.RecordCount() > 0;
}

// ---- Commands ----

void frmEmployees::cmd_new_Click() {
    trapped([this] {
        ClearOperatorFields();
        EnableBrowseButtons(false);
        LockOperatorFields(false);
        IsNewRecord = true;
        txt_empid->SetFocus();
    });
}

void frmEmployees::cmd_edit_Click() {
    trapped([this] {
        EnableBrowseButtons(false);
        LockOperatorFields(false);
        IsNewRecord = false;
        txt_empid->setLocked(true);
        EditedId = trimBlanks(txt_empid->Text());
        txt_fname->SetFocus();
    });
}

void frmEmployees::cmd_save_Click() {
    trapped([this] {
        if (!ValidateOperator()) return;
        const QString id = trimBlanks(txt_empid->Text());
        if (idTakenByAnother(id)) {
            MsgBox("The Operator ID " + id +
                       " is already given to another operator. Please enter another Operator ID.",
                   vbInformation, "Invalid arguments");
            txt_empid->SetFocus();
            return;
        }
        for (TextBox* t : {txt_mail, txt_phone, txt_note})
            if (t->Text().isEmpty()) t->setText("None");
        const auto v = [](Control* c) { return db::sqlText(trimBlanks(textOf(c))); };
        if (IsNewRecord) {
            cn.Execute(QStringLiteral("INSERT INTO Emptab ") + "(Address,Email,Empid,Fname,Lname,Spe,Psword,Phone,Sex) " +
                           "VALUES" + "('" + v(txt_add) + "', " + "'" + v(txt_mail) + "', " + "'" + v(txt_empid) +
                           "', " + "'" + v(txt_fname) + "', " + "'" + v(txt_lname) + "', " + "'" + v(txt_note) +
                           "', " + "'" + v(txt_pass1) + "', " + "'" + v(txt_phone) + "', " + "'" + v(cmb_sex) + "')",
                       129);
        } else {
            const int changed = cn.Execute(
                QStringLiteral("UPDATE Emptab SET ") + "Address = '" + v(txt_add) + "'," + " Email = '" + v(txt_mail) +
                    "'," + " Empid = '" + v(txt_empid) + "'," + " Fname = '" + v(txt_fname) + "'," + " Lname = '" +
                    v(txt_lname) + "'," + " Spe = '" + v(txt_note) + "'," + " Psword = '" + v(txt_pass1) + "'," +
                    " Phone = '" + v(txt_phone) + "'," + " Sex = '" + v(cmb_sex) + "'" + " WHERE Empid = '" +
                    db::sqlText(EditedId) + "'",
                -1);
            if (changed == 0) {  // the boxes name no operator of the register
                report({.what = "There is no operator with the Operator ID " + EditedId + " to save.",
                        .title = "Invalid arguments", .icon = vbInformation});
                return;
            }
        }
        rs.Requery(-1);
        MsgBox("Record saved successfully.");
        LockOperatorFields(true);
        EnableBrowseButtons(true);
        ShowOperator();
    });
}

void frmEmployees::cmd_delete_Click() {
    trapped([this] {
        if (listEmpty()) {  // nothing to delete: say so rather than report a deletion
            MsgBox("There is no operator to delete.", vbInformation, "Delete");
            return;
        }
        QApplication::beep();
        if (MsgBox("Execution of command will delete current Datarecord,Are you sure you wan't to delete Datarecord ?",
                   vbYesNo + vbExclamation, "Confirm Delete") != vbYes)
            return;
        const QString id = trimBlanks(txt_empid->Text());
        const int deleted = cn.Execute(QStringLiteral("DELETE FROM Emptab WHERE ") + "Empid='" + db::sqlText(id) + "'", -1);
        rs.Requery(-1);
        if (deleted == 0) {  // gone already: say so and show the register as it stands
            report({.what = "There is no operator with the Operator ID " + id + " to delete.", .title = "Delete",
                    .icon = vbInformation});
            if (listEmpty()) {
                ClearOperatorFields();
                cmd_delete->setEnabled(false);
            } else {
                ShowOperator();
            }
            return;
        }
        MsgBox("Record deleted Successfully.", vbInformation, "Delete");
        if (listEmpty()) {
            ClearOperatorFields();
            MsgBox("The previous record was last record,Now no record left.", vbInformation, "Last record");
            cmd_delete->setEnabled(false);
            return;
        }
        rs.MoveNext();
        if (rs.isEOF()) rs.MoveLast();
        ShowOperator();
    });
}

void frmEmployees::cmd_cancel_Click() {
    trapped([this] {
        LockOperatorFields(true);
        if (!listEmpty()) {
            rs.MoveFirst();
            ShowOperator();
        }
        txt_fname->SetFocus();
        EnableBrowseButtons(true);
    });
}

void frmEmployees::cmd_close_Click() { Unload(); }

// ---- Navigation ----

void frmEmployees::cmdFirst_Click() {
    trapped([this] {
        rs.MoveFirst();
        ShowOperator();
    });
}

void frmEmployees::cmdLast_Click() {
    trapped([this] {
        rs.MoveLast();
        ShowOperator();
    });
}

void frmEmployees::cmdNext_Click() {
    trapped([this] {
        if (!rs.isEOF()) rs.MoveNext();
        if (rs.isEOF() && !listEmpty()) {
            QApplication::beep();
            rs.MoveLast();
        }
        ShowOperator();
    });
}

void frmEmployees::cmdPrevious_Click() {
    try {
        if (!rs.isBOF()) rs.MovePrevious();
        if (rs.isBOF() && !listEmpty()) {
            QApplication::beep();
            rs.MovePrevious();  // fails: there is nothing before the first
        }
        ShowOperator();
    } catch (const vb::Error& e) {
        if (e.number() != vb::ErrNoCurrentRecord) {
            report(trappedError(TrapText::NumberAndDescription, e));
            return;
        }
        MsgBox("This is first Record.", vbInformation, "First record");
        if (rs.isBOF() && !listEmpty()) rs.MoveNext();
    }
}
