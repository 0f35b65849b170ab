#include "support/WindowTest.h"

#include "history/HeldBackup.h"

#include "platform/sys/Clock.h"
#include "platform/sys/FileDialog.h"
#include "platform/sys/Settings.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {
QString describe(const forms::MsgBoxCall& c) {
    return QStringLiteral("\"%1\" (style %2, title \"%3\")").arg(c.text).arg(c.style).arg(c.title);
}
}  // namespace

void WindowTest::SetUp() {
    forms::resetProgram();
    forms::setQuitOnEnd(false);
    forms::setManualTimers(true);
    forms::setMsgBoxResponder([this](const forms::MsgBoxCall& c) { return answerBox(c); });
    sys::setFixedNow(QDateTime(QDate(2012, 6, 15), QTime(10, 30, 0)));
    sys::printer().setRecording(true);
    sys::printer().clearJobs();
    sys::printer().resetRecording();
    sys::printer().setOrientation(sys::Printer::Portrait);
    history::setHeldBackupPath(QString());
    settingsDir_ = std::make_unique<QTemporaryDir>();
    sys::setSettingsFile(settingsDir_->filePath(QStringLiteral("settings.ini")));
    sys::setFileDialogResponder([this](const sys::FileDialogCall& c) {
        dialogFilters_ << c.filter;
        if (fileAnswers_.isEmpty()) {
            ADD_FAILURE() << "open-file dialog shown without an answer; filter " << c.filter.toStdString();
            return QString();
        }
        return fileAnswers_.takeFirst();
    });
}

void WindowTest::TearDown() {
    forms::resetProgram();
    verifyMsgBoxes();
    if (!fileAnswers_.isEmpty()) ADD_FAILURE() << fileAnswers_.size() << " file dialog answer(s) not used";
    forms::setMsgBoxResponder({});
    sys::setFileDialogResponder({});
    sys::setFixedNow(QDateTime());
    sys::setSettingsFile(QString());
    settingsDir_.reset();
}

int WindowTest::answerBox(const forms::MsgBoxCall& call) {
    shown_ << call;
    if (expected_.isEmpty()) {
        ADD_FAILURE() << "unexpected message box " << describe(call).toStdString();
        return forms::safeAnswer(call.style);
    }
    const Expected& e = expected_.first();
    const bool textOk = e.fragment ? call.text.contains(e.text) : call.text == e.text;
    const bool styleOk = e.style < 0 || (call.style & 0x7f) == (e.style & 0x7f);
    const bool titleOk = e.title.isNull() || call.title == (e.title.isEmpty() ? QStringLiteral("Tarvo") : e.title);
    if (!textOk || !styleOk || !titleOk) {
        ADD_FAILURE() << "message box " << describe(call).toStdString() << " where \"" << e.text.toStdString()
                      << "\" (style " << e.style << ", title \"" << e.title.toStdString() << "\") was expected";
        return forms::safeAnswer(call.style);
    }
    return expected_.takeFirst().answer;
}

void WindowTest::expectMsgBox(const QString& text, int answer) { expected_ << Expected{text, -1, QString(), false, answer}; }

void WindowTest::expectMsgBox(const QString& text, int style, const QString& title, int answer) {
    expected_ << Expected{text, style, title.isNull() ? QStringLiteral("") : title, false, answer};
}

void WindowTest::expectMsgBoxContaining(const QString& fragment, int answer) {
    expected_ << Expected{fragment, -1, QString(), true, answer};
}

const QList<forms::MsgBoxCall>& WindowTest::msgBoxes() const { return shown_; }

QStringList WindowTest::msgBoxTexts() const {
    QStringList out;
    for (const auto& c : shown_) out << c.text;
    return out;
}

void WindowTest::verifyMsgBoxes() {
    for (const Expected& e : expected_) ADD_FAILURE() << "expected message box not shown: \"" << e.text.toStdString() << "\"";
    expected_.clear();
}

void WindowTest::setNow(const QDateTime& moment) { sys::setFixedNow(moment); }
QString WindowTest::settingsFile() const { return settingsDir_->filePath(QStringLiteral("settings.ini")); }
void WindowTest::answerFileDialog(const QString& path) { fileAnswers_ << path; }
const QList<QString>& WindowTest::fileDialogFilters() const { return dialogFilters_; }

namespace {
bool focusForInput(forms::Control* ctl) {
    if (!ctl) {
        ADD_FAILURE() << "no control";
        return false;
    }
    forms::Form* f = ctl->parentForm();
    if (f && f->ActiveControl() == ctl) return true;
    if (!ctl->SetFocus()) {
        ADD_FAILURE() << "control " << ctl->Name().toStdString() << " cannot take the focus (hidden or disabled)";
        return false;
    }
    return true;
}
forms::Control* focusedOr(forms::Control* ctl) {
    forms::Form* f = ctl->parentForm();
    return f && f->isLoaded() && f->ActiveControl() ? f->ActiveControl() : ctl;
}
}  // namespace

void WindowTest::type(forms::Control* ctl, const QString& text) {
    if (!focusForInput(ctl)) return;
    for (QChar ch : text) forms::simulateChar(focusedOr(ctl), ch);
}

void WindowTest::pressKey(forms::Control* ctl, int vbKey, int shift) {
    if (!focusForInput(ctl)) return;
    forms::simulateKey(ctl, vbKey, shift);
}

void WindowTest::pressKey(int vbKey, int shift) {
    forms::Form* f = forms::activeForm();
    if (!f || !f->ActiveControl()) {
        ADD_FAILURE() << "no focused control in an active window";
        return;
    }
    forms::simulateKey(f->ActiveControl(), vbKey, shift);
}

void WindowTest::click(forms::Control* ctl) {
    if (!ctl) {
        ADD_FAILURE() << "click on no control";
        return;
    }
    bool done = false;
    if (auto* b = qobject_cast<forms::CommandButton*>(ctl)) done = b->userClick();
    else if (auto* c = qobject_cast<forms::CheckBox*>(ctl)) done = c->userClick();
    else if (auto* o = qobject_cast<forms::OptionButton*>(ctl)) done = o->userClick();
    else {
        forms::Form* f = ctl->parentForm();
        done = f && ctl->isVisibleTo(f) && ctl->isEnabledTo(f);
        if (done) ctl->fire(QStringLiteral("Click"));
    }
    if (!done) ADD_FAILURE() << "cannot click " << ctl->Name().toStdString() << ": disabled or hidden";
}

void WindowTest::pick(forms::ComboBox* combo, int index) {
    if (!focusForInput(combo)) return;
    if (index < 0 || index >= combo->ListCount()) {
        ADD_FAILURE() << "no entry " << index << " in " << combo->Name().toStdString();
        return;
    }
    combo->userPick(index);
}

void WindowTest::dblClickRow(forms::Grid* grid, int row) {
    if (!grid || row < 0 || row >= grid->RowCount()) {
        ADD_FAILURE() << "no row " << row << " in the grid";
        return;
    }
    grid->userDblClickRow(row);
}

void WindowTest::tick(forms::Timer* timer, int n) {
    for (int i = 0; i < n; ++i) timer->Tick();
}

void WindowTest::closeWindow(forms::Form* f) {
    QCloseEvent e;
    QCoreApplication::sendEvent(f, &e);
}

#ifdef TARVO_HAS_TEMP_PROGRAM
void ProgramTest::SetUp() {
    program = std::make_unique<TempProgram>();
    WindowTest::SetUp();
}

void ProgramTest::TearDown() {
    WindowTest::TearDown();
    program.reset();
}
#endif
