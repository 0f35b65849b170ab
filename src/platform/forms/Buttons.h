#pragma once
// Buttons: command button, check box, option button.

#include "platform/forms/Control.h"

#include <QPixmap>

class QPushButton;
class QCheckBox;
class QRadioButton;

namespace forms {

// Command button. Default: Enter anywhere in its window but on another command button presses it;
// Cancel: Esc presses it. Enter or Space on a focused button presses it while the clerk can see and use
// it (Form::canUse). Events: Click, GotFocus,
// LostFocus, KeyPress, KeyDown, KeyUp, MouseMove.
class CommandButton : public Control {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);
    QString Caption() const;
    void setCaption(const QString& c);
    bool setPicture(const QString& path);  // resource (":/...") or file; false when unreadable
    void setPicture(const QPixmap& p);
    bool Default() const { return default_; }
    void setDefault(bool d);  // one default button per window
    bool Cancel() const { return cancel_; }
    void setCancel(bool c);   // one cancel button per window
    void setValue(bool v);    // true raises Click, as the program's "Value = True" does
    // What a user's click does: focus to the button, then Click. Refused (returns false) when the button
    // is disabled or hidden.
    bool userClick();

    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

protected:
    bool defaultKey(QKeyEvent* e, int keyAscii) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void fitIcon();
    QPushButton* button_;
    QPixmap picture_;
    bool default_ = false, cancel_ = false;
};

// Check box: Value 0 unticked, 1 ticked, 2 grey. A Value change by code or user raises Click.
class CheckBox : public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);
    QString Caption() const;
    void setCaption(const QString& c);
    int Value() const { return value_; }
    void setValue(int v);
    bool userClick();

    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

protected:
    bool defaultKey(QKeyEvent* e, int keyAscii) override;

private:
    QCheckBox* box_;
    int value_ = 0;
};

// Option button. Options with the same container form a group: Value = true clears the others and raises
// Click; code may set Value = false and leave the group with nothing selected.
class OptionButton : public Control {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);
    QString Caption() const;
    void setCaption(const QString& c);
    bool Value() const { return value_; }
    void setValue(bool v);
    bool userClick();

    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

private:
    QRadioButton* radio_;
    bool value_ = false;
};

}  // namespace forms
