#include "figures/LiveTotals.h"

#include "platform/forms/Form.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Value.h"

#include <cmath>
#include <exception>

namespace figures {

Action write(const QString& target, QStringList plus, QStringList minus) {
    return {Action::Write, target, std::move(plus), std::move(minus)};
}
Action zeroReset() { return {Action::ZeroReset, {}, {}, {}}; }
Action mirror(const QString& label) { return {Action::Mirror, label, {}, {}}; }
Action roundSelf() { return {Action::RoundSelf, {}, {}, {}}; }

namespace {
// The two record screens share their formulas; they differ in the order of the earnings' writes, the
// form of the earnings' net pay, the zero-loan reset and the net pay's own rounding.
enum class Screen { Main, HistoryViewer };

Rules recordScreenRules(Screen screen) {
    const QStringList earnings{"txtBS", "txtCoLE", "txtFA", "txtIncre", "txtSpA", "txtPriAll", "txtOthAll"};
    const QStringList paySheet{"txtWNOP",    "txtStamp",     "txtAgra",     "txtEDCS",
                               "txtPrLoan",  "txtTenMLoan",  "txtFestiAd",  "txtWNOPArr",
                               "txtHouseRent", "txtOthLoanI", "txtComLoan", "txtOthLoanII"};
    const QStringList deductions{"txtWNOP",      "txtStamp",      "txtAgra",        "txtEDCS",
                                 "txtPrLoan",    "txtComLoan",    "txtLoanSchoolI", "txtLoanSchoolII",
                                 "txtWelfareLoan", "txtFestiAd",  "txtWelfare",     "txtOthLoanII",
                                 "txtGuruS",     "txtTenMLoan",   "txtWNOPArr",     "txtHouseRent",
                                 "txtOthLoanI",  "txtLoanSchoolIII", "txtLoanSchoolIV"};
    const QStringList welfare{"txtWelfareLoan", "txtWelfare", "txtLoanSchoolI", "txtLoanSchoolII"};
    const QStringList dedu1 = welfare + QStringList{"txtGuruS", "txtLoanSchoolIII", "txtLoanSchoolIV"};
    const QStringList bankLoans{"txtLoanSchoolIII", "txtLoanSchoolIV", "txtGuruS"};

    auto sources = [](const QStringList& boxes) {
        std::vector<Source> s;
        for (const QString& b : boxes) s.push_back({b});
        return s;
    };
    const Action total = write("txtTotal", earnings);
    const Action fullAmount = write("txtDedu2", {"txtTotal"}, paySheet);
    const Action resummedNetPay = write("txtFAmount", earnings, {"txtTotalDedu"});
    const Action totalDedu = write("txtTotalDedu", deductions);
    const Action netPay = write("txtFAmount", {"txtTotal"}, {"txtTotalDedu"});
    const bool main = screen == Screen::Main;

    Rules rules;
    if (main) {
        rules.push_back({sources(earnings), {total, resummedNetPay, fullAmount}});
    } else {
        rules.push_back({sources({"txtBS"}), {total, fullAmount, resummedNetPay}});
        rules.push_back({sources({"txtCoLE", "txtFA", "txtIncre", "txtSpA"}), {total, resummedNetPay, fullAmount}});
        rules.push_back({sources({"txtPriAll"}), {total, netPay, fullAmount}});
        rules.push_back({sources({"txtOthAll"}), {total, fullAmount, netPay}});
    }
    rules.push_back({sources(paySheet), {totalDedu, netPay, write("txtDedu", paySheet), fullAmount}});
    rules.push_back({sources(welfare), {totalDedu, netPay, write("txtDedu1", dedu1), write("txtWFTot", welfare)}});
    Family loans{{{"txtLoanSchoolIII", "txtLoanAcc", "cmbLoanBank"},
                  {"txtLoanSchoolIV", "txtLoanAcc1", "cmbLoanBank1"},
                  {"txtGuruS", "txtGuruAcc", "cmbGuruBank"}},
                 {totalDedu, netPay, write("txtDedu1", dedu1), write("txtBLoan", bankLoans)}};
    if (main) loans.actions.push_back(zeroReset());
    rules.push_back(loans);
    if (main) rules.push_back({sources({"txtFAmount"}), {roundSelf()}});
    rules.push_back({sources({"txtDedu1"}), {mirror("Label89")}});
    return rules;
}
}  // namespace

const Rules& mainWindowRules() {
    static const Rules rules = recordScreenRules(Screen::Main);
    return rules;
}

const Rules& historyViewerRules() {
    static const Rules rules = recordScreenRules(Screen::HistoryViewer);
    return rules;
}

namespace {
int holds = 0;
int overflowScopes = 0;
bool overflowed = false;
}  // namespace

LiveTotals::Hold::Hold() { ++holds; }
LiveTotals::Hold::~Hold() { --holds; }
bool LiveTotals::held() { return holds > 0; }

LiveTotals::OneOverflowMessage::OneOverflowMessage() {
    if (overflowScopes++ == 0) overflowed = false;
}

LiveTotals::OneOverflowMessage::~OneOverflowMessage() {
    if (--overflowScopes > 0 || !overflowed) return;
    overflowed = false;
    if (std::uncaught_exceptions() == 0)
        forms::report(forms::runtimeError(vb::Error(vb::ErrOverflow, QStringLiteral("Overflow"))));
}

int LiveTotals::index(const QString& name) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return int(i);
    names_.push_back(name);
    return int(names_.size()) - 1;
}

