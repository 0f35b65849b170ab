// The history viewer's live totals and amount pass, on a window with the record screens' box names.
#include "data/SalaryRecord.h"
#include "families/MoneyPass.h"
#include "families/SalaryRowShowing.h"
#include "figures/LiveTotals.h"
#include "platform/vb/Conversions.h"
#include "support/WindowTest.h"

namespace {

class frmViewerProbe : public forms::Form {
    FORM(frmViewerProbe)
public:
    CONTROL(Label, Label89);
    figures::LiveTotals totals{figures::historyViewerRules(), figures::Overflow::StopAndRaise};

private:
    WIRING(attachTotals)() { totals.attach(*this); }
};

const forms::Design& frmViewerProbe::design() const {
    static const forms::Design d = [] {
        forms::Design d{"Probe", 9000, 16000, forms::WindowProps(), {}};
        for (const data::SalaryField& f : data::SalaryFields)
            d.controls.push_back({f.combo() ? forms::K::ComboBox : forms::K::TextBox, f.box, "", 0, f.pos * 330.0, 2000, 300});
        d.controls.push_back(forms::Ctl{forms::K::Label, "Label89", "", 3000, 0, 2000, 300});
        return d;
    }();
    return d;
}

class HistoryViewerTotalsTest : public WindowTest {
protected:
    frmViewerProbe* w = nullptr;
    void SetUp() override {
        WindowTest::SetUp();
        w = forms::form<frmViewerProbe>();
    }
    void set(const QString& box, const QString& t) {
        if (auto* c = w->control<forms::ComboBox>(box)) c->setText(t);
        else w->control<forms::TextBox>(box)->setText(t);
    }
    QString get(const QString& box) {
        if (auto* c = w->control<forms::ComboBox>(box)) return c->Text();
        return w->control<forms::TextBox>(box)->Text();
    }
};

// Net pay: the first five earnings re-sum the earnings, txtPriAll and txtOthAll read txtTotal's text back,
// which carries 15 significant digits.
TEST_F(HistoryViewerTotalsTest, EarningsNetPayForms) {
    const double earning = 1234567890.123456, dedu = 1234567890;
    const QString resummed = vb::numberText(earning - dedu);
    const QString readBack = vb::numberText(vb::Val(vb::numberText(earning)) - dedu);
    ASSERT_NE(resummed, readBack);
    const QStringList earnings{"txtBS", "txtCoLE", "txtFA", "txtIncre", "txtSpA", "txtPriAll", "txtOthAll"};
    for (const QString& box : earnings) {
        SCOPED_TRACE(box.toStdString());
        for (const QString& b : earnings) set(b, "");
        set("txtTotalDedu", "1234567890");
        set(box, "1234567890.123456");
        EXPECT_EQ(get("txtTotal"), vb::numberText(earning));
        EXPECT_EQ(get("txtFAmount"), box == "txtPriAll" || box == "txtOthAll" ? readBack : resummed);
        EXPECT_EQ(get("txtDedu2"), vb::numberText(earning));
    }
}

// An overflow stops the reaction at that step with error 6: txtBS and txtOthAll write "Full Amount"
// before the net pay, the other earnings after it.
TEST_F(HistoryViewerTotalsTest, OverflowStopsTheReactionInItsOrder) {
    for (const char* box : {"txtBS", "txtCoLE", "txtFA", "txtIncre", "txtSpA", "txtPriAll", "txtOthAll"}) {
        SCOPED_TRACE(box);
        set(box, "");
        set("txtDedu2", "old");
        set("txtFAmount", "old");
        set("txtTotalDedu", "-1.7e308");
        expectMsgBox("Run-time error '6':\n\nOverflow");
        set(box, "1.7e308");
        verifyMsgBoxes();
        EXPECT_EQ(get("txtTotal"), "1.7E+308");
        EXPECT_EQ(get("txtFAmount"), "old");
        const bool fullAmountFirst = QLatin1String(box) == QLatin1String("txtBS") || QLatin1String(box) == QLatin1String("txtOthAll");
        EXPECT_EQ(get("txtDedu2"), fullAmountFirst ? "1.7E+308" : "old");
        set(box, "");
    }
}

TEST_F(HistoryViewerTotalsTest, NoZeroLoanResetAndNoNetPayRounding) {
    set("txtLoanAcc", "123");
    set("cmbLoanBank", "Sampath");
    set("txtLoanSchoolIII", "5");
    set("txtLoanSchoolIII", "0.00");
    EXPECT_EQ(get("txtLoanAcc"), "123");
    EXPECT_EQ(get("cmbLoanBank"), "Sampath");
    EXPECT_EQ(get("txtBLoan"), "0");
    set("txtFAmount", "12.345");
    set("txtWFTot", "12.345");
    EXPECT_EQ(get("txtFAmount"), "12.345");
    EXPECT_EQ(get("txtWFTot"), "12.345");
    set("txtDedu1", "");
    EXPECT_EQ(w->Label89->Caption(), "");
    set("txtLoanSchoolI", "0.10");
    set("txtLoanSchoolII", "0.20");
    for (const char* box : {"txtTotalDedu", "txtDedu1", "txtWFTot"}) EXPECT_EQ(get(box), "0.3") << box;
    EXPECT_EQ(w->Label89->Caption(), "0.3");
}

// A shown record, then the viewer's pass: every money box ends with two decimals, "Full Amount" and the
// net pay included; a second pass changes nothing.
TEST_F(HistoryViewerTotalsTest, PassEndsWithTwoDecimalsEverywhere) {
    QStringList texts;
    for (const data::SalaryField& f : data::SalaryFields) texts << (f.amount() ? "0" : f.combo() ? "None" : "x");
    const std::pair<const char*, const char*> stored[] = {
        {"BS", "950"}, {"CoLe", "12.5"}, {"FA", "0.125"}, {"Incre", "0.375"}, {"SpA", "2.499"}, {"WNOP", "-3"},
        {"Welfare", "125.25"}, {"WFTot", "999"}, {"BLTot", "77"}};
    for (auto [column, value] : stored) texts[data::salaryFieldByColumn(column)->pos] = value;
    records::showSalaryTexts(*w, texts);
    EXPECT_EQ(get("txtWFTot"), "999");  // stored, written after all its inputs
    EXPECT_EQ(get("txtBLoan"), "77");

    EXPECT_TRUE(records::runMoneyPass(*w, records::historyViewerPass()));
    const std::pair<const char*, const char*> shown[] = {
        {"txtBS", "950.00"},      {"txtCoLE", "12.50"},     {"txtFA", "0.12"},       {"txtIncre", "0.38"},
        {"txtSpA", "2.50"},       {"txtWNOP", "-3.00"},     {"txtWelfare", "125.25"}, {"txtTotal", "965.50"},
        {"txtDedu", "-3.00"},     {"txtTotalDedu", "122.25"}, {"txtFAmount", "843.25"}, {"txtDedu2", "968.50"},
        {"txtWFTot", "125.25"},   {"txtDedu1", "125.25"},   {"txtBLoan", "0.00"},     {"txtGuruS", "0.00"}};
    for (auto [box, text] : shown) EXPECT_EQ(get(box), text) << box;
    EXPECT_EQ(w->Label89->Caption(), "125.25");

    QStringList once;
    for (const QString& box : data::salaryBoxNames()) once << get(box);
    EXPECT_TRUE(records::runMoneyPass(*w, records::historyViewerPass()));
    QStringList twice;
    for (const QString& box : data::salaryBoxNames()) twice << get(box);
    EXPECT_EQ(twice, once);
}

}  // namespace
