// The main window: layout, loading, navigation, the record counter, the live totals and the pass.
#include "records/frmMain.h"

#include "admin/frmLogin.h"
#include "data/ConnectionStrings.h"
#include "data/SalaryRecord.h"
#include "figures/LiveTotals.h"
#include "platform/vb/Value.h"
#include "platform/sys/Printer.h"
#include "records/MoneyPass.h"
#include "records/PagePicture.h"
#include "records/SalaryRowShowing.h"

#include <QPainter>
#include <QPainterPath>
#include <deque>

namespace {

const QString Administrator = QStringLiteral("Administrator");

// ---- Layout ----

using forms::Ctl;
using forms::K;

// Builds the design table; rows of caption, "Rs." and amount box are made by helpers.
class Layout {
public:
    std::vector<Ctl> c;

    Ctl& add(const Ctl& row) {
        c.push_back(row);
        return c.back();
    }
    Ctl& label(const QString& caption, const QString& frame, double l, double t, double w, double h = 255) {
        return add(Ctl{K::Label, QStringLiteral("lbl%1").arg(++count_), caption, l, t, w, h}.in(frame));
    }
    // Caption (when given), "Rs." and the amount box; the box's top is t. Returns the box.
    Ctl& amount(const QString& box, const QString& frame, const QString& caption, double capLeft, double boxLeft,
                double t, double boxWidth = 1335) {
        if (!caption.isEmpty()) label(caption, frame, capLeft, t + 30, boxLeft - 390 - capLeft);
        label(QStringLiteral("Rs."), frame, boxLeft - 360, t + 30, 330);
        return add(Ctl{K::TextBox, box, {}, boxLeft, t, boxWidth, 300}.in(frame).right());
    }
    Ctl& frame(const QString& n, const QString& caption, double l, double t, double w, double h) {
        return add(Ctl{K::Frame, n, caption, l, t, w, h});
    }

private:
    int count_ = 0;
};

forms::Design buildDesign() {
    Layout L;
    // Banner and role.
    L.add(Ctl{K::Label, "Label78", {}, 0, 60, 13080, 420}.center().font({"Times New Roman", 16, true}).fore("#000080"));
    L.add(Ctl{K::Label, "Label90", "Tarvo", 0, 480, 13080, 300}.center().font({"Verdana", 10, true}).fore("#800000"));
    L.add(Ctl{K::Label, "Label72", {}, 240, 1080, 1800, 255}.hidden());

    // Teacher details.
    L.frame("Frame6", "Teacher Details", 120, 840, 6240, 2160);
    L.add(Ctl{K::Label, "lblYear", {}, 240, 300, 1200, 255}.in("Frame6").bold().fore("#800000"));
    L.add(Ctl{K::Label, "lblMonth", {}, 1560, 300, 2040, 255}.in("Frame6").bold().fore("#800000"));
    L.label("Teacher  No", "Frame6", 240, 690, 1155);
    L.add(Ctl{K::TextBox, "txtTeaNo", {}, 1440, 660, 1215, 300}.in("Frame6"));
    L.label("Pay Sheet  No.", "Frame6", 3000, 690, 1275);
    L.add(Ctl{K::TextBox, "txtPSNo", {}, 4320, 660, 1695, 300}.in("Frame6"));
    L.label("Teacher Name", "Frame6", 240, 1110, 1155);
    L.add(Ctl{K::ComboBox, "cmbTitle", {}, 1440, 1080, 900, 315}.in("Frame6"));
    L.add(Ctl{K::TextBox, "txtName", {}, 2400, 1080, 3615, 300}.in("Frame6"));
    L.label("Acc: Number", "Frame6", 240, 1710, 1155);
    L.add(Ctl{K::TextBox, "txtAccNum", {}, 1440, 1680, 2055, 300}.in("Frame6"));
    L.label("Bank", "Frame6", 3720, 1440, 855, 225);
    L.add(Ctl{K::ComboBox, "cmbBank", {}, 3720, 1680, 2295, 315}.in("Frame6"));

    // Earnings.
    L.frame("Frame4", {}, 120, 3060, 6240, 2880);
    const char* earnings[][2] = {{"txtBS", "Basic Salary"},          {"txtIncre", "Arrears"},
                                 {"txtCoLE", "Cost of leaving "},    {"txtFA", "Festival Advance"},
                                 {"txtOthAll", "Incre: Allowance"},  {"txtSpA", "Special Advance"},
                                 {"txtPriAll", "Princi; Allowance"}};
    for (int i = 0; i < 7; ++i) L.amount(earnings[i][0], "Frame4", earnings[i][1], 240, 2520, 240 + i * 360);
    L.amount("txtTotal", "Frame4", "Total", 3960, 4800, 2400).bold();

    // Navigation.
    L.frame("Frame12", "Navigation", 120, 6000, 6240, 1500);
    L.add(Ctl{K::Shape, "Shape1", {}, 120, 270, 2160, 495}.in("Frame12").shape(4).borderColor("#000080"));
    const char* moves[][2] = {{"cmdFirst", "Move First"}, {"cmdPrevious", "Move Previous"},
                              {"cmdNext", "Move Next"},   {"cmdLast", "Move Last"}};
    for (int i = 0; i < 4; ++i) {
        Ctl& b = L.add(Ctl{K::CommandButton, moves[i][0], {}, 180 + i * 510.0, 330, 480, 375}.in("Frame12").tip(moves[i][1]));
        if (i == 2) b.tab(0);
    }
    L.add(Ctl{K::Label, "lbl_rec", {}, 2520, 390, 720, 255}.in("Frame12").right().bold());
    L.add(Ctl{K::Label, "lblOf", "of", 3360, 390, 300, 255}.in("Frame12").center());
    L.add(Ctl{K::Label, "lbl_total", {}, 3720, 390, 720, 255}.in("Frame12").bold());
    L.add(Ctl{K::CommandButton, "cmdAdd", "Add", 120, 870, 855, 375}.in("Frame12"));
    L.add(Ctl{K::CommandButton, "cmdSave", "Save", 120, 870, 855, 375}.in("Frame12").hidden());
    L.add(Ctl{K::CommandButton, "cmdDelete", "Delete", 1065, 870, 855, 375}.in("Frame12"));
    L.add(Ctl{K::CommandButton, "cmdUpdate", "Update", 2010, 870, 855, 375}.in("Frame12"));
    L.add(Ctl{K::CommandButton, "cmdClear", "Clear", 2955, 870, 855, 375}.in("Frame12"));
    L.add(Ctl{K::CommandButton, "cmdExit", "Exit", 3960, 840, 735, 375}.in("Frame12"));
    L.add(Ctl{K::CommandButton, "cmdCancel", "Cancel", 4845, 870, 855, 375}.in("Frame12"));

    // Pay-sheet deductions.
    L.frame("Frame1", "Pay Sheet Deduction", 6480, 840, 6480, 4560);
    const char* paySheet[][2] = {
        {"txtWNOP", "WOP"},          {"txtWNOPArr", "WOP Arrears"},       {"txtComLoan", "Computer Loan"},
        {"txtHouseRent", "House Rent"}, {"txtStamp", "Stamp"},            {"txtAgra", "Agrahara"},
        {"txtEDCS", "EDCS"},         {"txtFestiAd", "Festival Advance"},  {"txtTenMLoan", "Ten Month Loan"},
        {"txtPrLoan", "Property Loan"}, {"txtOthLoanI", "Other Loan I"},  {"txtOthLoanII", "Other Loan II"}};
    for (int i = 0; i < 12; ++i) L.amount(paySheet[i][0], "Frame1", paySheet[i][1], 240, 2640, 240 + i * 345);
    L.amount("txtDedu", "Frame1", {}, 0, 4380, 240 + 11 * 345).bold();
    L.add(Ctl{K::Image, "Image2", {}, 4320, 600, 1800, 2400}.in("Frame1").stretch());

    // Welfare deductions.
    L.frame("Frame9", "Welfare Deduction", 6480, 5460, 6480, 1920);
    const char* welfare[][2] = {{"txtWelfareLoan", "Welfare Loan"}, {"txtWelfare", "Welfare Fee"},
                                {"txtLoanSchoolI", "Other Loan I"},  {"txtLoanSchoolII", "Other Loan II"}};
    for (int i = 0; i < 4; ++i) L.amount(welfare[i][0], "Frame9", welfare[i][1], 240, 2640, 240 + i * 390);
    L.amount("txtWFTot", "Frame9", {}, 0, 4380, 240 + 3 * 390).bold();

    // Bank-loan deductions.
    L.frame("Frame10", "Bank Loan Deduction", 6480, 7440, 6480, 1320);
    const char* loans[][2] = {{"txtLoanSchoolIII", "Bank Loan I"}, {"txtLoanSchoolIV", "Bank Loan II"},
                              {"txtGuruS", "Gurusetha"}};
    for (int i = 0; i < 3; ++i) L.amount(loans[i][0], "Frame10", loans[i][1], 240, 2640, 240 + i * 360);
    L.add(Ctl{K::TextBox, "txtDedu1", {}, 4380, 960, 1095, 300}.in("Frame10").right());
    L.amount("txtBLoan", "Frame10", {}, 0, 4380, 960, 1095).bold();
    L.add(Ctl{K::Label, "Label89", {}, 5520, 990, 885, 255}.in("Frame10").right().fore("#800000"));

    // Summary.
    L.frame("Frame11", "Summary", 6480, 8760, 6480, 1320);
    const char* summary[][2] = {{"txtTotalDedu", "Total Deduction"}, {"txtDedu2", "Full Amount"},
                                {"txtFAmount", "Net Pay"}};
    for (int i = 0; i < 3; ++i) {
        Ctl& box = L.amount(summary[i][0], "Frame11", summary[i][1], 240, 2640, 240 + i * 345);
        if (i == 2) box.bold();
    }

    // Launch pad.
    const char* pad[][2] = {{"cmdBackUp", "BackUp"},        {"cmdView", "View All"}, {"cmdHistory", "History"},
                            {"cmdFuDetail", "Full Details"}, {"Command6", "Minimize"}, {"Command9", "Previous "}};
    for (int i = 0; i < 6; ++i) L.add(Ctl{K::CommandButton, pad[i][0], pad[i][1], 360 + i * 960.0, 7680, 900, 375});
    L.add(Ctl{K::Label, "Label69", "Print and Setting", 480, 8835, 855, 495}.wrap());
    L.add(Ctl{K::CommandButton, "Command11", {}, 1320, 8640, 345, 675}.tip("More Details"));
    L.add(Ctl{K::CommandButton, "Command12", {}, 1320, 8640, 345, 675}.tip("Less Details").hidden());
    L.frame("Frame13", {}, 1680, 8160, 4455, 1665);
    L.add(Ctl{K::CommandButton, "cmdCheque", "Salary Cheque", 120, 285, 1455, 300}
        .in("Frame13").tip("Print Salary Cheque").back("#ffffc0"));
    L.add(Ctl{K::CommandButton, "cmdPrint", "Salary Particulars", 120, 720, 1455, 300}
        .in("Frame13").tip("Print Salary Particulars").back("#ffffc0"));
    L.add(Ctl{K::CommandButton, "cmdOCheque", "Other Cheque", 120, 1200, 1455, 300}
        .in("Frame13").tip("Print Other Cheque").back("#ffffc0"));
    L.add(Ctl{K::CommandButton, "Command10", "Operator Setting", 2880, 360, 1455, 375}.in("Frame13"));
    L.add(Ctl{K::CommandButton, "cmdPWset", "Password Setting", 2880, 960, 1455, 375}.in("Frame13"));
    L.add(Ctl{K::Image, "Image5", {}, 1680, 360, 1125, 1020}.in("Frame13"));
    L.add(Ctl{K::Image, "Image3", {}, 1680, 360, 1125, 1020}.in("Frame13"));

    // The account pop-ups, above the frames they overlap.
    struct PopUp {
        const char *frame, *caption, *account, *combo, *ok, *back;
        double top, labelLeft, accWidth;
    };
    const PopUp pops[] = {{"Frame3", "Bank Loan I", "txtLoanAcc", "cmbLoanBank", "Command2", "#ffe0c0", 8040, 240, 975},
                          {"Frame8", "Bank Loan II", "txtLoanAcc1", "cmbLoanBank1", "Command5", "#ffc0c0", 8400, 120, 1095},
                          {"Frame2", "Gurusetha", "txtGuruAcc", "cmbGuruBank", "Command1", "#ffff80", 8760, 360, 1095}};
    for (const PopUp& p : pops) {
        L.frame(p.frame, p.caption, 6480, p.top, 3975, 1095).back(p.back);
        L.label("Acc: Num", p.frame, p.labelLeft, 240, p.accWidth).back("#ffff80");
        L.add(Ctl{K::TextBox, p.account, {}, 1320, 240, 2055, 300}.in(p.frame).back("#ffffff"));
        L.label("Bank", p.frame, p.labelLeft, 600, 855).back("#ffff80");
        L.add(Ctl{K::ComboBox, p.combo, {}, 1320, 600, 1815, 360}.in(p.frame).back("#ffffff"));
        L.add(Ctl{K::CommandButton, p.ok, "OK", 3360, 600, 495, 375}.in(p.frame));
    }

    // "Printing Paper".
    L.frame("Frame5", "Printing Paper", 2880, 1800, 7320, 4440).back("#e8eef8");
    L.add(Ctl{K::OptionButton, "Option2", "Blank Paper", 240, 360, 1800, 255}.in("Frame5").value(1));
    L.add(Ctl{K::OptionButton, "Option1", "School leter head", 2160, 360, 2040, 255}.in("Frame5"));
    L.add(Ctl{K::TextBox, "txtPicture", {}, 4320, 330, 2760, 300}.in("Frame5").locked());
    L.frame("Frame7", {}, 120, 780, 4920, 2700).in("Frame5");
    const char* details[][2] = {{"Text1", "School Name :"},  {"Text2", "School Address :"}, {"Text3", "Telephone No :"},
                                {"Text4", "Fax :"},          {"Text5", "Email Address :"}};
    for (int i = 0; i < 5; ++i) {
        L.label(details[i][1], "Frame7", 120, 300 + i * 450, 1455);
        L.add(Ctl{K::TextBox, details[i][0], {}, 1620, 270 + i * 450, 3180, 300}.in("Frame7").locked());
    }
    L.add(Ctl{K::Image, "Image4", {}, 5160, 900, 1920, 1920}.in("Frame5").stretch());
    L.add(Ctl{K::CommandButton, "Command8", "Edit", 240, 3720, 1200, 375}.in("Frame5"));
    L.add(Ctl{K::CommandButton, "Command4", "Print ...", 2760, 3720, 1200, 375}.in("Frame5"));
    L.add(Ctl{K::CommandButton, "Command7", "Exit", 5160, 3720, 1200, 375}.in("Frame5"));

    return forms::Design{"TZR Main", 13080, 10200, forms::WindowProps().center().fixed().back("#dfe7f1"), L.c};
}

// ---- Pictures drawn by the program ----

enum class Pic { First, Previous, Next, Last, More, Less, Sheet };

QPixmap picture(Pic kind) {
    const bool panel = kind == Pic::More || kind == Pic::Less;
    QPixmap pm(kind == Pic::Sheet ? QSize(120, 160) : panel ? QSize(18, 40) : QSize(22, 18));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 128);
    auto triangle = [&](double x, bool left) {
        QPainterPath t;
        t.moveTo(left ? x + 7 : x, 3);
        t.lineTo(left ? x : x + 7, 9);
        t.lineTo(left ? x + 7 : x, 15);
        t.closeSubpath();
        p.fillPath(t, ink);
    };
    switch (kind) {
    case Pic::First: p.fillRect(4, 3, 2, 13, ink); triangle(7, true); triangle(13, true); break;
    case Pic::Previous: triangle(7, true); break;
    case Pic::Next: triangle(8, false); break;
    case Pic::Last: triangle(3, false); triangle(9, false); p.fillRect(16, 3, 2, 13, ink); break;
    case Pic::More:
    case Pic::Less: {
        QPainterPath t;
        const bool more = kind == Pic::More;
        t.moveTo(more ? 5 : 13, 12);
        t.lineTo(more ? 13 : 5, 20);
        t.lineTo(more ? 5 : 13, 28);
        t.closeSubpath();
        p.fillPath(t, ink);
        break;
    }
    case Pic::Sheet: {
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
        break;
    }
    }
    return pm;
}

