// The column-totals windows: the shared layout, the load of the 34 sums and "Exit".
#include "families/ColumnTotals.h"

#include "data/SalaryRecord.h"
#include "families/MoneyPass.h"
#include "platform/vb/Conversions.h"

namespace summaries {

// Four pieces, joined as they stand: two blanks before "AS SumOfEDCS", "AS SumOfTenMLoan" and
// "AS SumOfHouseRent", a blank before the comma after SumOfLoanSchIv and after the semicolon.
const char* const ColumnTotalsQuery =
    "SELECT Sum(SP.BS) AS SumOfBS, Sum(SP.CoLe) AS SumOfCoLe, Sum(SP.FA) AS SumOfFA, Sum(SP.Incre) AS SumOfIncre, Sum(SP.SpA) AS SumOfSpA, Sum(SP.Total) AS SumOfTotal, Sum(SP.WNOP) AS SumOfWNOP, Sum(SP.Stamp) AS SumOfStamp, Sum(SP.Agra) AS SumOfAgra, Sum(SP.EDCS)  "
    "AS SumOfEDCS, Sum(SP.PrLoan) AS SumOfPrLoan, Sum(SP.LoanCom) AS SumOfLoanCom, Sum(SP.LoanSchI) AS SumOfLoanSchI, Sum(SP.LoanSchII) AS SumOfLoanSchII, Sum(SP.FestiAd) AS SumOfFestiAd, Sum(SP.Welfare) AS SumOfWelfare, Sum(SP.OthLoanII) AS SumOfOthLoanII, Sum(SP.WelfareLoan) AS SumOfWelfareLoan, Sum(SP.Gurusetha) AS SumOfGurusetha, Sum(SP.TenMLoan)  "
    "AS SumOfTenMLoan, Sum(SP.TotalDedu) AS SumOfTotalDedu, Sum(SP.FAmount) AS SumOfFAmount, Sum(SP.Dedu) AS SumOfDedu, Sum(SP.Dedu1) AS SumOfDedu1, Sum(SP.PriAll) AS SumOfPriAll, Sum(SP.OthAll) AS SumOfOthAll, Sum(SP.WnopArr) AS SumOfWnopArr, Sum(SP.HouseRent)  "
    "AS SumOfHouseRent, Sum(SP.Dedu2) AS SumOfDedu2, Sum(SP.OthLoanI) AS SumOfOthLoanI, Sum(SP.LoanSchIII) AS SumOfLoanSchIII, Sum(SP.WFTot) AS SumOfWFTot, Sum(SP.LoanSchIv) AS SumOfLoanSchIv , Sum(SP.BLTot) AS SumOfBLTot FROM SP; ";

namespace {

// Boxes 0 to 28 are locked; the last five stay open to typing (nothing reads them).
constexpr int LockedBoxes = 29;

// The seven earnings boxes in the order txtTotal adds them.
using Member = forms::TextBox* ColumnTotals::*;
const Member EarningsSum[] = {&ColumnTotals::txtBS, &ColumnTotals::txtIncre,  &ColumnTotals::txtCoLE,
                              &ColumnTotals::txtFA, &ColumnTotals::txtOthAll, &ColumnTotals::txtSpA,
                              &ColumnTotals::txtPriAll};

// ---- Layout ----

struct Colours {
    const char *ink, *box, *total;  // caption and "Rs." text, box background, group-total background
};

// A box of a group: its place in the frame, and where its caption starts (none: no caption).
struct Box {
    const char* name;
    double left, top;
    double captionLeft = -1;
    bool total = false;
};

struct Group {
    const char *frame, *caption;
    double left, top, width, height;
    double boxWidth;
    Colours colours;
    bool bold;  // every box bold (the summary)
    std::vector<Box> boxes;
};

// Lines of a group: caption at captionLeft, box at boxLeft, from firstTop one per step.
std::vector<Box> lines(std::initializer_list<const char*> names, double captionLeft, double boxLeft, double firstTop,
                       double step = 360) {
    std::vector<Box> out;
    double top = firstTop;
    for (const char* n : names) {
        out.push_back({n, boxLeft, top, captionLeft});
        top += step;
    }
    return out;
}

std::vector<Box> operator+(std::vector<Box> a, std::initializer_list<Box> b) {
    a.insert(a.end(), b);
    return a;
}

const std::vector<Group>& groups() {
    static const std::vector<Group> g{
        {"Frame4", "", 240, 840, 6015, 3255, 1575, {"#404000", "#ffffc0", "#ffff80"}, false,
         lines({"txtBS", "txtIncre", "txtCoLE", "txtFA", "txtOthAll", "txtSpA", "txtPriAll"}, 360, 2760, 240) +
             std::initializer_list<Box>{{"txtTotal", 3840, 2760, 2280, true}}},
        {"Frame1", "Pay Sheet Deduction", 6480, 840, 7455, 4815, 1335, {"#0000c0", "#c0c0ff", "#8080ff"}, false,
         lines({"txtWNOP", "txtWNOPArr", "txtComLoan", "txtHouseRent", "txtStamp", "txtAgra", "txtEDCS", "txtFestiAd",
                "txtTenMLoan", "txtPrLoan", "txtOthLoanI", "txtOthLoanII"},
               240, 2640, 360) +
             std::initializer_list<Box>{{"txtDedu", 6000, 4320, -1, true}}},
        {"Frame9", "Welfare Deduction", 6480, 5640, 7455, 1815, 1335, {"#c00000", "#ffc0c0", "#ff8080"}, false,
         lines({"txtWelfareLoan", "txtWelfare", "txtLoanSchoolI", "txtLoanSchoolII"}, 240, 2640, 240) +
             std::initializer_list<Box>{{"txtWFTot", 4440, 1320, -1, true}}},
        {"Frame10", "Bank Loan Deduction", 6480, 7440, 7455, 1335, 1335, {"#008000", "#c0ffc0", "#80ff80"}, false,
         lines({"txtLoanSchoolIII", "txtLoanSchoolIV", "txtGuruS"}, 240, 2640, 240) +
             std::initializer_list<Box>{{"txtDedu1", 4440, 960, -1, true}, {"txtBLoan", 4440, 960, -1, true}}},
        {"Frame11", "Summary", 6480, 8760, 7455, 1335, 1335, {"#000000", "#c0c0c0", nullptr}, true,
         {{"txtTotalDedu", 6000, 240, 240}, {"txtDedu2", 4440, 600, 240}, {"txtFAmount", 4440, 960, 240}}},
    };
    return g;
}

// Background of a summary box: each has its own.
const char* summaryBack(const QString& box) {
    if (box == QLatin1String("txtTotalDedu")) return "#c0c0c0";
    if (box == QLatin1String("txtDedu2")) return "#ffff80";
    return "#80ffff";
}

const forms::Font LabelFont{"MS Sans Serif", 8.25, true};
const QColor FrameCaption("#808080");  // the application workspace colour

}  // namespace

std::vector<forms::Ctl> columnTotalsControls() {
    using forms::Ctl;
    using forms::K;
    std::vector<forms::Ctl> c{
        Ctl{K::Label, "Label51", {}, 1920, 0, 10935, 495}.center().font({"Arial", 15.75}),
    };
    for (const Group& g : groups()) {
        c.push_back(Ctl{K::Frame, g.frame, g.caption, g.left, g.top, g.width, g.height}
            .font(LabelFont).fore(FrameCaption));
        auto ink = [&g](Ctl c) { return c.in(g.frame).font(LabelFont).fore(g.colours.ink); };
        for (const Box& b : g.boxes) {
            const QString name = QString::fromLatin1(b.name);
            const QString stem = name.mid(3);
            const bool hiddenUnder = name == QLatin1String("txtDedu1");
            if (b.captionLeft >= 0) {
                const data::SalaryField* f = data::salaryFieldByBox(name);
                c.push_back(ink(Ctl{K::Label, "lbl" + stem, QString::fromLatin1(f->caption), b.captionLeft, b.top + 30,
                                    b.left - 390 - b.captionLeft, 255}));
            }
            if (!hiddenUnder) c.push_back(ink(Ctl{K::Label, "lblRs" + stem, "Rs.", b.left - 360, b.top + 30, 330, 255}));
            const char* back = g.colours.total == nullptr ? summaryBack(name) : b.total ? g.colours.total : g.colours.box;
            c.push_back(Ctl{K::TextBox, name, {}, b.left, b.top, g.boxWidth, 300}
                            .in(g.frame)
                            .right()
                            .fore("#000000")
                            .font({"MS Sans Serif", 9.75, b.total || g.bold})
                            .back(back));
        }
    }
    // txtDedu1's total is seen here; its own box lies under txtBLoan.
    // A frame's caption colour and font reach the controls in it that set none of their own.
    c.push_back(Ctl{K::Label, "lblRsLabel2", "Rs.", 5880, 990, 330, 255}.in("Frame10").font(LabelFont).fore("#008000"));
    c.push_back(Ctl{K::Label, "Label2", {}, 6240, 960, 1095, 300}
                    .in("Frame10")
                    .right()
                    .font({"MS Sans Serif", 9.75, true})
                    .fore("#000000")
                    .back("#80ff80"));
    return c;
}

const std::vector<const char*>& ColumnTotals::boxes() {
    static const std::vector<const char*> b = [] {
        std::vector<const char*> out;
        for (const data::SalaryField& f : data::SalaryFields)
            if (f.amount()) out.push_back(f.box);
        return out;
    }();
    return b;
}

const records::PassPlan& columnTotalsPass() {
    using records::PassStep;
    static const records::PassPlan plan = [] {
        std::vector<PassStep> s;
        const auto& money = records::moneyBoxes();
        for (const records::MoneyBox& b : money) s.push_back({PassStep::Round, b.box});
        // Every box's two decimals, the net pay last; txtDedu2 rounded again after txtTotal.
        for (const records::MoneyBox& b : money) {
            const QLatin1String box(b.box);
            if (box == QLatin1String("txtFAmount") || box == QLatin1String("txtDedu2")) continue;
            s.push_back({PassStep::Fixed, b.box, b.pattern});
            if (box == QLatin1String("txtTotal")) s.push_back({PassStep::Round, "txtDedu2"});
        }
        s.push_back({PassStep::Fixed, "txtDedu2", "#########0.00"});
        s.push_back({PassStep::Fixed, "txtFAmount", "########0.00"});
        return records::PassPlan{s, records::PassFailure::Stop};
    }();
    return plan;
}

forms::TextBox* ColumnTotals::box(int k) const {
    return namedControl<forms::TextBox>(QString::fromLatin1(boxes()[k]), "the column totals' boxes");
}

void ColumnTotals::checkSetup() { records::checkMoneyPass(*this, setup().pass()); }

void ColumnTotals::LoadColumnTotals() {
    const ColumnTotalsSetup& s = setup();
    FullConnection = db::Connection();
    s.openConnection(FullConnection);
    FullRecordset = db::Recordset();
    FullRecordset.setCursorLocation(db::adUseClient);
    FullRecordset.setLockType(db::adLockOptimistic);
    FullRecordset.setCursorType(db::adOpenStatic);
    FullRecordset.Open(QString::fromLatin1(ColumnTotalsQuery), FullConnection, db::adOpenDynamic, db::adLockPessimistic, -1);
    FullRecordset.MoveFirst();

    for (int k = 0; k < int(boxes().size()); ++k) {
        const vb::Value v = FullRecordset.Fields(k).Value();
        box(k)->setText(v.isNull() ? QStringLiteral("0.00") : vb::numberText(v.toDouble()));
    }
    for (int k = 0; k < LockedBoxes; ++k) box(k)->setLocked(true);
    records::runMoneyPass(*this, s.pass());
    if (s.earningsTotal) {
        double sum = 0;
        for (Member box : EarningsSum) sum += vb::Val((this->*box)->Text());
        txtTotal->setText(vb::numberText(sum));
    }
}

void ColumnTotals::ShowBanners() {
    Label2->setCaption(txtDedu1->Text());
    Label51->setCaption(setup().banner());
}

void ColumnTotals::FailLoad(const vb::Error& e) {
    FailLoad({.what = QStringLiteral("The salary totals could not be read."), .why = e.description(),
              .title = QStringLiteral("Salary Database"), .icon = forms::vbCritical});
}

void ColumnTotals::FailLoad(const forms::Failure& failure) {
    if (FullRecordset.State() != db::adStateClosed) FullRecordset.Close();
    forms::report(failure);
    Unload();
}

void ColumnTotals::LoadTotalsWindow() {
    setCaption(QStringLiteral("Salary Database"));
    try {
        LoadColumnTotals();
    } catch (const vb::Error& e) {
        FailLoad(e);
        return;
    }
    ShowBanners();
}

void ColumnTotals::Command1_Click() {
    Unload();
    if (FullRecordset.State() != db::adStateClosed) FullRecordset.Close();
}

}  // namespace summaries
