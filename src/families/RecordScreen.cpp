// The record screens: the shared design table, the lists, the moves, the live totals and the pass.
#include "families/RecordScreen.h"

#include "data/SalaryRecord.h"
#include "families/MoneyPass.h"
#include "families/SalaryRowShowing.h"

#include <QPainter>
#include <QPainterPath>

namespace records {

namespace {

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
    void add(const std::vector<Ctl>& rows) { c.insert(c.end(), rows.begin(), rows.end()); }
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
    Ctl& frame(const QString& n, const QString& caption, const Place& p) {
        return add(Ctl{K::Frame, n, caption, p.left, p.top, p.width, p.height});
    }

private:
    int count_ = 0;
};

// The right-hand boxes of the teacher-details frame keep their distance to the frame's right edge.
constexpr double TeacherWidth = 6240;

}  // namespace

forms::Design recordScreenDesign(const RecordScreenLayout& d) {
    Layout L;
    L.add(Ctl{K::Label, "Label78", {}, d.banner.left, d.banner.top, d.banner.width, d.banner.height}
              .center().font({"Times New Roman", 16, true}).fore("#000080"));
    L.add(Ctl{K::Label, "Label90", d.subBannerCaption, d.subBanner.left, d.subBanner.top, d.subBanner.width,
              d.subBanner.height}
              .center().font({"Verdana", 10, true}).fore("#800000"));
    L.add(d.afterBanners);

    // Teacher details.
    const double r = d.teacher.width - TeacherWidth;
    L.frame("Frame6", "Teacher Details", d.teacher);
    L.add(Ctl{K::Label, "lblYear", {}, 240, 300, 1200, 255}.in("Frame6").bold().fore("#800000"));
    L.add(Ctl{K::Label, "lblMonth", {}, 1560, 300, 2040, 255}.in("Frame6").bold().fore("#800000"));
    L.label("Teacher  No", "Frame6", 240, 690, 1155);
    L.add(Ctl{K::TextBox, "txtTeaNo", {}, 1440, 660, 1215, 300}.in("Frame6"));
    L.label("Pay Sheet  No.", "Frame6", 3000 + r, 690, 1275);
    L.add(Ctl{K::TextBox, "txtPSNo", {}, 4320 + r, 660, 1695, 300}.in("Frame6"));
    L.label("Teacher Name", "Frame6", 240, 1110, 1155);
    L.add(Ctl{K::ComboBox, "cmbTitle", {}, 1440, 1080, 900, 315}.in("Frame6"));
    L.add(Ctl{K::TextBox, "txtName", {}, 2400, 1080, 3615 + r, 300}.in("Frame6"));
    L.label("Acc: Number", "Frame6", 240, 1710, 1155);
    L.add(Ctl{K::TextBox, "txtAccNum", {}, 1440, 1680, 2055 + r, 300}.in("Frame6"));
    L.label("Bank", "Frame6", 3720 + r, 1440, 855, 225);
    L.add(Ctl{K::ComboBox, "cmbBank", {}, 3720 + r, 1680, 2295, 315}.in("Frame6"));

    // Earnings.
    L.frame("Frame4", {}, d.earnings);
    const char* earnings[][2] = {{"txtBS", "Basic Salary"},          {"txtIncre", "Arrears"},
                                 {"txtCoLE", "Cost of leaving "},    {"txtFA", "Festival Advance"},
                                 {"txtOthAll", "Incre: Allowance"},  {"txtSpA", "Special Advance"},
                                 {"txtPriAll", "Princi; Allowance"}};
    for (int i = 0; i < 7; ++i) L.amount(earnings[i][0], "Frame4", earnings[i][1], 240, 2520, 240 + i * 360);
    const auto& t = d.earningsTotal;
    L.amount("txtTotal", "Frame4", "Total", t.captionLeft, t.boxLeft, t.top).bold();

    // Navigation: the four moves, then the window's own rows.
    L.frame("Frame12", "Navigation", d.navigation);
    const char* moves[][2] = {{"cmdFirst", "Move First"}, {"cmdPrevious", "Move Previous"},
                              {"cmdNext", "Move Next"},   {"cmdLast", "Move Last"}};
    for (int i = 0; i < 4; ++i) {
        Ctl& b = L.add(Ctl{K::CommandButton, moves[i][0], {}, 180 + i * 510.0, 330, 480, 375}.in("Frame12").tip(moves[i][1]));
        if (i == 2) b.tab(0);
    }
    L.add(d.inNavigation);

    // Pay-sheet deductions.
    L.frame("Frame1", "Pay Sheet Deduction", d.paySheet);
    const char* paySheet[][2] = {
        {"txtWNOP", "WOP"},          {"txtWNOPArr", "WOP Arrears"},       {"txtComLoan", "Computer Loan"},
        {"txtHouseRent", "House Rent"}, {"txtStamp", "Stamp"},            {"txtAgra", "Agrahara"},
        {"txtEDCS", "EDCS"},         {"txtFestiAd", "Festival Advance"},  {"txtTenMLoan", "Ten Month Loan"},
        {"txtPrLoan", "Property Loan"}, {"txtOthLoanI", "Other Loan I"},  {"txtOthLoanII", "Other Loan II"}};
    for (int i = 0; i < 12; ++i) L.amount(paySheet[i][0], "Frame1", paySheet[i][1], 240, 2640, 240 + i * 345);
    L.amount("txtDedu", "Frame1", {}, 0, 4380, 240 + 11 * 345).bold();
    L.add(d.inPaySheet);

    // Welfare deductions.
    L.frame("Frame9", "Welfare Deduction", d.welfare);
    const char* welfare[][2] = {{"txtWelfareLoan", "Welfare Loan"}, {"txtWelfare", "Welfare Fee"},
                                {"txtLoanSchoolI", "Other Loan I"},  {"txtLoanSchoolII", "Other Loan II"}};
    for (int i = 0; i < 4; ++i) L.amount(welfare[i][0], "Frame9", welfare[i][1], 240, 2640, 240 + i * 390);
    L.amount("txtWFTot", "Frame9", {}, 0, 4380, 240 + 3 * 390).bold();

    // Bank-loan deductions.
    L.frame("Frame10", "Bank Loan Deduction", d.bankLoan);
    const char* loans[][2] = {{"txtLoanSchoolIII", "Bank Loan I"}, {"txtLoanSchoolIV", "Bank Loan II"},
                              {"txtGuruS", "Gurusetha"}};
    for (int i = 0; i < 3; ++i) L.amount(loans[i][0], "Frame10", loans[i][1], 240, 2640, 240 + i * 360);
    L.add(Ctl{K::TextBox, "txtDedu1", {}, 4380, 960, 1095, 300}.in("Frame10").right());
    L.amount("txtBLoan", "Frame10", {}, 0, 4380, 960, 1095).bold();
    L.add(Ctl{K::Label, "Label89", {}, 5520, 990, 885, 255}.in("Frame10").right().fore("#800000"));

    // Summary.
    L.frame("Frame11", "Summary", d.summary);
    const char* summary[][2] = {{"txtTotalDedu", "Total Deduction"}, {"txtDedu2", "Full Amount"},
                                {"txtFAmount", "Net Pay"}};
    for (int i = 0; i < 3; ++i) {
        Ctl& box = L.amount(summary[i][0], "Frame11", summary[i][1], 240, 2640, 240 + i * 345);
        if (i == 2) box.bold();
    }

    L.add(d.afterFrames);

    // The account panels, above the frames they overlap.
    struct Panel {
        const char *frame, *caption, *account, *combo, *ok, *back;
        const Place& place;
        double labelLeft, accWidth;
    };
    const Panel panels[] = {
        {"Frame3", "Bank Loan I", "txtLoanAcc", "cmbLoanBank", "Command2", "#ffe0c0", d.accounts.loanI, 240, 975},
        {"Frame8", "Bank Loan II", "txtLoanAcc1", "cmbLoanBank1", "Command5", "#ffc0c0", d.accounts.loanII, 120, 1095},
        {"Frame2", "Gurusetha", "txtGuruAcc", "cmbGuruBank", "Command1", "#ffff80", d.accounts.guru, 360, 1095}};
    for (const Panel& p : panels) {
        L.frame(p.frame, p.caption, p.place).back(p.back);
        L.label("Acc: Num", p.frame, p.labelLeft, 240, p.accWidth).back("#ffff80");
        L.add(Ctl{K::TextBox, p.account, {}, 1320, 240, 2055, 300}.in(p.frame).back("#ffffff"));
        L.label("Bank", p.frame, p.labelLeft, 600, 855).back("#ffff80");
        L.add(Ctl{K::ComboBox, p.combo, {}, 1320, 600, 1815, 360}.in(p.frame).back("#ffffff"));
        L.add(Ctl{K::CommandButton, p.ok, "OK", p.place.width - 615, 600, 495, 375}.in(p.frame));
    }

    // "Printing Paper".
    const PrintPanelLayout& pp = d.print;
    L.frame("Frame5", "Printing Paper", pp.frame).back("#e8eef8");
    L.add(Ctl{K::OptionButton, "Option2", "Blank Paper", 240, 360, 1800, 255}.in("Frame5").value(1));
    L.add(Ctl{K::OptionButton, "Option1", "School leter head", 2160, 360, 2040, 255}.in("Frame5"));
    L.add(Ctl{K::TextBox, "txtPicture", {}, 4320, 330, pp.pictureBoxWidth, 300}.in("Frame5").locked());
    L.frame("Frame7", {}, pp.details).in("Frame5");
    const char* details[][2] = {{"Text1", "School Name :"},  {"Text2", "School Address :"}, {"Text3", "Telephone No :"},
                                {"Text4", "Fax :"},          {"Text5", "Email Address :"}};
    for (int i = 0; i < 5; ++i) {
        L.label(details[i][1], "Frame7", 120, 300 + i * 450, 1455);
        L.add(Ctl{K::TextBox, details[i][0], {}, 1620, 270 + i * 450, 3180, 300}.in("Frame7").locked());
    }
    L.add(Ctl{K::Image, "Image4", {}, pp.image.left, pp.image.top, pp.image.width, pp.image.height}
              .in(pp.holder).stretch());
    for (Ctl b : pp.buttons) L.add(b.in(pp.holder));

    return forms::Design{d.caption, d.width, d.height, d.props, L.c};
}

