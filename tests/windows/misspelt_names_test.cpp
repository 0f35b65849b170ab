// A name that a table gives as text (a live-total rule, a money pass, a setup record) and the window
// lacks fails loudly when the window loads: std::logic_error naming the window and the name, as a handler
// for a missing control does. Every case is the real piece with one name misspelt. A design's picture
// that cannot be read fails the load the same way.
#include "admin/frmSpalsh.h"
#include "admin/frm_Settings.h"
#include "cheques/frmOthCheque.h"
#include "families/Cheque.h"
#include "families/MoneyPass.h"
#include "families/RecordGrid.h"
#include "figures/LiveTotals.h"
#include "records/frmMain.h"
#include "support/WindowTest.h"

#include <functional>

namespace {

// ---- The engines on a window of three boxes ----

class frmRuleProbe : public forms::Form {
    FORM(frmRuleProbe)
public:
    CONTROL(TextBox, txtA);
    CONTROL(TextBox, txtB);
    CONTROL(TextBox, txtSum);
    figures::Rules rules;  // set before the load
    std::unique_ptr<figures::LiveTotals> totals;

private:
    WIRING(attachTotals)() {
        totals = std::make_unique<figures::LiveTotals>(rules);
        totals->attach(*this);
    }
};

const forms::Design& frmRuleProbe::design() const {
    static const forms::Design d = [] {
        forms::Design d{"Probe", 3000, 2000, forms::WindowProps(), {}};
        for (const char* box : {"txtA", "txtB", "txtSum"})
            d.controls.push_back({forms::K::TextBox, box, "", 0, d.controls.size() * 400.0, 1000, 300});
        return d;
    }();
    return d;
}

// ---- The main window with one name of its setup misspelt ----

enum class MainSlip { Pass, EditButton, Rule };

const records::PassPlan& misspeltPass() {
    static const records::PassPlan plan{{{records::PassStep::Round, "txtBS"}, {records::PassStep::Round, "txtBSS"}},
                                        records::PassFailure::Stop};
    return plan;
}

const figures::Rules& misspeltRules() {
    static const figures::Rules rules = [] {
        figures::Rules r = figures::mainWindowRules();
        r.push_back({{{"txtDedu2"}}, {figures::mirror("Label899")}});
        return r;
    }();
    return rules;
}

template <MainSlip Slip> class frmMainSlip : public frmMain {
    FORM(frmMainSlip)
protected:
    const records::RecordScreenSetup& setup() const override {
        static const records::RecordScreenSetup s = [this] {
            records::RecordScreenSetup v = frmMain::setup();
            if (Slip == MainSlip::Pass) v.pass = &misspeltPass;
            if (Slip == MainSlip::EditButton) v.print.editButton = "Command88";
            if (Slip == MainSlip::Rule) v.rules = &misspeltRules;
            return v;
        }();
        return s;
    }
};

template <MainSlip Slip> const forms::Design& frmMainSlip<Slip>::design() const { return frmMain::design(); }

// ---- A record grid whose setup names a grid the design does not hold ----

class frmGridSlip : public records::RecordGrid {
    FORM(frmGridSlip)
public:
    CONTROL(Grid, DG2);

protected:
    const records::RecordGridSetup& setup() const override {
        static const records::RecordGridSetup s{
            "DG3", [] { return static_cast<records::RecordScreen*>(forms::form<frmMain>()); }, [](db::Connection&) {},
            &records::gridPass, nullptr, nullptr};
        return s;
    }
};

const forms::Design& frmGridSlip::design() const {
    static const forms::Design d = records::recordGridDesign("DG2", QStringLiteral("Form2"));
    return d;
}

// ---- A cheque whose row forgets its middle line ----

CHEQUE_CLASS(frmChequeSlip)
CHEQUE_WINDOW(frmChequeSlip, {.amount = cheques::text(QStringLiteral("100")),
                              .payee = cheques::text(QStringLiteral("A"))})

// ---- Real designs with one picture misspelt: a button's, an image's, the window's own ----

forms::Design withPicture(forms::Design d, const QString& path, const QString& misspelt) {
    if (d.props.picturePath == path) d.props.picturePath = misspelt;
    for (forms::Ctl& c : d.controls)
        if (c.picturePath == path) c.picturePath = misspelt;
    return d;
}

#define PICTURE_SLIP(Slip, Window, path, misspelt)                                   \
    class Slip : public Window {                                                     \
        FORM(Slip)                                                                   \
    };                                                                               \
    const forms::Design& Slip::design() const {                                      \
        static const forms::Design d = withPicture(Window::design(), path, misspelt); \
        return d;                                                                    \
    }

PICTURE_SLIP(frmSettingsSlip, frm_Settings, ":/admin/ok.png", ":/admin/okk.png")
PICTURE_SLIP(frmSplashSlip, frmSpalsh, ":/admin/splash.png", ":/admin/spalsh.png")
PICTURE_SLIP(frmOthChequeSlip, frmOthCheque, ":/cheques/blankcheque.png", ":/cheques/blankcheck.png")

struct SlipCase {
    const char* name;
    std::function<void()> load;
    const char* window;
    const char* misspelt;
};
void PrintTo(const SlipCase& c, std::ostream* os) { *os << c.name; }

template <class F> std::function<void()> load() {
    return [] { forms::form<F>(); };
}

std::function<void()> probeWith(figures::Rules rules) {
    return [rules] {
        forms::Form* w = forms::form<frmRuleProbe>();  // loads with no rules
        w->Unload();
        static_cast<frmRuleProbe*>(w)->rules = rules;
        forms::form<frmRuleProbe>();
    };
}

const SlipCase kSlips[] = {
    {"RuleTarget", probeWith({{{{"txtA"}, {"txtB"}}, {figures::write("txtSumm", {"txtA", "txtB"})}}}), "frmRuleProbe",
     "txtSumm"},
    {"RuleFormula", probeWith({{{{"txtA"}}, {figures::write("txtSum", {"txtA", "txtBB"})}}}), "frmRuleProbe", "txtBB"},
    {"ResetComboOfAnotherKind",
     probeWith({{{{"txtA", "txtB", "txtSum"}}, {figures::zeroReset()}}}), "frmRuleProbe", "txtSum"},
    {"MainWindowPass", load<frmMainSlip<MainSlip::Pass>>(), "frmMainSlip", "txtBSS"},
    {"MainWindowEditButton", load<frmMainSlip<MainSlip::EditButton>>(), "frmMainSlip", "Command88"},
    {"MainWindowRule", load<frmMainSlip<MainSlip::Rule>>(), "frmMainSlip", "Label899"},
    {"GridName", load<frmGridSlip>(), "frmGridSlip", "DG3"},
    {"ChequeMiddleLine", load<frmChequeSlip>(), "frmChequeSlip", "middleLine"},
    {"ButtonPicture", load<frmSettingsSlip>(), "frmSettingsSlip", ":/admin/okk.png"},
    {"ImagePicture", load<frmSplashSlip>(), "frmSplashSlip", ":/admin/spalsh.png"},
    {"WindowPicture", load<frmOthChequeSlip>(), "frmOthChequeSlip", ":/cheques/blankcheck.png"},
};

class MisspeltName : public ProgramTest, public ::testing::WithParamInterface<SlipCase> {};

TEST_P(MisspeltName, FailsTheLoadNamingWindowAndName) {
    const SlipCase& c = GetParam();
    try {
        c.load();
        ADD_FAILURE() << "the load passed over " << c.misspelt;
    } catch (const std::logic_error& e) {
        const QString what = QString::fromUtf8(e.what());
        EXPECT_TRUE(what.startsWith(QString(c.window) + ": ")) << e.what();
        EXPECT_TRUE(what.contains(QString(c.misspelt))) << e.what();
    }
    EXPECT_TRUE(msgBoxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tables, MisspeltName, ::testing::ValuesIn(kSlips),
                         [](const ::testing::TestParamInfo<SlipCase>& i) { return std::string(i.param.name); });

// A pass run on a window that lacks one of its boxes stops before its first step: nothing is changed.
TEST_F(WindowTest, MoneyPassWithAMissingBoxChangesNothing) {
    auto* w = forms::form<frmRuleProbe>();
    w->txtA->setText("2.005");
    const records::PassPlan plan{
        {{records::PassStep::Round, "txtA"}, {records::PassStep::Fixed, "txtC", "########0.00"}},
        records::PassFailure::Stop};
    try {
        records::runMoneyPass(*w, plan);
        ADD_FAILURE() << "the pass passed over txtC";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "frmRuleProbe: the money pass names txtC, which is no control of the window");
    }
    EXPECT_EQ(w->txtA->Text(), "2.005");
}

}  // namespace
