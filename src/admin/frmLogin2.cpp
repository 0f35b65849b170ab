#include "admin/frmLogin2.h"

#include "admin/frmLogin.h"
#include "data/ConnectionStrings.h"
#include "data/FieldText.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Clock.h"
#include "platform/vb/Format.h"
#include "records/frmMain.h"

#include <QRegularExpression>

frmLogin2::frmLogin2() { admin::initResources(); }

const forms::Design& frmLogin2::design() const {
    using namespace forms;
    constexpr double L = 360, V = 1980, H = 330;
    static const Design d{"New Entry", 7800, 5160, WindowProps().center().fixed().back("#eef3f7"), {
        Ctl{K::Label, "Label79", "School Name :", L, 240 + 0 * H, 1560, 255},
        Ctl{K::Label, "lblSN", "", V, 240 + 0 * H, 5460, 255}.bold(),
        Ctl{K::Label, "Label80", "School Address :", L, 240 + 1 * H, 1560, 255},
        Ctl{K::Label, "lblSA", "", V, 240 + 1 * H, 5460, 255},
        Ctl{K::Label, "Label81", "Telephone No :", L, 240 + 2 * H, 1560, 255},
        Ctl{K::Label, "lblTN", "", V, 240 + 2 * H, 5460, 255},
        Ctl{K::Label, "Label83", "Email Address :", L, 240 + 4 * H, 1560, 255},
        Ctl{K::Label, "lblEA", "", V, 240 + 4 * H, 5460, 255},
        Ctl{K::Label, "Label4", "Zone Name:", L, 240 + 5 * H, 1560, 255},
        Ctl{K::Label, "lblZO", "", V, 240 + 5 * H, 5460, 255},
        Ctl{K::Label, "Label82", "Fax No:", L, 240 + 3 * H, 1560, 255},
        Ctl{K::Label, "lblFN", "", V, 240 + 3 * H, 5460, 255},
        Ctl{K::Frame, "Frame1", "", 120, 2340, 7560, 2700},
        Ctl{K::Label, "Label3", "Year", 360, 420, 600, 255}.in("Frame1"),
        Ctl{K::ComboBox, "cmbYear1", "", 960, 360, 1440, 315}.in("Frame1").locked(),
        Ctl{K::Label, "Label1", "Month", 2760, 420, 720, 255}.in("Frame1"),
        Ctl{K::ComboBox, "cmbMonth1", "", 3480, 360, 2160, 315}.in("Frame1").locked(),
        Ctl{K::Label, "Label6", "Click Change Button  to update", 360, 900, 5400, 255}.in("Frame1").fore("#ff00ff"),
        Ctl{K::CommandButton, "cmd_Change", "", 960, 1380, 615, 615}
            .in("Frame1").picture(":/admin/change.png").tip("Click to modify"),
        Ctl{K::Label, "Label7", "Change", 780, 2010, 975, 255}.in("Frame1").center(),
        Ctl{K::CommandButton, "cmd_apply", "", 2400, 1380, 615, 615}
            .in("Frame1").disabled().picture(":/admin/apply.png").tip("Apply settings"),
        Ctl{K::Label, "Label9", "Apply", 2220, 2010, 975, 255}.in("Frame1").center(),
        Ctl{K::CommandButton, "cmdOK", "", 3840, 1380, 615, 615}
            .in("Frame1").defaultButton().picture(":/admin/next.png").tip("Click to Main Screen"),
        Ctl{K::Label, "Label2", "Next", 3660, 2010, 975, 255}.in("Frame1").center(),
        Ctl{K::CommandButton, "cmd_close", "", 5280, 1380, 615, 615}.in("Frame1").picture(":/admin/exit.png"),
        Ctl{K::Label, "Label8", "Exit", 5100, 2010, 975, 255}.in("Frame1").center(),
        Ctl{K::TextBox, "Text1", "", 6840, 2160, 480, 315}.in("Frame1"),
    }};
    return d;
}

QString frmLogin2::applyStatement(const QString& year, const QString& month) {
    return QStringLiteral(" UPDATE Bank SET ") + QStringLiteral(" Year1 = '") + db::sqlText(data::trimBlanks(year)) +
           QStringLiteral("',") + QStringLiteral(" Month1 = '") + db::sqlText(data::trimBlanks(month)) +
           QStringLiteral("'");
}

