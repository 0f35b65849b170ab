#pragma once
// Message boxes: one function, returning the button pressed. Tests replace the dialog with a responder.

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace forms {

enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// What a box showed.
struct MsgBoxCall {
    QString text;
    int style = 0;
    QString title;  // the title shown: the application title ("Tarvo") when none was given
    int buttons() const { return style & 7; }      // vbOKOnly, vbYesNo ...
    int icon() const { return style & 0x70; }      // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
    int defaultButton() const { return style & 0x300; }  // vbDefaultButton1, 2 or 3
};

// Shows a modal box: text, style (buttons + icon + default button), title (empty: the application title).
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// Asks before a step replaces the file at path: true when nothing is there or the user answers Yes.
bool replaceAsked(const QString& path, const QString& title);

// The dialog MsgBox runs when no responder answers: the buttons of the style (each button's "vbAnswer"
// property holds its answer), its default and Esc buttons, its icon, and a width that keeps the title
// whole in the title bar.
std::unique_ptr<QMessageBox> msgBoxDialog(const MsgBoxCall& call, QWidget* parent = nullptr);
// The width a title bar needs to show the title whole: the text, the window's icon and buttons.
int titleBarWidth(const QString& title);

// Replaces the dialog (tests). An empty responder restores the dialog.
using MsgBoxResponder = std::function<int(const MsgBoxCall&)>;
void setMsgBoxResponder(MsgBoxResponder responder);

// The answer Esc would give to a box of this style (OK for OK-only, No for Yes/No, Cancel where offered).
int safeAnswer(int style);

}  // namespace forms