// ---- Behaviour ----

RecordScreen::RecordScreen() = default;
RecordScreen::~RecordScreen() = default;

void RecordScreen::attachTotals() {
    if (!totals_) totals_ = std::make_unique<figures::LiveTotals>(setup().rules(), setup().overflow);
    totals_->attach(*this);
}

void RecordScreen::checkSetup() {
    const RecordScreenSetup& s = setup();
    records::checkMoneyPass(*this, s.pass());
    editButton();
}

void RecordScreen::setMovePictures() {
    const QColor ink(0, 0, 128);
    auto draw = [&](forms::CommandButton* button, int kind) {
        QPixmap pm(22, 18);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        auto triangle = [&](double x, bool left) {
            QPainterPath t;
            t.moveTo(left ? x + 7 : x, 3);
            t.lineTo(left ? x : x + 7, 9);
            t.lineTo(left ? x + 7 : x, 15);
            t.closeSubpath();
            p.fillPath(t, ink);
        };
        switch (kind) {
        case 0: p.fillRect(4, 3, 2, 13, ink); triangle(7, true); triangle(13, true); break;
        case 1: triangle(7, true); break;
        case 2: triangle(8, false); break;
        default: triangle(3, false); triangle(9, false); p.fillRect(16, 3, 2, 13, ink); break;
        }
        p.end();
        button->setPicture(pm);
    };
    draw(cmdFirst, 0);
    draw(cmdPrevious, 1);
    draw(cmdNext, 2);
    draw(cmdLast, 3);
}