void frmLogin2::Form_Load() {
    con = data::openSettingsConnection();
    const QString SqlSource = QStringLiteral("Select * from Bank");
    rs = db::Recordset();
    rs.Open(SqlSource, con, db::adOpenStatic, db::adLockOptimistic, -1);

    cmbYear1->setLocked(true);
    cmbMonth1->setLocked(true);

    // Each by its column's name; a table without one of them shows none and says which it lacks.
    QString problem;
    if (!data::showNamedColumns(rs, QStringLiteral("Bank"),
                                {{lblSN, "sn"}, {lblSA, "sa"}, {lblTN, "tn"}, {lblFN, "fn"}, {lblEA, "ea"},
                                 {lblZO, "zo"}, {cmbYear1, "Year1"}, {cmbMonth1, "Month1"}},
                                &problem))
        forms::report({.what = QStringLiteral("The school details and the pay period could not be read"),
                       .why = problem + QLatin1Char('.'), .title = QStringLiteral("New Entry"),
                       .icon = forms::vbExclamation, .between = QStringLiteral(": ")});

    cmd_apply->setEnabled(false);
    cmd_Change->setEnabled(true);

    for (int year = 2010; year <= 2018; ++year) cmbYear1->AddItem(QString::number(year));
    for (int month = 1; month <= 12; ++month) cmbMonth1->AddItem(vb::MonthName(month));
}

// The title-bar close of the window the login opened ends the program, as "Exit" does: the main window
// behind it is still hidden.
void frmLogin2::Form_QueryUnload(int&, int UnloadMode) {
    if (UnloadMode == forms::vbFormControlMenu && Text1->Text() == QLatin1String("1")) forms::End();
}

void frmLogin2::cmd_Change_Click() {
    cmbYear1->setLocked(false);
    cmbMonth1->setLocked(false);
    const QDateTime now = sys::Now();
    cmbMonth1->setText(vb::Format(now, QStringLiteral("mmmm")));
    cmbYear1->setText(vb::Format(now, QStringLiteral("yyyy")));
    cmd_apply->setEnabled(true);
    cmd_Change->setEnabled(false);
    cmdOK->setEnabled(false);
    cmd_close->setEnabled(false);
    cmbYear1->setSelStart(0);
    cmbYear1->setSelLength(int(cmbYear1->Text().size()));
}

// The pay month prints on every sheet: a year of four digits and a month name of the list, or nothing.
bool frmLogin2::payMonthAccepted() {
    const auto refuse = [](forms::ComboBox* box, const QString& text) {
        forms::MsgBox(text + QStringLiteral("\nNothing was stored."), forms::vbOKOnly | forms::vbExclamation,
                      QStringLiteral("New Entry"));
        box->SetFocus();
        return false;
    };
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    const QString year = data::trimBlanks(cmbYear1->Text());
    if (!fourDigits.match(year).hasMatch())
        return refuse(cmbYear1, QStringLiteral("The year \"%1\" is not a year of four digits.").arg(year));
    const QString month = data::trimBlanks(cmbMonth1->Text());
    for (int m = 1; m <= 12; ++m)
        if (month == vb::MonthName(m)) return true;
    return refuse(cmbMonth1, QStringLiteral("The month \"%1\" is not one of the twelve month names of the list.").arg(month));
}

void frmLogin2::cmd_apply_Click() {
    if (!payMonthAccepted()) return;
    // Success only once the Bank row holds the new month; otherwise the boxes stay open to try again.
    QString failure;
    try {
        if (con.Execute(applyStatement(cmbYear1->Text(), cmbMonth1->Text()), -1) == 0)
            failure = QStringLiteral("The database holds no school details row.");
    } catch (const vb::Error& e) {
        failure = e.description();
    }
    if (!failure.isEmpty()) {
        forms::report({.what = QStringLiteral("The pay period could not be stored."), .why = failure,
                       .title = QStringLiteral("New Entry"), .icon = forms::vbCritical});
        return;
    }
    cmbYear1->setLocked(true);
    cmbMonth1->setLocked(true);
    forms::MsgBox(QStringLiteral("Successfully Changed"), forms::vbOKOnly, QStringLiteral("Success"));
    cmdOK->setEnabled(true);
    cmd_apply->setEnabled(false);
    cmd_Change->setEnabled(true);
    cmd_close->setEnabled(true);
}

void frmLogin2::cmdOK_Click() {
    forms::form<frmMain>()->Show();
    forms::form<frmMain>()->lblYear->setCaption(cmbYear1->Text());
    forms::form<frmMain>()->lblMonth->setCaption(cmbMonth1->Text());
    Unload();
}

void frmLogin2::cmd_close_Click() {
    if (Text1->Text() == QLatin1String("1")) {
        forms::End();
        return;
    }
    Unload();
    // Reading the unloaded window's boxes loads it again, unseen: the stored pay month.
    const QString year = forms::form<frmLogin2>()->cmbYear1->Text();
    forms::form<frmMain>()->lblYear->setCaption(year);
    const QString month = forms::form<frmLogin2>()->cmbMonth1->Text();
    forms::form<frmMain>()->lblMonth->setCaption(month);
}
