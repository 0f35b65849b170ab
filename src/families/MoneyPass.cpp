#include "families/MoneyPass.h"

#include "data/SalaryRecord.h"
#include "figures/LiveTotals.h"
#include "platform/forms/Form.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Value.h"

#include <algorithm>
#include <optional>

namespace records {

namespace {
const char* const P8 = "########0.00";
const char* const P9 = "#########0.00";
}  // namespace

const std::vector<MoneyBox>& moneyBoxes() {
    static const std::vector<MoneyBox> boxes{
        {"txtBS", P8},          {"txtCoLE", P8},          {"txtFA", P8},           {"txtIncre", P8},
        {"txtSpA", P8},         {"txtWNOP", P8},          {"txtStamp", P8},        {"txtAgra", P8},
        {"txtEDCS", P8},        {"txtPrLoan", P8},        {"txtComLoan", P8},      {"txtLoanSchoolI", P8},
        {"txtLoanSchoolII", P8}, {"txtWelfareLoan", P8},  {"txtFestiAd", P8},      {"txtWelfare", P8},
        {"txtOthLoanII", P8},   {"txtGuruS", P8},         {"txtTenMLoan", P8},     {"txtPriAll", P9},
        {"txtOthAll", P9},      {"txtWNOPArr", P9},       {"txtHouseRent", P9},    {"txtFAmount", P8},
        {"txtOthLoanI", P9},    {"txtLoanSchoolIII", P9}, {"txtWFTot", P9},        {"txtDedu", P8},
        {"txtTotal", P8},       {"txtLoanSchoolIV", P9},  {"txtBLoan", P9},        {"txtTotalDedu", P8},
        {"txtDedu1", P8},       {"txtDedu2", nullptr},
    };
    return boxes;
}

namespace {
using Steps = std::vector<PassStep>;

Steps firstPhase(int count) {
    Steps s;
    for (int i = 0; i < count; ++i) s.push_back({PassStep::Round, moneyBoxes()[i].box});
    return s;
}

// The second phase over boxes in their order: every box with a pattern, the net pay moved to the end.
Steps secondPhase(const std::vector<MoneyBox>& boxes = moneyBoxes()) {
    Steps s;
    for (const MoneyBox& b : boxes)
        if (b.pattern && QLatin1String(b.box) != QLatin1String("txtFAmount")) s.push_back({PassStep::Fixed, b.box, b.pattern});
    s.push_back({PassStep::Fixed, "txtFAmount", P8});
    return s;
}

Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

const PassPlan& mainWindowPass() {
    static const PassPlan plan{firstPhase(34) + secondPhase() + Steps{{PassStep::Round, "txtDedu2"}},
                               PassFailure::RestoreAndReport, true};
    return plan;
}

const PassPlan& historyViewerPass() {
    static const PassPlan plan{firstPhase(34) + secondPhase() + Steps{{PassStep::Fixed, "txtDedu2", P9}},
                               PassFailure::RestoreAndReport, true};
    return plan;
}

const PassPlan& gridPass() {
    static const PassPlan plan = [] {
        const Steps second = secondPhase();
        Steps s = firstPhase(33) + Steps{second.front(), {PassStep::Round, "txtDedu2"}};
        s.insert(s.end(), second.begin() + 1, second.end());
        s.push_back({PassStep::Fixed, "txtDedu2", P9});
        return PassPlan{s, PassFailure::Stop};
    }();
    return plan;
}

const PassPlan& historyGridPass() {
    static const PassPlan plan = [] {
        // The 34 boxes with txtDedu2 after txtTotal, formatted with nine places.
        std::vector<MoneyBox> order(moneyBoxes().begin(), moneyBoxes().end() - 1);
        const auto total = std::find_if(order.begin(), order.end(),
                                        [](const MoneyBox& b) { return QLatin1String(b.box) == QLatin1String("txtTotal"); });
        order.insert(total + 1, MoneyBox{"txtDedu2", P9});
        Steps first;
        for (const MoneyBox& b : order) first.push_back({PassStep::Round, b.box});
        return PassPlan{first + secondPhase(order), PassFailure::Stop};
    }();
    return plan;
}

namespace {
// Every text of a window's boxes, combos and labels, to be put back after a failed pass.
struct Snapshot {
    struct Item {
        forms::Control* c;
        QString text;
    };
    std::vector<Item> items;
    explicit Snapshot(forms::Form& w) {
        for (forms::Control* c : w.controls())
            if (qobject_cast<forms::TextBox*>(c) || qobject_cast<forms::ComboBox*>(c) || qobject_cast<forms::Label*>(c))
                items.push_back({c, forms::textOf(c)});
    }
    void restore() const {
        figures::LiveTotals::Hold hold;
        for (const Item& i : items) forms::setTextOf(i.c, i.text);
    }
};

QString boxCaption(const QString& box) {
    const data::SalaryField* f = data::salaryFieldByBox(box);
    if (!f) return box;
    return QString::fromLatin1(*f->caption ? f->caption : f->column).trimmed();
}

// Every step's box, looked up before the first step is taken: a name the window lacks throws.
std::vector<forms::TextBox*> passBoxes(const forms::Form& w, const PassPlan& plan) {
    std::vector<forms::TextBox*> boxes;
    boxes.reserve(plan.steps.size());
    for (const PassStep& step : plan.steps) boxes.push_back(w.namedControl<forms::TextBox>(step.box, "the money pass"));
    return boxes;
}
}  // namespace

void checkMoneyPass(const forms::Form& w, const PassPlan& plan) { passBoxes(w, plan); }

bool runMoneyPass(forms::Form& w, const PassPlan& plan) {
    const std::vector<forms::TextBox*> boxes = passBoxes(w, plan);
    std::optional<Snapshot> before;
    if (plan.onFailure == PassFailure::RestoreAndReport) before.emplace(w);
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const PassStep& step = plan.steps[i];
        forms::TextBox* box = boxes[i];
        if (plan.passOverEmpty && box->Text().isEmpty()) continue;
        std::optional<QString> text;
        bool tooLarge = false;
        try {
            const double v = vb::CDbl(box->Text());
            text = step.op == PassStep::Round ? vb::numberText(vb::Round2(v)) : vb::Format(v, step.pattern);
        } catch (const vb::Error& e) {
            tooLarge = e.number() == vb::ErrOverflow;
        }
        if (!text) {
            if (before) {
                const QString shown = box->Text();
                before->restore();
                forms::report({.what = QStringLiteral("The amount in \"%1\" %2")
                                           .arg(boxCaption(step.box), tooLarge ? QStringLiteral("is too large")
                                                                               : QStringLiteral("is not a number")),
                               .why = QStringLiteral("\"%1\".").arg(shown), .title = QStringLiteral("Amounts"),
                               .icon = forms::vbExclamation, .between = QStringLiteral(": "),
                               .after = QStringLiteral("The record on the screen was left as it was.")});
            }
            return false;
        }
        box->setText(*text);
    }
    return true;
}

}  // namespace records