void fill(forms::ComboBox* box, const QStringList& items) {
    for (const QString& s : items) box->AddItem(s);
}

}  // namespace

frmMain::frmMain() : totals_(std::make_unique<figures::LiveTotals>(figures::mainWindowRules())) {}
frmMain::~frmMain() = default;

const forms::Design& frmMain::design() const {
    static const forms::Design d = buildDesign();
    return d;
}

void frmMain::attachTotals() { totals_->attach(*this); }

void frmMain::Form_Load() {
    setCaption(QStringLiteral("Salary Database"));
    const std::pair<forms::CommandButton*, Pic> pictures[] = {
        {cmdFirst, Pic::First}, {cmdPrevious, Pic::Previous}, {cmdNext, Pic::Next},
        {cmdLast, Pic::Last},   {Command11, Pic::More},       {Command12, Pic::Less}};
    for (auto [button, kind] : pictures) button->setPicture(picture(kind));
    Image5->setPicture(records::pagePicture(sys::Printer::Portrait));
    Image3->setPicture(records::pagePicture(sys::Printer::Landscape));
    Image2->setPicture(picture(Pic::Sheet));

    // The data: every SP row in teacher-number order, held on the client.
    con = db::Connection();
    rs = db::Recordset();
    try {
        con.Open(data::salaryConnectionString(data::SalaryVariant::A), QString(), QString(), -1);
        rs.setCursorLocation(3);
        rs.setCursorType(3);
        rs.setLockType(4);
        rs.Open(QStringLiteral("select * FROM SP ORDER BY SP.TeaNo;"), con, 2, 2, -1);
    } catch (const vb::Error& e) {
        forms::MsgBox(QStringLiteral("The salary database could not be opened.\n") + e.description(),
                      forms::vbCritical, QStringLiteral("Salary Database"));
        rs = db::Recordset();
    }

    Frame2->setVisible(false);
    Frame3->setVisible(false);
    Frame8->setVisible(false);
    fill(cmbBank, data::salaryBankList());
    cmbLoanBank->setText(QStringLiteral("None"));
    fill(cmbLoanBank, data::loanBankList());
    cmbLoanBank1->setText(QStringLiteral("None"));
    fill(cmbLoanBank1, data::loanBankList());
    cmbGuruBank->setText(QStringLiteral("None"));
    fill(cmbGuruBank, data::guruBankList());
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

void frmMain::LockRecordBoxes(bool locked) {
    for (const data::SalaryField& f : data::SalaryFields) {
        forms::Control* c = control(QString::fromLatin1(f.box));
        if (auto* t = qobject_cast<forms::TextBox*>(c)) t->setLocked(locked);
        else if (auto* b = qobject_cast<forms::ComboBox*>(c)) b->setLocked(locked);
    }
}

bool frmMain::ShowCurrentRow() {
    if (!records::showSalaryRow(*this, rs)) return false;
    Label89->setCaption(txtDedu1->Text());
    return true;
}

bool frmMain::FormatAmounts() { return records::runMoneyPass(*this, records::mainWindowPass()); }

void frmMain::ShowRecordNo() {
    const bool rows = rs.State() != 0 && rs.RecordCount() > 0;
    lbl_total->setCaption(QString::number(rows ? rs.RecordCount() : 0));
    lbl_rec->setCaption(QString::number(rows ? qMax(rs.AbsolutePosition(), 0) : 0));
}

void frmMain::navigate(Move m) {
    if (rs.State() == 0 || rs.RecordCount() == 0) {
        // Nothing to show: the counter reads 0 of 0 and "Add" is the way on.
        for (forms::CommandButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdUpdate, cmdDelete}) b->setEnabled(false);
        ShowRecordNo();
        return;
    }
    const int before = rs.AbsolutePosition();
    // The move, the end it may step past, the message there and the step back.
    using R = db::Recordset;
    struct Step {
        void (R::*move)();
        bool (R::*past)() const;
        const char *message, *title;
        void (R::*back)();
    };
    static const Step steps[] = {{&R::MoveFirst, nullptr, nullptr, nullptr, nullptr},
                                 {&R::MovePrevious, &R::isBOF, "First Record", "First", &R::MoveNext},
                                 {&R::MoveNext, &R::isEOF, "Last Record", "Last", &R::MovePrevious},
                                 {&R::MoveLast, nullptr, nullptr, nullptr, nullptr}};
    const Step& step = steps[int(m)];
    (rs.*step.move)();
    if (step.past && (rs.*step.past)()) {
        forms::MsgBox(QString::fromLatin1(step.message), forms::vbExclamation, QString::fromLatin1(step.title));
        (rs.*step.back)();
    }
    if (!ShowCurrentRow()) {
        if (before >= 1) rs.setAbsolutePosition(before);
        ShowRecordNo();
        return;
    }
    if (m != Move::First) {
        const bool admin = Label72->Caption() == Administrator;
        cmdUpdate->setEnabled(admin);
        if (admin && m == Move::Next) cmdUpdate->SetFocus();
    }
    FormatAmounts();
    ShowRecordNo();
}

void frmMain::cmdFirst_Click() { navigate(Move::First); }
void frmMain::cmdPrevious_Click() { navigate(Move::Previous); }
void frmMain::cmdNext_Click() { navigate(Move::Next); }
void frmMain::cmdLast_Click() { navigate(Move::Last); }
