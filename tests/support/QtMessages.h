#pragma once
// Tests fail on any Qt warning: a warning is something the program did not mean (a picture that is not
// there, a connection to a signal that does not exist). The headless platform's own notes (no raise, no
// size hints, no keyboard grab, no XDG_RUNTIME_DIR) are not the program's and pass without a word.
// A test that provokes a warning on purpose says so for a scope:
//   ExpectQtWarning unwritable("QPainter::begin(): Returned false");
//   painter.begin(&unusablePrinter);   // fails, and Qt warns
#include <QString>

// Installed by the test programs' main before the first test.
void failTestsOnQtWarnings();

class ExpectQtWarning {
public:
    explicit ExpectQtWarning(QString startOfMessage);
    ~ExpectQtWarning();
    ExpectQtWarning(const ExpectQtWarning&) = delete;
    ExpectQtWarning& operator=(const ExpectQtWarning&) = delete;

    // How many warnings it took so far.
    int seen() const;

private:
    friend struct QtMessageCheck;
    QString start_;
    int seen_ = 0;
};
