#include "families/MoneyPass.h"
#include "figures/LiveTotals.h"
#include "records/MainFixture.h"

namespace {

// An empty table: every box empty, unlocked as in add mode.
class LiveTotalsTest : public MainWindowTest {
protected:
    frmMain* w = nullptr;
    void SetUp() override {
        MainWindowTest::SetUp();
        w = open();
        w->LockRecordBoxes(false);
    }
    void set(const char* box, const QString& t) { w->control<forms::TextBox>(box)->setText(t); }
    QString get(const char* box) { return text(w, box); }
};

TEST_F(LiveTotalsTest, TypingAnEarningWritesOnlyItsDerivedBoxes) {
    type(w->txtBS, "250");
    for (const char* box : {"txtTotal", "txtFAmount", "txtDedu2"}) EXPECT_EQ(get(box), "250") << box;
    for (const char* box : {"txtTotalDedu", "txtDedu", "txtWFTot", "txtBLoan", "txtDedu1"}) EXPECT_EQ(get(box), "") << box;
}

TEST_F(LiveTotalsTest, EveryFamilyTogether) {
    set("txtBS", "300");
    set("txtPriAll", "200");
    set("txtWNOP", "50");
    set("txtOthLoanII", "30");
    set("txtWelfare", "10");
    set("txtLoanSchoolIII", "15");
    set("txtGuruS", "5");
    const std::pair<const char*, const char*> expected[] = {
        {"txtTotal", "500"}, {"txtTotalDedu", "110"}, {"txtFAmount", "390"}, {"txtDedu", "80"},
        {"txtDedu2", "420"}, {"txtWFTot", "10"},      {"txtBLoan", "20"},    {"txtDedu1", "30"}};
    for (auto [box, shown] : expected) EXPECT_EQ(get(box), shown) << box;
    EXPECT_EQ(w->Label89->Caption(), "30");
}

TEST_F(LiveTotalsTest, AmountsAreReadByTheirLeadingNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,500", "1001"}, {"12.5 Rs", "1012.5"}, {"-100", "900"}, {"abc", "1000"}, {"", "1000"}, {" 1 2", "1012"}};
    set("txtCoLE", "1000");
    for (auto [typed, total] : cases) {
        set("txtBS", typed);
        EXPECT_EQ(get("txtTotal"), total) << typed;
    }
}

TEST_F(LiveTotalsTest, NetPayRoundsItself) {
    set("txtBS", "123.457");
    EXPECT_EQ(get("txtFAmount"), "123.46");
    set("txtFAmount", "123.50");
    EXPECT_EQ(get("txtFAmount"), "123.5");
    // A typed text that is not a number is left as typed.
    for (const char* typed : {"abc", "", "12..5"}) {
        set("txtFAmount", typed);
        EXPECT_EQ(get("txtFAmount"), typed);
    }
    set("txtFAmount", "");
    type(w->txtFAmount, "1a");
    EXPECT_EQ(get("txtFAmount"), "1a");
}

TEST_F(LiveTotalsTest, ZeroLoanResetOnExactlyZeroPointZeroZero) {
    struct Loan { const char *amount, *account; forms::ComboBox* bank; const char* stored; };
    const Loan loans[] = {{"txtLoanSchoolIII", "txtLoanAcc", w->cmbLoanBank, "Sampath"},
                          {"txtLoanSchoolIV", "txtLoanAcc1", w->cmbLoanBank1, "HNB"},
                          {"txtGuruS", "txtGuruAcc", w->cmbGuruBank, "Peoples"}};
    for (const Loan& l : loans) {
        for (const char* typed : {"0", " 0.00", "0.00 ", "", "0.000", "5"}) {
            set(l.account, "123");
            l.bank->setText(l.stored);
            set(l.amount, "9");
            set(l.amount, typed);
            EXPECT_EQ(get(l.account), "123") << l.amount << " " << typed;
            EXPECT_EQ(l.bank->Text(), l.stored);
        }
        set(l.amount, "0.00");
        EXPECT_EQ(get(l.account), "0") << l.amount;
        EXPECT_EQ(l.bank->Text(), "None");
        EXPECT_EQ(l.bank->ListIndex(), 0);
    }
}

TEST_F(LiveTotalsTest, EachFamilyWritesOnlyItsOwnBoxes) {
    const char* derived[] = {"txtTotal", "txtTotalDedu", "txtFAmount", "txtDedu", "txtDedu2", "txtWFTot", "txtBLoan", "txtDedu1"};
    struct Case { const char* box; std::vector<const char*> writes; };
    const Case cases[] = {
        {"txtOthAll", {"txtTotal", "txtFAmount", "txtDedu2"}},
        {"txtHouseRent", {"txtTotalDedu", "txtFAmount", "txtDedu", "txtDedu2"}},
        {"txtLoanSchoolI", {"txtTotalDedu", "txtFAmount", "txtDedu1", "txtWFTot"}},
        {"txtLoanSchoolIV", {"txtTotalDedu", "txtFAmount", "txtDedu1", "txtBLoan"}},
    };
    for (const Case& c : cases) {
        for (const char* d : derived) set(d, "sentinel");
        set(c.box, "7");
        for (const char* d : derived) {
            const bool written = std::find_if(c.writes.begin(), c.writes.end(),
                                              [d](const char* x) { return QLatin1String(x) == QLatin1String(d); }) != c.writes.end();
            EXPECT_EQ(get(d) != "sentinel", written) << c.box << " -> " << d;
        }
        // The same text again recomputes nothing.
        set("txtFAmount", "sentinel");
        set(c.box, "7");
        EXPECT_EQ(get("txtFAmount"), "sentinel") << c.box;
        set(c.box, "");
    }
}

// Net pay: the earnings subtract from the freshly summed earnings, the deductions from txtTotal's text.
TEST_F(LiveTotalsTest, TypedTotalFeedsTheDeductionsNetPay) {
    set("txtBS", "100");
    set("txtTotal", "1000");
    set("txtWNOP", "10");
    EXPECT_EQ(get("txtFAmount"), "990");
    EXPECT_EQ(get("txtDedu2"), "990");
    set("txtCoLE", "5");
    EXPECT_EQ(get("txtFAmount"), "95");
}

TEST_F(LiveTotalsTest, AmountBeyondTheDoubleRangeLeavesTheTotalsUsable) {
    set("txtBS", "100");
    set("txtCoLE", "1e400");
    EXPECT_EQ(get("txtTotal"), "100");
    set("txtCoLE", "5");
    EXPECT_EQ(get("txtTotal"), "105");
}

// The engines are data: the same classes drive another window's boxes with its own rules and plan.
class frmProbe : public forms::Form {
    FORM(frmProbe)
public:
    CONTROL(TextBox, txtA);
    CONTROL(TextBox, txtB);
    CONTROL(TextBox, txtSum);
    CONTROL(Label, lblSum);
    figures::LiveTotals totals{figures::Rules{
        {{{"txtA"}, {"txtB"}}, {figures::write("txtSum", {"txtA", "txtB"})}},
        {{{"txtSum"}}, {figures::mirror("lblSum")}},
    }};

private:
    WIRING(attachTotals)() { totals.attach(*this); }
};

const forms::Design& frmProbe::design() const {
    using forms::Ctl;
    using forms::K;
    static const forms::Design d{"Probe", 3000, 2000, forms::WindowProps(), {
        Ctl{K::TextBox, "txtA", "", 0, 0, 1000, 300},
        Ctl{K::TextBox, "txtB", "", 0, 400, 1000, 300},
        Ctl{K::TextBox, "txtSum", "", 0, 800, 1000, 300},
        Ctl{K::Label, "lblSum", "", 0, 1200, 1000, 300},
    }};
    return d;
}

TEST_F(WindowTest, EnginesRunOnAnotherWindowsBoxes) {
    auto* p = forms::form<frmProbe>();
    p->txtA->setText("2.005");
    p->txtB->setText("3");
    EXPECT_EQ(p->txtSum->Text(), "5.005");
    EXPECT_EQ(p->lblSum->Caption(), "5.005");
    const records::PassPlan plan{{{records::PassStep::Round, "txtA"},
                                  {records::PassStep::Fixed, "txtB", "########0.00"},
                                  {records::PassStep::Fixed, "txtSum", "#########0.00"}},
                                 records::PassFailure::Stop};
    EXPECT_TRUE(records::runMoneyPass(*p, plan));
    EXPECT_EQ(p->txtA->Text(), "2");
    EXPECT_EQ(p->txtB->Text(), "3.00");
    EXPECT_EQ(p->txtSum->Text(), "5.00");
    EXPECT_EQ(p->lblSum->Caption(), "5.00");
}

}  // namespace