LiveTotals::LiveTotals(Rules rules, Overflow overflow) : rules_(std::move(rules)), overflow_(overflow) {
    auto indices = [this](const QStringList& l) {
        std::vector<int> v;
        for (const QString& n : l) v.push_back(index(n));
        return v;
    };
    for (const Family& f : rules_) {
        CFamily c;
        for (const Source& s : f.sources) {
            c.box.push_back(index(s.box));
            c.account.push_back(s.account.isEmpty() ? -1 : index(s.account));
            c.combo.push_back(s.combo.isEmpty() ? -1 : index(s.combo));
        }
        for (const Action& a : f.actions)
            c.steps.push_back({a.kind, a.target.isEmpty() ? -1 : index(a.target), indices(a.plus), indices(a.minus)});
        compiled_.push_back(std::move(c));
    }
    ctl_.assign(names_.size(), nullptr);
}

LiveTotals::~LiveTotals() = default;

void LiveTotals::attach(forms::Form& w) {
    const char* table = "a live-total rule";
    for (size_t i = 0; i < names_.size(); ++i) ctl_[i] = w.namedControl(names_[i], table);
    for (const CFamily& f : compiled_)
        for (int combo : f.combo)
            if (combo >= 0) w.namedControl<forms::ComboBox>(names_[combo], table);
    for (size_t f = 0; f < compiled_.size(); ++f)
        for (size_t s = 0; s < compiled_[f].box.size(); ++s)
            if (forms::Control* c = ctl_[compiled_[f].box[s]])
                c->on(QStringLiteral("Change"), std::function<void()>([this, f, s] { run(int(f), int(s)); }));
}

using forms::setTextOf;
using forms::textOf;

void LiveTotals::run(int family, int source) {
    if (held()) return;
    const CFamily& f = compiled_[family];
    forms::Control* self = ctl_[f.box[source]];
    if (!self) return;
    auto sum = [this](const std::vector<int>& boxes) {
        double s = 0;
        for (int i : boxes) s += vb::Val(textOf(ctl_[i]));
        return s;
    };
    for (const Step& st : f.steps) {
        forms::Control* target = st.target >= 0 ? ctl_[st.target] : nullptr;
        switch (st.kind) {
        case Action::Write: {
            if (!target) break;
            const double v = sum(st.plus) - sum(st.minus);
            if (!std::isfinite(v)) {
                // Beyond the range of a double: leave the box as it was, and maybe the rest of the reaction.
                if (overflow_ == Overflow::StopAndRaise) {
                    if (overflowScopes == 0) throw vb::Error(vb::ErrOverflow, QStringLiteral("Overflow"));
                    overflowed = true;
                    return;
                }
                break;
            }
            setTextOf(target, vb::numberText(v));
            break;
        }
        case Action::ZeroReset:
            if (textOf(self) == QLatin1String("0.00")) {
                if (f.account[source] >= 0) setTextOf(ctl_[f.account[source]], QStringLiteral("0"));
                if (f.combo[source] >= 0)
                    if (auto* c = qobject_cast<forms::ComboBox*>(ctl_[f.combo[source]])) c->setListIndex(0);
            }
            break;
        case Action::Mirror:
            if (target) setTextOf(target, textOf(self));
            break;
        case Action::RoundSelf: {
            double v = 0;
            // A typed text that is not a number stays as typed.
            try {
                if (vb::tryCDbl(textOf(self), &v) && std::isfinite(v))
                    setTextOf(self, vb::numberText(vb::Round2(v)));
            } catch (const vb::Error&) {
            }
            break;
        }
        }
    }
}

}  // namespace figures
