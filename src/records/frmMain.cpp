// The main window: its places and rows of the record screen, loading, the record counter and what a
// move adds to the record screen's.
#include "records/frmMain.h"

#include "admin/frmLogin.h"
#include "data/ConnectionStrings.h"
#include "data/SalaryRecord.h"
#include "families/MoneyPass.h"
#include "families/PagePicture.h"
#include "figures/LiveTotals.h"
#include "platform/sys/Printer.h"
#include "platform/vb/Value.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QString Administrator = QStringLiteral("Administrator");

// ---- Layout: the record screen's places and the main window's own rows ----

using forms::Ctl;
using forms::K;

records::RecordScreenLayout mainLayout() {
    records::RecordScreenLayout d{
        .caption = "TZR Main",
        .width = 13080,
        .height = 10200,
        .props = forms::WindowProps().center().fixed().back("#dfe7f1"),
        .banner = {0, 60, 13080, 420},
        .subBanner = {0, 480, 13080, 300},
        .subBannerCaption = "Tarvo",
        .teacher = {120, 840, 6240, 2160},
        .earnings = {120, 3060, 6240, 2880},
        .navigation = {120, 6000, 6240, 1500},
        .paySheet = {6480, 840, 6480, 4560},
        .welfare = {6480, 5460, 6480, 1920},
        .bankLoan = {6480, 7440, 6480, 1320},
        .summary = {6480, 8760, 6480, 1320},
        .earningsTotal = {3960, 4800, 2400},
        .accounts = {{6480, 8040, 3975, 1095}, {6480, 8400, 3975, 1095}, {6480, 8760, 3975, 1095}},
        .print = {{2880, 1800, 7320, 4440}, 2760, {120, 780, 4920, 2700}, "Frame5", {5160, 900, 1920, 1920}, {
            Ctl{K::CommandButton, "Command8", "Edit", 240, 3720, 1200, 375},
            Ctl{K::CommandButton, "Command4", "Print ...", 2760, 3720, 1200, 375},
            Ctl{K::CommandButton, "Command7", "Exit", 5160, 3720, 1200, 375},
        }},
    };
    d.afterBanners = {Ctl{K::Label, "Label72", {}, 240, 1080, 1800, 255}.hidden()};
    d.inNavigation = {
        Ctl{K::Shape, "Shape1", {}, 120, 270, 2160, 495}.in("Frame12").shape(4).borderColor("#000080"),
        Ctl{K::Label, "lbl_rec", {}, 2520, 390, 720, 255}.in("Frame12").right().bold(),
        Ctl{K::Label, "lblOf", "of", 3360, 390, 300, 255}.in("Frame12").center(),
        Ctl{K::Label, "lbl_total", {}, 3720, 390, 720, 255}.in("Frame12").bold(),
        Ctl{K::CommandButton, "cmdAdd", "Add", 120, 870, 855, 375}.in("Frame12"),
        Ctl{K::CommandButton, "cmdSave", "Save", 120, 870, 855, 375}.in("Frame12").hidden(),
        Ctl{K::CommandButton, "cmdDelete", "Delete", 1065, 870, 855, 375}.in("Frame12"),
        Ctl{K::CommandButton, "cmdUpdate", "Update", 2010, 870, 855, 375}.in("Frame12"),
        Ctl{K::CommandButton, "cmdClear", "Clear", 2955, 870, 855, 375}.in("Frame12"),
        Ctl{K::CommandButton, "cmdExit", "Exit", 3960, 840, 735, 375}.in("Frame12"),
        Ctl{K::CommandButton, "cmdCancel", "Cancel", 4845, 870, 855, 375}.in("Frame12"),
    };
    d.inPaySheet = {Ctl{K::Image, "Image2", {}, 4320, 600, 1800, 2400}.in("Frame1").stretch()};

    // The launch pad and the "Print and Setting" pop-out.
    std::vector<Ctl>& pad = d.afterFrames;
    const char* buttons[][2] = {{"cmdBackUp", "BackUp"},        {"cmdView", "View All"}, {"cmdHistory", "History"},
                                {"cmdFuDetail", "Full Details"}, {"Command6", "Minimize"}, {"Command9", "Previous "}};
    for (int i = 0; i < 6; ++i) pad.push_back(Ctl{K::CommandButton, buttons[i][0], buttons[i][1], 360 + i * 960.0, 7680, 900, 375});
    pad.push_back(Ctl{K::Label, "Label69", "Print and Setting", 480, 8835, 855, 495}.wrap());
    pad.push_back(Ctl{K::CommandButton, "Command11", {}, 1320, 8640, 345, 675}.tip("More Details"));
    pad.push_back(Ctl{K::CommandButton, "Command12", {}, 1320, 8640, 345, 675}.tip("Less Details").hidden());
    pad.push_back(Ctl{K::Frame, "Frame13", {}, 1680, 8160, 4455, 1665});
    pad.push_back(Ctl{K::CommandButton, "cmdCheque", "Salary Cheque", 120, 285, 1455, 300}
                      .in("Frame13").tip("Print Salary Cheque").back("#ffffc0"));
    pad.push_back(Ctl{K::CommandButton, "cmdPrint", "Salary Particulars", 120, 720, 1455, 300}
                      .in("Frame13").tip("Print Salary Particulars").back("#ffffc0"));
    pad.push_back(Ctl{K::CommandButton, "cmdOCheque", "Other Cheque", 120, 1200, 1455, 300}
                      .in("Frame13").tip("Print Other Cheque").back("#ffffc0"));
    pad.push_back(Ctl{K::CommandButton, "Command10", "Operator Setting", 2880, 360, 1455, 375}.in("Frame13"));
    pad.push_back(Ctl{K::CommandButton, "cmdPWset", "Password Setting", 2880, 960, 1455, 375}.in("Frame13"));
    pad.push_back(Ctl{K::Image, "Image5", {}, 1680, 360, 1125, 1020}.in("Frame13"));
    pad.push_back(Ctl{K::Image, "Image3", {}, 1680, 360, 1125, 1020}.in("Frame13"));
    return d;
}

