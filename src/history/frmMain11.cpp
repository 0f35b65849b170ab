// The history viewer: its places and rows of the record screen, the load of a backup file, "Exit" and
// the buttons that open the backup's grid and column totals.
#include "history/frmMain11.h"

#include "admin/frmLogin.h"
#include "data/FieldText.h"
#include "data/SalaryRecord.h"
#include "data/SchoolSettings.h"
#include "families/MoneyPass.h"
#include "families/SalaryRowShowing.h"
#include "history/HeldBackup.h"
#include "history/frmFull22.h"
#include "history/frmView2.h"
#include "platform/vb/Value.h"

#include <QFileInfo>
#include <optional>

namespace {

using forms::Ctl;
using forms::K;

records::RecordScreenLayout viewerLayout() {
    records::RecordScreenLayout d{
        .caption = "Salary Database",
        .width = 14205,
        .height = 10215,
        .props = forms::WindowProps().center().toolWindow().back("#dfe7f1"),
        .banner = {1920, 0, 10935, 495},
        .subBanner = {3120, 420, 8295, 375},
        .subBannerCaption = "Tarvo - Backup Display",
        .teacher = {240, 840, 6015, 2175},
        .earnings = {240, 3240, 6015, 3255},
        .navigation = {240, 6600, 6015, 3255},
        .paySheet = {6480, 840, 7455, 4815},
        .welfare = {6480, 5640, 7455, 1815},
        .bankLoan = {6480, 7440, 7455, 1335},
        .summary = {6480, 8760, 7455, 1335},
        .earningsTotal = {240, 2520, 2760},
        .accounts = {{6600, 8160, 4095, 1095}, {6600, 7920, 4095, 1095}, {6600, 8400, 4095, 1095}},
        .print = {{1800, 5760, 6615, 4095}, 2160, {120, 720, 6375, 3255}, "Frame7", {4920, 300, 1335, 1335}, {
            Ctl{K::CommandButton, "Command4", "Print ...", 4920, 1920, 1335, 375},
            Ctl{K::CommandButton, "Command7", "Exit", 4920, 2520, 1335, 375},
        }},
    };
    d.afterBanners = {Ctl{K::Label, "Label101", {}, 360, 1320, 3000, 255}.hidden()};
    d.inNavigation = {
        Ctl{K::Label, "Label49", {}, 2400, 390, 960, 255}.in("Frame12").right().bold().fore("#800000"),
        Ctl{K::Label, "Label91", "Records", 3480, 390, 1095, 255}.in("Frame12").bold(),
        Ctl{K::CommandButton, "cmdView", "View All", 180, 1080, 1695, 375}.in("Frame12"),
        Ctl{K::CommandButton, "cmdFuDetail", "Full Details", 2040, 1080, 1695, 375}.in("Frame12"),
        Ctl{K::CommandButton, "Command3", "Exit", 3900, 1080, 1335, 375}.in("Frame12"),
        Ctl{K::CommandButton, "cmdPrint", "Salary Detail", 180, 2280, 1695, 375}
            .in("Frame12").tip("Print Salary details").back("#ffffc0"),
        Ctl{K::Label, "Label92", "Landscape", 2040, 2340, 1335, 255}.in("Frame12").fore("#000080"),
    };
    return d;
}

// The path "Load File" hands to the next load; none when the load was started otherwise.
std::optional<QString>& requestedPath() {
    static std::optional<QString> path;
    return path;
}

void prepare(db::Recordset& r) {
    r.setLockType(db::adLockOptimistic);
    r.setCursorType(db::adOpenStatic);
    r.setCursorLocation(db::adUseClient);
}

// The columns of Bank that hold the stored pay month.
const QStringList PayMonthColumns{QStringLiteral("Year1"), QStringLiteral("Month1")};

}  // namespace

// What the load reads before it writes anything on the screen.
struct frmMain11::Opened {
    QStringList first;  // the first teacher's 46 texts
    QString year, month;
};

