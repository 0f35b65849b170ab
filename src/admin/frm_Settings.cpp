#include "admin/frm_Settings.h"

#include "admin/frmLogin.h"
#include "data/ConnectionStrings.h"
#include "data/FieldText.h"
#include "platform/db/SqlText.h"
#include "platform/vb/Conversions.h"

using namespace forms;


namespace {

// The longest password the login box accepts.
constexpr int MaxPasswordLength = 20;

using data::fieldText;

// The window's handlers show a trapped error as its number followed by its description.
template <class Steps> void trapped(Steps&& steps) { trapErrors(TrapText::NumberAndDescription, steps); }

// Executes an update of the options row; false, after saying so, when the table has no row with Key 1.
bool updateOptionsRow(db::Connection& cn, const QString& sql) {
    if (cn.Execute(sql, -1) > 0) return true;
    report({.what = "The options row (Key 1) of table Custom is missing: nothing was changed.", .title = "Setting",
            .icon = vbCritical});
    return false;
}

}  // namespace

const Design& frm_Settings::design() const {
    static const Design d{"Setting", 6600, 3720, WindowProps().center().fixed(), {
        Ctl{K::Label, "Label3",
            "Administrator settings is whole system configurations module to configure basics of Tarvo  to change "
            "Operators and  Administrators password related informations click 'Change' and after compliting click "
            "'Apply' to apply settings.Click Default for default settings.",
            120, 120, 6360, 900}.wrap(),
        Ctl{K::Frame, "fra_pass", "Password settings", 120, 1080, 6360, 1320},
        Ctl{K::Label, "lbl_p1", "Password", 240, 390, 1800, 255}.in("fra_pass"),
        Ctl{K::TextBox, "txt_pass1", "", 2160, 330, 3960, 315}.in("fra_pass").password().locked(),
        Ctl{K::Label, "lbl_p2", "Password confirm", 240, 870, 1800, 255}.in("fra_pass"),
        Ctl{K::TextBox, "txt_pass2", "", 2160, 810, 3960, 315}.in("fra_pass").password().locked(),
        Ctl{K::TextBox, "txt_splash", "", 240, 2820, 255, 315}.right().locked(),
        Ctl{K::TextBox, "txt_welcome", "", 600, 2820, 255, 315}.right().locked(),
        Ctl{K::CheckBox, "Check1", "", 960, 2850, 255, 255}.disabled(),
        Ctl{K::Frame, "fra_form", "Open form", 120, 2520, 6360, 600},
        Ctl{K::OptionButton, "opt_tl", "Top left", 240, 240, 1800, 255}.in("fra_form").disabled(),
        Ctl{K::OptionButton, "opt_ce", "Screen center", 2160, 240, 1800, 255}.in("fra_form").disabled(),
        Ctl{K::OptionButton, "opt_def", "Default", 4080, 240, 1800, 255}.in("fra_form").disabled(),
        Ctl{K::CommandButton, "cmd_default", "", 2640, 2580, 735, 615}
            .defaultButton().tip("Set Default settings").icon(QStyle::SP_BrowserReload),
        Ctl{K::CommandButton, "cmd_Change", "", 3600, 2580, 735, 615}
            .tip("Click to modify").picture(":/admin/change.png"),
        Ctl{K::CommandButton, "cmd_cancel", "", 4560, 2580, 735, 615}.tip("Ok").picture(":/admin/ok.png"),
        Ctl{K::CommandButton, "cmd_apply", "", 5520, 2580, 735, 615}.tip("Apply settings").picture(":/admin/apply.png"),
        Ctl{K::Label, "Label6", "Default", 2640, 3240, 735, 255}.center(),
        Ctl{K::Label, "Label7", "Change", 3600, 3240, 735, 255}.center(),
        Ctl{K::Label, "Label8", "OK", 4560, 3240, 735, 255}.center(),
        Ctl{K::Label, "Label9", "Apply", 5520, 3240, 735, 255}.center(),
    }};
    return d;
}

frm_Settings::frm_Settings() { admin::initResources(); }

void frm_Settings::Form_Load() {
    trapped([this] {
        rs = db::Recordset();
        cn = db::Connection();
        cn.setCursorLocation(db::adUseClient);
        cn.Open(data::salaryConnectionString(), "", "", -1);
        rs.Open("select Dayslimit,Fratepday,Maxhold,Pass,Refcopy,Salnew,Salper,Saltemp,Splashtime,Viewe,"
                "Welcometime,Welcome from Custom",
                cn, db::adOpenStatic, db::adLockOptimistic, -1);
        SavedPassword = fieldText(rs, 3);
        Label8->setCaption("OK");
        cmd_apply->setEnabled(false);
        fra_form->setVisible(false);
        FillSettings();
    });
}

