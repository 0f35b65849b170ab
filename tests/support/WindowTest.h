#pragma once
// Base fixture for tests that drive windows: a fresh window registry per test, scripted message boxes,
// a fixed clock, a temporary settings store, an answered file dialog, a recording printer, manual timers,
// and the user's keys and clicks. ProgramTest adds a temporary program folder with the delivered database.
//
//   class LoginTest : public ProgramTest {};
//   TEST_F(LoginTest, EmptyPasswordRefused) {
//       auto* w = forms::form<frmLogin>();
//       w->Show();
//       expectMsgBox("Please enter password.", forms::vbInformation, "Password missing");
//       pressKey(w->txt_pass, forms::vbKeyReturn);      // Enter presses the default button
//       EXPECT_EQ(w->ActiveControl(), w->txt_pass);
//   }

#include "platform/forms/Form.h"
#include "platform/sys/Printer.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#if __has_include("support/TempProgram.h")
#include "support/TempProgram.h"
#define TARVO_HAS_TEMP_PROGRAM 1
#endif

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
namespace sys {
inline void PrintTo(PrintResult r, std::ostream* os) {
    *os << (r == PrintResult::Printed ? "Printed" : r == PrintResult::Cancelled ? "Cancelled" : "Failed");
}
}  // namespace sys

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // ---- Message boxes ----
    // The next box must show exactly this text (any style and title); it is answered with answer.
    void expectMsgBox(const QString& text, int answer = forms::vbOK);
    // The next box must show exactly this text, style (buttons + icon) and title ("" = the application
    // title, "Tarvo").
    void expectMsgBox(const QString& text, int style, const QString& title, int answer = forms::vbOK);
    // The next box's text must contain fragment.
    void expectMsgBoxContaining(const QString& fragment, int answer = forms::vbOK);
    // Every box shown so far (expected or not), in order.
    const QList<forms::MsgBoxCall>& msgBoxes() const;
    QStringList msgBoxTexts() const;
    // Fails the test for expected boxes that did not appear; forgets them.
    void verifyMsgBoxes();

    // ---- Clock, settings, file dialog ----
    void setNow(const QDateTime& moment);  // fixed; SetUp fixes 2012-06-15 10:30:00
    QString settingsFile() const;
    // The next open-file dialog answers this path ("" = Cancel). A dialog without an answer fails the test.
    void answerFileDialog(const QString& path);
    const QList<QString>& fileDialogFilters() const;  // the filter of each dialog shown
    // The printer records instead of printing (SetUp: recording, no jobs, portrait, no PDFs, no
    // failure to come; sys::printer().failNextJob and setPdfFolder change that).
    static const QList<sys::PrintJob>& printJobs() { return sys::printer().jobs(); }

    // ---- The user's input ----
    // Gives ctl the focus (as a click or Tab would) and types text key by key through the control's own
    // key handling (KeyDown, KeyPress, KeyUp, Locked, MaxLength).
    void type(forms::Control* ctl, const QString& text);
    // Presses and releases one key on ctl (which first takes the focus): forms::vbKeyReturn, vbKeyEscape,
    // vbKeyUp, vbKeyDown, vbKeyEnd, vbKeyHome, vbKeyTab, vbKeyBack, vbKeyDelete, vbKeyLeft, vbKeyRight,
    // vbKeyF4, a letter or digit code; shift is a mask of forms::vbShiftMask / vbCtrlMask / vbAltMask.
    void pressKey(forms::Control* ctl, int vbKey, int shift = 0);
    // The same on the focused control of the active window (fails when there is none).
    void pressKey(int vbKey, int shift = 0);
    // Clicks a button, check box or option as a user: fails the test when it is disabled or hidden.
    void click(forms::Control* ctl);
    // Picks entry i of a combo box's list as a user.
    void pick(forms::ComboBox* combo, int index);
    // Double-clicks row r of a grid.
    void dblClickRow(forms::Grid* grid, int row);
    // Ticks a timer n times (only while it runs).
    void tick(forms::Timer* timer, int n = 1);
    // The title-bar close of a window (Unload with the control-menu mode).
    void closeWindow(forms::Form* f);

    // Which control of its window has the focus.
    static forms::Control* focusOf(forms::Form* f) { return f->ActiveControl(); }

private:
    struct Expected {
        QString text;
        int style = -1;
        QString title;
        bool fragment = false;
        int answer = forms::vbOK;
    };
    int answerBox(const forms::MsgBoxCall& call);
    QList<Expected> expected_;
    QList<forms::MsgBoxCall> shown_;
    QList<QString> fileAnswers_;
    QList<QString> dialogFilters_;
    std::unique_ptr<QTemporaryDir> settingsDir_;
};

#ifdef TARVO_HAS_TEMP_PROGRAM
// WindowTest plus a temporary program folder with the delivered database (mdb/salary.mdb).
class ProgramTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<TempProgram> program;
};
#endif
