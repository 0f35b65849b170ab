#include "platform/forms/MsgBox.h"

#include "platform/forms/Form.h"
#include "platform/sys/Files.h"
#include "platform/sys/ProgramFolder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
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

// The answer a button gives.
constexpr const char* kAnswer = "vbAnswer";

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

int titleBarWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(title);
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // A window manager's title font may run a quarter wider; the icon and three buttons are each about
    // as wide as the bar is high, with half a bar's margin at each end.
    int width = text + text / 4 + 5 * bar;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    return width;
}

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
    Form* owner = activeForm();
    const auto box = msgBoxDialog(call, owner && owner->isVisible() ? owner : nullptr);
    box->exec();
    const QAbstractButton* clicked = box->clickedButton();
    return clicked ? clicked->property(kAnswer).toInt() : safeAnswer(style);
}

bool replaceAsked(const QString& path, const QString& title) {
    return !sys::fileExists(path) ||
           MsgBox(QStringLiteral("The file %1 already exists.\nDo you want to replace it?").arg(path),
                  vbYesNo + vbExclamation, title) == vbYes;
}

std::unique_ptr<QMessageBox> msgBoxDialog(const MsgBoxCall& call, QWidget* parent) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (call.icon()) {
    case vbCritical: icon = QMessageBox::Critical; break;
    case vbQuestion: icon = QMessageBox::Question; break;
    case vbExclamation: icon = QMessageBox::Warning; break;
    case vbInformation: icon = QMessageBox::Information; break;
    default: break;
    }
    auto box = std::make_unique<QMessageBox>(icon, call.title, call.text, QMessageBox::NoButton, parent);
    const ButtonSet set = buttonsOf(call.style);
    QList<QAbstractButton*> made;
    for (const auto& b : set.buttons) {
        made << box->addButton(b.first);
        made.back()->setProperty(kAnswer, b.second);
    }
    const int def = call.defaultButton() >> 8;
    if (def < made.size()) box->setDefaultButton(static_cast<QPushButton*>(made[def]));
    const int esc = safeAnswer(call.style);
    for (int i = 0; i < set.buttons.size(); ++i)
        if (set.buttons[i].second == esc && call.buttons() != vbYesNo) box->setEscapeButton(made[i]);
    // The box sizes itself to its layout when shown: a row as wide as the title bar needs keeps the
    // title whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(call.title), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

}  // namespace forms
