#include "platform/forms/Buttons.h"

#include "platform/forms/Form.h"
#include "platform/vb/Value.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

// ---- CommandButton ----

CommandButton::CommandButton(QWidget* parent) : Control(parent), button_(new QPushButton(this)) {
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setAutoDefault(false);
    setInner(button_);
    connect(button_, &QPushButton::clicked, this, [this] { userClick(); });
}
QWidget* CommandButton::inputWidget() { return button_; }
QString CommandButton::Caption() const { return button_->text(); }
void CommandButton::setCaption(const QString& c) { button_->setText(c); }
bool CommandButton::setPicture(const QString& path) {
    QPixmap p;
    if (!p.load(path)) return false;
    setPicture(p);
    return true;
}
void CommandButton::setPicture(const QPixmap& p) {
    picture_ = p;
    button_->setIcon(QIcon(p));
    fitIcon();
}
void CommandButton::fitIcon() {
    if (!picture_.isNull())
        button_->setIconSize(picture_.size().boundedTo(QSize(std::max(1, width() - 6), std::max(1, height() - 6))));
}
void CommandButton::resizeEvent(QResizeEvent* e) {
    Control::resizeEvent(e);
    fitIcon();
}
void CommandButton::setDefault(bool d) {
    if (default_ == d) return;
    default_ = d;
    if (Form* f = parentForm()) f->buttonDefaultChanged(this);
}
void CommandButton::setCancel(bool c) {
    if (cancel_ == c) return;
    cancel_ = c;
    if (Form* f = parentForm()) f->buttonCancelChanged(this);
}
void CommandButton::setValue(bool v) {
    if (v) fire("Click");
}
bool CommandButton::userClick() {
    Form* f = parentForm();
    if (!f || !isVisibleTo(f) || !isEnabledTo(f)) return false;
    SetFocus();
    fire("Click");
    return true;
}
bool CommandButton::defaultKey(QKeyEvent*, int keyAscii) {
    if (keyAscii != 13 && keyAscii != 32) return false;
    // A button the clerk cannot see or use presses nothing; the focus leaves it.
    Form* f = parentForm();
    if (!f || !f->canUse(this)) {
        if (f) f->keepFocusUsable();
        return true;
    }
    if (keyAscii == 13) userClick();
    return keyAscii == 13;  // Space: the button presses itself on the release
}

// ---- CheckBox ----

CheckBox::CheckBox(QWidget* parent) : Control(parent), box_(new QCheckBox(this)) {
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setTristate(false);
    setInner(box_);
    connect(box_, &QCheckBox::clicked, this, [this] { userClick(); });
}
QWidget* CheckBox::inputWidget() { return box_; }
QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& c) { box_->setText(c); }
void CheckBox::setValue(int v) {
    if (v < 0 || v > 2) throw vb::Error(380, QStringLiteral("Invalid property value"));
    {
        QSignalBlocker b(box_);
        box_->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    if (v == value_) return;
    value_ = v;
    fire("Click");
}
bool CheckBox::userClick() {
    Form* f = parentForm();
    if (!f || !isVisibleTo(f) || !isEnabledTo(f)) return false;
    SetFocus();
    setValue(value_ == 1 ? 0 : 1);
    return true;
}
bool CheckBox::defaultKey(QKeyEvent*, int) { return false; }

// ---- OptionButton ----

OptionButton::OptionButton(QWidget* parent) : Control(parent), radio_(new QRadioButton(this)) {
    radio_->setAutoExclusive(false);
    radio_->setFocusPolicy(Qt::StrongFocus);
    setInner(radio_);
    connect(radio_, &QRadioButton::clicked, this, [this] { userClick(); });
}
QWidget* OptionButton::inputWidget() { return radio_; }
QString OptionButton::Caption() const { return radio_->text(); }
void OptionButton::setCaption(const QString& c) { radio_->setText(c); }
void OptionButton::setValue(bool v) {
    {
        QSignalBlocker b(radio_);
        radio_->setChecked(v);
    }
    if (v == value_) return;
    value_ = v;
    if (!v) return;
    for (QObject* o : parentWidget()->children())
        if (auto* other = qobject_cast<OptionButton*>(o); other && other != this && other->value_) {
            other->value_ = false;
            QSignalBlocker b(other->radio_);
            other->radio_->setChecked(false);
        }
    fire("Click");
}
bool OptionButton::userClick() {
    Form* f = parentForm();
    if (!f || !isVisibleTo(f) || !isEnabledTo(f)) {
        QSignalBlocker b(radio_);
        radio_->setChecked(value_);
        return false;
    }
    SetFocus();
    if (value_) {
        QSignalBlocker b(radio_);
        radio_->setChecked(true);
        fire("Click");
    } else {
        setValue(true);
    }
    return true;
}

}  // namespace forms
