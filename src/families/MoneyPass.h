#pragma once
// The money formatting pass as data: a plan is a list of steps over named boxes of a window, each either
//   Round  the box's text <- general number text of the two-decimal rounding of its text (strict conversion)
//   Fixed  the box's text <- fixed two-decimal text of its text with the step's pattern
// and a failure policy for a box that does not hold a number. Each write raises the box's Change, so the
// live totals react to every step as it is taken.
//
//   records::runMoneyPass(*forms::form<frmMain>(), records::mainWindowPass());   // the main window's pass
//   records::runMoneyPass(*forms::form<frmMain>(), records::gridPass());         // the record grid's copy
//   records::runMoneyPass(viewer, records::historyViewerPass());                  // the history viewer's
//   records::runMoneyPass(viewer, records::historyGridPass());                    // the history grid's copy
// A window with other boxes or another order builds its own PassPlan (moneyBoxes() gives the table the
// two plans are built from).

#include <QString>
#include <vector>

namespace forms { class Form; }

namespace records {

struct PassStep {
    enum Op { Round, Fixed };
    Op op;
    QString box;
    QString pattern = {};  // Fixed only
};

enum class PassFailure {
    RestoreAndReport,  // put every box of the window back as it was, say which box and why (not a number,
                       // or too large to read back: a figure whose 15 digits round past the largest number)
    Stop,              // end the pass at that box; earlier steps stay, later ones are not taken
};

struct PassPlan {
    std::vector<PassStep> steps;
    PassFailure onFailure;
    // An empty box (a column without a value on the record screens) is passed over and stays empty;
    // otherwise it fails like any text that is not a number.
    bool passOverEmpty = false;
};

// The 34 money boxes of the record screens in first-phase order, with each box's second-phase pattern.
struct MoneyBox {
    const char* box;
    const char* pattern;
};
const std::vector<MoneyBox>& moneyBoxes();

// The main window's pass: first phase (Round, 34 boxes), second phase (Fixed, 33 boxes: without txtDedu2,
// txtFAmount last), then Round of txtDedu2. Passes over empty boxes; restores and reports on failure.
const PassPlan& mainWindowPass();
// The history viewer's pass: the main window's without its last step, then Fixed of txtDedu2 with
// "#########0.00", so every box that holds a number ends with two decimals. Passes over empty boxes;
// restores and reports on failure.
const PassPlan& historyViewerPass();
// The record grid's copy: Round of the first 33, Fixed of txtBS, Round of txtDedu2, Fixed of the other 32,
// Fixed of txtDedu2 with "#########0.00". Stops on failure.
const PassPlan& gridPass();

// The history grid's copy: Round of the 34 boxes with txtDedu2 30th, then Fixed of the same with txtFAmount
// moved last (txtDedu2 29th, "#########0.00"). Stops on failure.
const PassPlan& historyGridPass();

// Runs the plan on w's boxes. True when every step was taken. A box the plan names and w lacks throws
// std::logic_error naming both, before the first step.
bool runMoneyPass(forms::Form& w, const PassPlan& plan);
// The same check alone, for a window's load: every box of the plan is a text box of w.
void checkMoneyPass(const forms::Form& w, const PassPlan& plan);

}  // namespace records
