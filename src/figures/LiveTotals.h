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
// Use on a window: keep a LiveTotals built from its rules and call attach(window) from a WIRING of the
// window (at every load). The main window's rules are mainWindowRules(), the history viewer's
// historyViewerRules(); another window builds its own Rules and attaches them the same way.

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
// The history viewer's reactions on boxes of the same names: the same formulas, the earnings' writes in
// each box's own order (txtPriAll and txtOthAll take the net pay from txtTotal's text), no zero-loan reset
// and no rounding of the net pay. Use with Overflow::StopAndRaise.
const Rules& historyViewerRules();

// What a Write does with a result beyond the range of a double:
//   SkipBox       leave that box as it was and go on with the reaction
//   StopAndRaise  leave it and every later step of the reaction, and throw error 6 "Overflow" (the
//                 window runtime shows it as a run-time error and the writer goes on)
enum class Overflow { SkipBox, StopAndRaise };

class LiveTotals {
public:
    explicit LiveTotals(Rules rules, Overflow overflow = Overflow::SkipBox);
    ~LiveTotals();

    // Resolves the box names on w's current controls and connects each source box's Change. A name the
    // window lacks, or a ZeroReset combo that is no combo box, throws std::logic_error naming the window
    // and the box; attach runs at every load, so the first load finds a misspelt rule.
    void attach(forms::Form& w);

    // While a Hold lives, no reaction of any LiveTotals runs (used to put boxes back as they were).
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    static bool held();

    // While a OneOverflowMessage lives (a move, a load, a pick), an overflow under StopAndRaise stops its
    // reaction without raising; when the outermost one ends, a single "Run-time error '6'" says so, however
    // many boxes overflowed.
    class OneOverflowMessage {
    public:
        OneOverflowMessage();
        ~OneOverflowMessage();
        OneOverflowMessage(const OneOverflowMessage&) = delete;
        OneOverflowMessage& operator=(const OneOverflowMessage&) = delete;
    };

private:
    void run(int family, int source);
    Rules rules_;
    Overflow overflow_;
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