void frm_Settings::FillSettings() {
    if (rs.isBOF() || rs.isEOF()) return;
    const vb::Value view = rs.Fields(9).Value();
    const long long v = view.isNull() ? 0 : view.toLong();
    if (v < -32768 || v > 32767) throw vb::Error(vb::ErrOverflow, "Overflow");
    ViewOption = short(v);
    txt_splash->setText(fieldText(rs, 8));
    txt_welcome->setText(fieldText(rs, 10));
    txt_pass1->setText(fieldText(rs, 3));
    txt_pass2->setText(fieldText(rs, 3));
    const vb::Value welcome = rs.Fields(11).Value();
    Check1->setValue(!welcome.isNull() && welcome.toBool() ? 1 : 0);
    showViewOption();
}

void frm_Settings::showViewOption() {
    (ViewOption == 1 ? opt_tl : ViewOption == 2 ? opt_ce : opt_def)->setValue(true);
}

void frm_Settings::LockSettings(bool flag) {
    txt_splash->setLocked(!flag);
    txt_welcome->setLocked(!flag);
    txt_pass1->setLocked(flag);
    txt_pass2->setLocked(flag);
    for (Control* c : std::initializer_list<Control*>{Check1, opt_tl, opt_ce, opt_def}) c->setEnabled(flag);
}

void frm_Settings::backToViewing() {
    cmd_Change->setEnabled(true);
    cmd_apply->setEnabled(false);
    Label8->setCaption("OK");
    LockSettings(true);
}

void frm_Settings::cmd_Change_Click() {
    LockSettings(false);
    cmd_Change->setEnabled(false);
    cmd_apply->setEnabled(true);
    Label8->setCaption("Cancel");
    txt_pass1->SetFocus();
    txt_pass1->setSelStart(0);
    txt_pass1->setSelLength(txt_pass1->Text().size());
}

bool frm_Settings::ValidateSettings() {
    const QString password = data::trimBlanks(txt_pass1->Text());
    const struct {
        bool failed;
        const char* message;
        const char* title;
    } checks[] = {
        {txt_splash->Text().isEmpty(), "Please enter splashscreen stay time in ms.", "Field missing"},
        {txt_welcome->Text().isEmpty(), "Please enter Welcome screen stay time in ms.", "Field missing"},
        // A password of blanks alone would be stored empty and lock the administrator out.
        {password.isEmpty(), "Please enter Password.", "Field missing"},
        {!vb::IsNumeric(txt_splash->Text()), "Splash screen stay time mustbe Numeric.", "Improper value"},
        {!vb::IsNumeric(txt_welcome->Text()), "Welcome screen stay time mustbe Numeric.", "Improper value"},
        // The login box takes no more than this; a longer password could never be typed there.
        {password.size() > MaxPasswordLength, "The password can have at most 20 characters.", "Improper value"},
    };
    for (const auto& c : checks) {
        if (c.failed) {
            MsgBox(c.message, vbInformation, c.title);
            return false;
        }
    }
    return true;
}

void frm_Settings::cmd_apply_Click() {
    trapped([this] {
        if (txt_pass2->Text() != txt_pass1->Text()) {
            MsgBox("Password confirmation error");
            txt_pass1->setText("");
            txt_pass2->setText("");
            return;
        }
        if (!ValidateSettings()) return;
        ViewOption = opt_tl->Value() ? 1 : opt_ce->Value() ? 2 : 3;
        const QString sql = " UPDATE Custom SET " +
                            ("Pass = '" + db::sqlText(data::trimBlanks(txt_pass1->Text())) + "', ") +
                            "Splashtime = " + db::sqlNumber(vb::CDbl(txt_splash->Text())) + ", " +
                            "Viewe = " + QString::number(ViewOption) + ", " +
                            "Welcome=" + QString::number(Check1->Value()) + ", " +
                            "Welcometime = " + db::sqlNumber(vb::CDbl(txt_welcome->Text())) + " WHERE Key=1";
        if (!updateOptionsRow(cn, sql)) return;
        MsgBox("Changes are Applied.", vbInformation, "Save");
        backToViewing();
        showViewOption();
    });
}

void frm_Settings::cmd_default_Click() {
    trapped([this] {
        // The password stays as stored now (it may have been applied since the window opened).
        rs.Requery(-1);
        SavedPassword = fieldText(rs, 3);
        const QString sql = QStringLiteral(" UPDATE Custom SET ") + "Dayslimit = 15," + "Fratepday = 1," +
                            "Maxhold = 2," + "Pass = '" + db::sqlText(SavedPassword) + "', " + "Refcopy = 2," +
                            "Salnew = 2000," + "Salper = 4500," + "Saltemp = 3000," + "Splashtime = 2000," +
                            "Viewe = 3," + "Welcome = True," + "Welcometime =1000   WHERE Key=1";
        if (!updateOptionsRow(cn, sql)) return;
        rs.Requery(-1);
        FillSettings();
        Check1->setValue(1);
        MsgBox("Default Changes are Applied.", vbInformation, "Save");
        backToViewing();
        opt_def->setValue(true);
    });
}

void frm_Settings::cmd_cancel_Click() { Unload(); }
