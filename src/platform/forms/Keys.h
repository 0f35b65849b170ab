#pragma once
// Keys: the key codes a Qt key event gives the handlers, the user's keys simulated, SendKeys and DoEvents.

#include <QChar>
#include <QString>
#include <Qt>

class QKeyEvent;

namespace forms {

class Control;

// The key code (vbKeyReturn, vbKeyA ...) of a key event; 0 for keys without one.
int vbKeyOf(const QKeyEvent* e);
// The character code KeyPress gets for a key event; 0 when the key types nothing.
int keyAsciiOf(const QKeyEvent* e);
// Whether a key event is the paste shortcut.
bool isPaste(const QKeyEvent* e);
// The shift mask (vbShiftMask, vbCtrlMask, vbAltMask) of keyboard modifiers.
int shiftOf(Qt::KeyboardModifiers m);

// Lets pending events run once.
void DoEvents();
// Sends keys to the focused control of the active window, synchronously: "{HOME}", "+{END}", "{END}",
// "{TAB}", "{ENTER}" or "~", "{UP}", "{DOWN}", "{LEFT}", "{RIGHT}", "{BS}", "{DEL}", "{ESC}", plain characters;
// "+" holds Shift, "^" Ctrl, "%" Alt for the next key.
void SendKeys(const QString& keys);

// A user's key on a control, through the same path as a real key: press on c, release on the control that
// has the focus afterwards. vbKey is a key code (vbKeyReturn, vbKeyA ...), shift a mask.
void simulateKey(Control* c, int vbKey, int shift = 0);
// A typed character (letters, digits, punctuation, blank) on c.
void simulateChar(Control* c, QChar ch);

}  // namespace forms