void RecordScreen::FillBankLists() {
    auto fill = [](forms::ComboBox* box, const QStringList& items) {
        for (const QString& s : items) box->AddItem(s);
    };
    const RecordScreenSetup& s = setup();
    fill(cmbBank, s.bankList());
    cmbLoanBank->setText(QStringLiteral("None"));
    fill(cmbLoanBank, s.loanBankList());
    cmbLoanBank1->setText(QStringLiteral("None"));
    fill(cmbLoanBank1, s.loanBankList());
    cmbGuruBank->setText(QStringLiteral("None"));
    fill(cmbGuruBank, data::guruBankList());
}

void RecordScreen::LockRecordBoxes(bool locked) {
    for (const data::SalaryField& f : data::SalaryFields) {
        forms::Control* c = salaryBox(*this, f);
        if (auto* t = qobject_cast<forms::TextBox*>(c)) t->setLocked(locked);
        else if (auto* b = qobject_cast<forms::ComboBox*>(c)) b->setLocked(locked);
    }
}

void RecordScreen::FocusAndSelect(forms::Control* target) {
    if (!target) return;
    target->SetFocus();
    if (auto* t = qobject_cast<forms::TextBox*>(target)) {
        t->setSelStart(0);
        t->setSelLength(int(t->Text().size()));
    } else if (auto* c = qobject_cast<forms::ComboBox*>(target)) {
        c->setSelStart(0);
        c->setSelLength(int(c->Text().size()));
    }
}

bool RecordScreen::ShowCurrentRow() {
    if (!showSalaryRow(*this, rs)) return false;
    Label89->setCaption(txtDedu1->Text());
    return true;
}

bool RecordScreen::FormatAmounts() { return runMoneyPass(*this, setup().pass()); }

void RecordScreen::navigate(Move m) {
    figures::LiveTotals::OneOverflowMessage oneMessage;  // amounts too large to add up: said once per move
    if (rs.State() == 0 || rs.RecordCount() == 0) {
        noRows();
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
    // A row that cannot be shown whole: the screen keeps the record it showed, and so does the record set.
    if (!ShowCurrentRow()) {
        if (before >= 1) rs.setAbsolutePosition(before);
        ShowRecordNo();
        return;
    }
    afterMove(m);
    FormatAmounts();
    ShowRecordNo();
}

void RecordScreen::AskToEnd() {
    if (forms::MsgBox(QStringLiteral("Do you really want to Exit the program?"), forms::vbYesNo + forms::vbExclamation,
                      QStringLiteral("Exit")) == forms::vbYes)
        forms::End();
}

void RecordScreen::cmdFirst_Click() { navigate(Move::First); }
void RecordScreen::cmdPrevious_Click() { navigate(Move::Previous); }
void RecordScreen::cmdNext_Click() { navigate(Move::Next); }
void RecordScreen::cmdLast_Click() { navigate(Move::Last); }

}  // namespace records