const forms::Design& frmMain11::design() const {
    static const forms::Design d = records::recordScreenDesign(viewerLayout());
    return d;
}

const records::RecordScreenSetup& frmMain11::setup() const {
    static const records::RecordScreenSetup s{&figures::historyViewerRules, figures::Overflow::StopAndRaise,
                                              &records::historyViewerPass, &data::viewerBankList,
                                              &data::viewerLoanBankList,
                                              {"Select * from Custom", "Custom",
                                               {"Schoolname", "Schooladdress", "Schooltel", "Schoolfax", "Schoolemail"},
                                               nullptr, false,
                                               [] { return forms::form<frmLogin>()->txtPicture->Text(); },
                                               [] { return forms::isLoaded<frmLogin>(); }}};
    return s;
}

bool frmMain11::OpenBackup(const QString& path) {
    if (forms::isLoaded<frmMain11>()) forms::form<frmMain11>()->Unload();
    requestedPath() = path;
    frmMain11* viewer = forms::form<frmMain11>();
    requestedPath().reset();
    if (!viewer->isLoaded()) return false;
    viewer->Show();
    // The backup's column totals and record grid reopen on the new file.
    if (forms::isLoaded<frmFull22>()) forms::form<frmFull22>()->Unload();
    if (forms::isLoaded<frmView2>()) forms::form<frmView2>()->Unload();
    return true;
}

// Reads the file's first teacher and pay month, or says why the file cannot be shown: not one of ours
// ("Invalid Database File"), or a reason told as it is.
std::variant<frmMain11::Opened, forms::Failure> frmMain11::openFile(const QString& path) {
    auto refuse = [](const QString& reason) {
        return forms::Failure{.what = reason, .title = QStringLiteral("Error"), .icon = forms::vbExclamation};
    };
    const forms::Failure invalid{.what = QStringLiteral("Invalid Database File"), .title = QStringLiteral("Error"),
                                 .icon = forms::vbInformation};
    // A file another program holds, one with an unfinished change, or one that takes too long to read, is
    // said as such; any other failure to read it means it is not one of ours.
    auto unreadable = [&](const vb::Error& e) {
        if (e.number() == db::ErrFileInUse)
            return refuse(QStringLiteral("The backup file \"%1\" is in use by another program.\n"
                                         "Close that program, then choose the file again.").arg(path));
        if (e.number() == db::ErrUnfinishedChange)
            return refuse(QStringLiteral("The backup file \"%1\" cannot be read: a change to it was never finished, and "
                                         "its journal \"%1-journal\" beside it is needed to undo that change, which "
                                         "the viewer, reading only, never does.\nKeep the two files together.")
                              .arg(path));
        if (e.number() == db::ErrTimeLimit)
            return refuse(QStringLiteral("Reading the backup file \"%1\" took longer than %2 seconds and was stopped.")
                              .arg(path).arg(history::BackupTimeLimit));
        return invalid;
    };
    if (path.trimmed().isEmpty()) return refuse(QStringLiteral("No backup file was chosen."));
    if (!QFileInfo(path).isFile()) return refuse(QStringLiteral("The backup file \"%1\" does not exist.").arg(path));

    rs = db::Recordset();
    BankRecords = db::Recordset();
    Opened o;
    try {
        history::openBackup(con, path);
        prepare(rs);
        rs.Open(QStringLiteral("select * from SP ORDER BY SP.TeaNo"), con, db::adOpenDynamic, db::adLockPessimistic, -1);
    } catch (const vb::Error& e) {
        return unreadable(e);
    }
    if (rs.Fields().Count() < data::SalaryFieldCount) return invalid;
    if (rs.RecordCount() == 0) return refuse(QStringLiteral("The backup file \"%1\" holds no teachers.").arg(path));
    rs.MoveFirst();
    QString problem;
    if (!data::salaryRowTexts(rs, &o.first, &problem))
        return refuse(QStringLiteral("The first teacher of the backup file \"%1\" cannot be shown: %2.").arg(path, problem));

    try {
        prepare(BankRecords);
        BankRecords.Open(QStringLiteral("select * from bank"), con, db::adOpenDynamic, db::adLockPessimistic, -1);
    } catch (const vb::Error& e) {
        return unreadable(e);
    }
    // A school row without the pay month's columns, or with fewer columns than ours, is not one of ours; the
    // columns of the school row it lacks are named.
    const QList<int> at = data::columnPositions(BankRecords, PayMonthColumns);
    if (at.contains(-1) || BankRecords.Fields().Count() < int(data::SchoolSettingsColumns.size())) {
        forms::Failure f = invalid;
        f.why = data::asSentence(data::schoolSettingsLacks(BankRecords));  // fewer columns: some of ours are missing
        f.between = QStringLiteral("\n\n");
        return f;
    }
    if (BankRecords.RecordCount() == 0)
        return refuse(QStringLiteral("The backup file \"%1\" holds no pay month: its table Bank has no row.").arg(path));
    const vb::Value year = BankRecords.Fields(at[0]).Value(), month = BankRecords.Fields(at[1]).Value();
    if (year.isNull() || month.isNull())
        return refuse(QStringLiteral("The pay month of the backup file \"%1\" cannot be read: its year or month holds no value.")
                          .arg(path));
    o.year = year.toString();
    o.month = month.toString();
    return o;
}

