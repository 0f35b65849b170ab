#pragma once
// Live totals: the change reactions of a record screen's amount boxes, as data. A rule set names, for
// each family of source boxes, the actions run (in order) when one of them changes:
//   Write     target <- sum of `plus` boxes (left to right) minus sum of `minus` boxes, as general number text
//   ZeroReset when the changed box reads exactly "0.00": its account box <- "0", its bank combo <- entry 0
//   Mirror    a label's caption <- the changed box's text
//   RoundSelf the changed box <- general number text of its two-decimal rounding (a non-number is left)
// Every read takes the box's text at that moment (leading-number reading), so a box written earlier in the
// same reaction is read back as written. Writes raise the written box's own reaction, nested.
//
// Use on a window: keep a LiveTotals built from its rules and call attach(window) from the window's
// connectEvents() (at every load). The main window's rules are mainWindowRules(); another window with the
// same box names builds its own Rules (another order of writes, other self-reactions) and attaches them
// the same way.

#include <QString>
#include <QStringList>
#include <vector>

namespace forms { class Form; class Control; class TextBox; class ComboBox; class Label; }

namespace figures {

struct Action {
    enum Kind { Write, ZeroReset, Mirror, RoundSelf };
    Kind kind;
    QString target;               // Write: box written; Mirror: label
    QStringList plus, minus;      // Write: the formula
};

// A source box; account and combo are used by ZeroReset.
struct Source {
    QString box;
    QString account = {};
    QString combo = {};
};

struct Family {
    std::vector<Source> sources;
    std::vector<Action> actions;
};

using Rules = std::vector<Family>;

// Shorthands for building rules.
Action write(const QString& target, QStringList plus, QStringList minus = {});
Action zeroReset();
Action mirror(const QString& label);
Action roundSelf();

// The main window's reactions: the four input families, the net pay's own rounding, txtDedu1 -> Label89.
const Rules& mainWindowRules();

class LiveTotals {
public:
    explicit LiveTotals(Rules rules);
    ~LiveTotals();

    // Resolves the box names on w's current controls and connects each source box's Change.
    // Names that the window lacks are ignored.
    void attach(forms::Form& w);
    // Runs the reaction of a source box by name, as its Change would (no-op for an unknown name).
    void changed(const QString& box);

    // While a Hold lives, no reaction of any LiveTotals runs (used to put boxes back as they were).
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    static bool held();

private:
    void run(int family, int source);
    Rules rules_;
    std::vector<QString> names_;          // every box or label a rule names
    std::vector<forms::Control*> ctl_;    // resolved at attach
    struct Step {
        Action::Kind kind;
        int target = -1;
        std::vector<int> plus, minus;
    };
    struct CFamily {
        std::vector<int> box, account, combo;
        std::vector<Step> steps;
    };
    std::vector<CFamily> compiled_;
    int index(const QString& name);
};

}  // namespace figures
