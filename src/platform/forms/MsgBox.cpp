#include "platform/forms/MsgBox.h"

#include "platform/forms/Form.h"
#include "platform/sys/ProgramFolder.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace forms {

namespace {
MsgBoxResponder& responder() {
    static MsgBoxResponder r;
    return r;
}

struct ButtonSet {
    QList<QPair<QMessageBox::StandardButton, int>> buttons;
};

ButtonSet buttonsOf(int style) {
    switch (style & 7) {
    case vbOKCancel: return {{{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}};
    case vbAbortRetryIgnore:
        return {{{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}}};
    case vbYesNoCancel:
        return {{{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}};
    case vbYesNo: return {{{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}};
    case vbRetryCancel: return {{{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}};
    default: return {{{QMessageBox::Ok, vbOK}}};
    }
}
}  // namespace

void setMsgBoxResponder(MsgBoxResponder r) { responder() = std::move(r); }

int safeAnswer(int style) {
    switch (style & 7) {
    case vbOKOnly: return vbOK;
    case vbYesNo: return vbNo;
    case vbAbortRetryIgnore: return vbAbort;
    default: return vbCancel;
    }
}

int MsgBox(const QString& text, int style, const QString& title) {
    const MsgBoxCall call{text, style, title.isEmpty() ? sys::appTitle() : title};
    if (responder()) return responder()(call);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "MsgBox without a responder: %s\n", qPrintable(text));
        return safeAnswer(style);
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (call.icon()) {
    case vbCritical: icon = QMessageBox::Critical; break;
    case vbQuestion: icon = QMessageBox::Question; break;
    case vbExclamation: icon = QMessageBox::Warning; break;
    case vbInformation: icon = QMessageBox::Information; break;
    default: break;
    }
    Form* owner = activeForm();
    QMessageBox box(icon, call.title, text, QMessageBox::NoButton, owner && owner->isVisible() ? owner : nullptr);
    const ButtonSet set = buttonsOf(style);
    QList<QAbstractButton*> made;
    for (const auto& b : set.buttons) made << box.addButton(b.first);
    const int def = (style >> 8) & 3;
    if (def < made.size()) box.setDefaultButton(static_cast<QPushButton*>(made[def]));
    const int esc = safeAnswer(style);
    for (int i = 0; i < set.buttons.size(); ++i)
        if (set.buttons[i].second == esc && ((style & 7) != vbYesNo)) box.setEscapeButton(made[i]);
    box.exec();
    for (int i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return set.buttons[i].second;
    return esc;
}

}  // namespace forms
