// Key codes of Qt key events, the user's keys simulated, SendKeys and DoEvents.
#include "platform/forms/Keys.h"

#include "platform/forms/Form.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>

namespace forms {

int vbKeyOf(const QKeyEvent* e) {
    const int k = e->key();
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    return 0;
}

int keyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: case Qt::Key_Tab: case Qt::Key_Backtab: return 0;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const int c = t.at(0).unicode();
    if (c == 127) return 0;
    return (c >= 32 || (c >= 1 && c <= 26)) ? c : 0;
}

bool isPaste(const QKeyEvent* e) { return e->matches(QKeySequence::Paste); }

int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}

void DoEvents() { QCoreApplication::processEvents(); }

void simulateKey(Control* c, int vbKey, int shift) {
    if (!c) return;
    Qt::KeyboardModifiers mods;
    if (shift & vbShiftMask) mods |= Qt::ShiftModifier;
    if (shift & vbCtrlMask) mods |= Qt::ControlModifier;
    if (shift & vbAltMask) mods |= Qt::AltModifier;
    int key = 0;
    QString text;
    switch (vbKey) {
    case vbKeyReturn: key = Qt::Key_Return; text = QStringLiteral("\r"); break;
    case vbKeyEscape: key = Qt::Key_Escape; text = QString(QChar(27)); break;
    case vbKeyTab: key = (shift & vbShiftMask) ? Qt::Key_Backtab : Qt::Key_Tab; text = QStringLiteral("\t"); break;
    case vbKeyBack: key = Qt::Key_Backspace; text = QString(QChar(8)); break;
    case vbKeyDelete: key = Qt::Key_Delete; break;
    case vbKeyInsert: key = Qt::Key_Insert; break;
    case vbKeyHome: key = Qt::Key_Home; break;
    case vbKeyEnd: key = Qt::Key_End; break;
    case vbKeyLeft: key = Qt::Key_Left; break;
    case vbKeyUp: key = Qt::Key_Up; break;
    case vbKeyRight: key = Qt::Key_Right; break;
    case vbKeyDown: key = Qt::Key_Down; break;
    case vbKeyPageUp: key = Qt::Key_PageUp; break;
    case vbKeyPageDown: key = Qt::Key_PageDown; break;
    case vbKeySpace: key = Qt::Key_Space; text = QStringLiteral(" "); break;
    default:
        if (vbKey >= vbKeyF1 && vbKey < vbKeyF1 + 12) key = Qt::Key_F1 + (vbKey - vbKeyF1);
        else if (vbKey >= 'A' && vbKey <= 'Z') {
            key = vbKey;
            text = (shift & vbShiftMask) ? QString(QChar(vbKey)) : QString(QChar(vbKey)).toLower();
            if (shift & vbCtrlMask) text = QString(QChar(vbKey - 'A' + 1));
        } else if (vbKey >= '0' && vbKey <= '9') {
            key = vbKey;
            text = QString(QChar(vbKey));
        } else key = vbKey;
    }
    Form* f = c->parentForm();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(c->inputWidget(), &press);
    Control* after = (f && f->isLoaded() && f->ActiveControl()) ? f->ActiveControl() : c;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(after->inputWidget(), &release);
}

void simulateChar(Control* c, QChar ch) {
    if (!c) return;
    int key = ch.toUpper().unicode();
    Qt::KeyboardModifiers mods;
    if (ch.isLetter() && ch.isUpper()) mods |= Qt::ShiftModifier;
    if (ch == QLatin1Char(' ')) key = Qt::Key_Space;
    Form* f = c->parentForm();
    QKeyEvent press(QEvent::KeyPress, key, mods, QString(ch));
    QCoreApplication::sendEvent(c->inputWidget(), &press);
    Control* after = (f && f->isLoaded() && f->ActiveControl()) ? f->ActiveControl() : c;
    QKeyEvent release(QEvent::KeyRelease, key, mods, QString(ch));
    QCoreApplication::sendEvent(after->inputWidget(), &release);
}

void SendKeys(const QString& keys) {
    static const QHash<QString, int> named = {
        {"HOME", vbKeyHome}, {"END", vbKeyEnd}, {"TAB", vbKeyTab}, {"ENTER", vbKeyReturn}, {"UP", vbKeyUp},
        {"DOWN", vbKeyDown}, {"LEFT", vbKeyLeft}, {"RIGHT", vbKeyRight}, {"BS", vbKeyBack},
        {"BACKSPACE", vbKeyBack}, {"DEL", vbKeyDelete}, {"DELETE", vbKeyDelete}, {"ESC", vbKeyEscape},
        {"ESCAPE", vbKeyEscape}, {"PGUP", vbKeyPageUp}, {"PGDN", vbKeyPageDown}, {"INSERT", vbKeyInsert},
        {"F4", vbKeyF4},
    };
    int shift = 0;
    for (int i = 0; i < keys.size(); ++i) {
        Form* f = activeForm();
        Control* target = f ? f->ActiveControl() : nullptr;
        const QChar ch = keys.at(i);
        if (ch == QLatin1Char('+')) { shift |= vbShiftMask; continue; }
        if (ch == QLatin1Char('^')) { shift |= vbCtrlMask; continue; }
        if (ch == QLatin1Char('%')) { shift |= vbAltMask; continue; }
        int key = -1;
        QChar literal;
        if (ch == QLatin1Char('~')) key = vbKeyReturn;
        else if (ch == QLatin1Char('{')) {
            const int close = keys.indexOf(QLatin1Char('}'), i + 2);
            if (close < 0) return;
            const QString name = keys.mid(i + 1, close - i - 1);
            i = close;
            if (name.size() == 1) literal = name.at(0);
            else key = named.value(name.toUpper(), -1);
        } else literal = ch;
        if (target) {
            if (key > 0) simulateKey(target, key, shift);
            else if (!literal.isNull() && shift == 0) simulateChar(target, literal);
            else if (!literal.isNull()) simulateKey(target, literal.toUpper().unicode(), shift);
        }
        shift = 0;
    }
}

}  // namespace forms