// ---- Pictures drawn by the program ----

enum class Pic { More, Less, Sheet };

QPixmap picture(Pic kind) {
    QPixmap pm(kind == Pic::Sheet ? QSize(120, 160) : QSize(18, 40));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 128);
    if (kind != Pic::Sheet) {
        QPainterPath t;
        const bool more = kind == Pic::More;
        t.moveTo(more ? 5 : 13, 12);
        t.lineTo(more ? 13 : 5, 20);
        t.lineTo(more ? 5 : 13, 28);
        t.closeSubpath();
        p.fillPath(t, ink);
        return pm;
    }
    p.setPen(QPen(QColor(90, 90, 120), 2));
    p.setBrush(QColor(255, 255, 240));
    p.drawRoundedRect(QRectF(10, 6, 100, 148), 6, 6);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRectF(10, 14, 100, 40), Qt::AlignCenter, QStringLiteral("Rs."));
    p.setPen(QPen(QColor(150, 150, 170), 2));
    for (int i = 0; i < 6; ++i) p.drawLine(24, 70 + i * 13, 96, 70 + i * 13);
    return pm;
}

void fill(forms::ComboBox* box, const QStringList& items) {
    for (const QString& s : items) box->AddItem(s);
}

}  // namespace

frmMain::frmMain() = default;
frmMain::~frmMain() = default;

const forms::Design& frmMain::design() const {
    static const forms::Design d = records::recordScreenDesign(mainLayout());
    return d;
}

const records::RecordScreenSetup& frmMain::setup() const {
    static const records::RecordScreenSetup s{&figures::mainWindowRules, figures::Overflow::SkipBox,
                                              &records::mainWindowPass, &data::salaryBankList, &data::loanBankList,
                                              {"Select * from Bank", "Bank", {"sn", "sa", "tn", "fn", "ea"},
                                               "Command8", true,
                                               [] { return forms::form<frmLogin>()->txtPicture->Text(); },
                                               [] { return forms::isLoaded<frmLogin>(); }}};
    return s;
}

void frmMain::Form_Load() {
    setCaption(QStringLiteral("Salary Database"));
    setMovePictures();
    Command11->setPicture(picture(Pic::More));
    Command12->setPicture(picture(Pic::Less));
    Image5->setPicture(records::pagePicture(sys::Printer::Portrait));
    Image3->setPicture(records::pagePicture(sys::Printer::Landscape));
    Image2->setPicture(picture(Pic::Sheet));

    // The data: every SP row in teacher-number order, held on the client.
    con = db::Connection();
    rs = db::Recordset();
    try {
        con.Open(data::salaryConnectionString(), QString(), QString(), -1);
        rs.setCursorLocation(3);
        rs.setCursorType(3);
        rs.setLockType(4);
        rs.Open(QStringLiteral("select * FROM SP ORDER BY SP.TeaNo;"), con, 2, 2, -1);
    } catch (const vb::Error& e) {
        forms::report({.what = QStringLiteral("The salary database could not be opened."), .why = e.description(),
                       .title = QStringLiteral("Salary Database"), .icon = forms::vbCritical});
        rs = db::Recordset();
    }

    Frame2->setVisible(false);
    Frame3->setVisible(false);
    Frame8->setVisible(false);
    FillBankLists();
    LockRecordBoxes(true);
    fill(cmbTitle, data::titleList());
    cmdClear->setEnabled(false);
    cmdCancel->setEnabled(false);
    Frame5->setVisible(false);
    Label78->setCaption(forms::form<frmLogin>()->txtSN->Text());
    cmdFirst_Click();
    Image3->setVisible(false);
    Image5->setVisible(false);
    Command11->setVisible(true);
    Command12->setVisible(false);
    Frame13->setVisible(false);
}

void frmMain::ShowRecordNo() {
    const bool rows = rs.State() != 0 && rs.RecordCount() > 0;
    lbl_total->setCaption(QString::number(rows ? rs.RecordCount() : 0));
    lbl_rec->setCaption(QString::number(rows ? qMax(rs.AbsolutePosition(), 0) : 0));
}

// Nothing to show: the counter reads 0 of 0 and "Add" is the way on.
void frmMain::noRows() {
    for (forms::CommandButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdUpdate, cmdDelete}) b->setEnabled(false);
}

// Every move but "Move First" offers "Update" to the administrator; "Move Next" also gives it the focus.
void frmMain::afterMove(Move m) {
    if (m == Move::First) return;
    const bool admin = Label72->Caption() == Administrator;
    cmdUpdate->setEnabled(admin);
    if (admin && m == Move::Next) cmdUpdate->SetFocus();
}