void frmMain11::failLoad(const forms::Failure& f) {
    for (db::Recordset* r : {&rs, &BankRecords})
        if (r->State() != db::adStateClosed) r->Close();
    if (con.State() != db::adStateClosed) con.Close();
    forms::report(f);
    Unload();
}

void frmMain11::Form_Load() {
    setCaption(QStringLiteral("Salary Database"));
    setMovePictures();
    const QString path = requestedPath() ? *requestedPath() : history::heldBackupPath();
    auto opened = openFile(path);
    if (const auto* f = std::get_if<forms::Failure>(&opened)) {
        failLoad(*f);
        return;
    }
    const Opened& o = std::get<Opened>(opened);
    figures::LiveTotals::OneOverflowMessage oneMessage;
    records::showSalaryTexts(*this, o.first);
    lblYear->setCaption(o.year);
    lblMonth->setCaption(o.month);
    FillBankLists();
    LockRecordBoxes(true);
    for (const QString& t : data::titleList()) cmbTitle->AddItem(t);
    cmbTitle->setListIndex(0);
    Label49->setCaption(QString::number(rs.RecordCount()));
    cmbGuruBank->setListIndex(0);
    Frame5->setVisible(false);
    Label78->setCaption(forms::form<frmLogin>()->txtSN->Text());
    cmdFirst_Click();
    Label89->setCaption(txtDedu1->Text());
    FormatAmounts();
    Frame2->setVisible(false);
    Frame3->setVisible(false);
    Frame8->setVisible(false);
    // Only a load that got this far makes the file the one on view.
    history::setHeldBackupPath(path);
    Label101->setCaption(path);
}

void frmMain11::Form_Unload(int&) {
    if (con.State() != db::adStateClosed) con.Close();
    // A grid its pick hid can be shown again only by this window's "View All": it closes with it and lets
    // go of the file too.
    if (forms::isLoaded<frmView2>() && !forms::form<frmView2>()->Visible()) forms::form<frmView2>()->Unload();
}

void frmMain11::Command3_Click() { AskToEnd(); }

void frmMain11::cmdView_Click() { forms::form<frmView2>()->Show(); }

// A load that cannot read the backup has said why and left the window unloaded.
void frmMain11::cmdFuDetail_Click() {
    frmFull22* full = forms::form<frmFull22>();
    if (full->isLoaded()) full->Show();
}

void frmMain11::txtWelfareLoan_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) FocusAndSelect(txtWelfare);
}
