#include "platform/forms/Lists.h"

#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"
#include "platform/vb/Value.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace forms {

// ---- ComboBox ----

ComboBox::ComboBox(QWidget* parent, int style) : Control(parent), combo_(new QComboBox(this)), style_(style) {
    combo_->setEditable(style != 2);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setFocusPolicy(Qt::StrongFocus);
    setInner(combo_);
    if (QLineEdit* le = combo_->lineEdit()) {
        combo_->setCompleter(nullptr);
        connect(le, &QLineEdit::textChanged, this, [this] { editorChanged(); });
    }
    connect(combo_, &QComboBox::activated, this, [this](int i) { userPick(i); });
}
QWidget* ComboBox::inputWidget() { return combo_; }

void ComboBox::showText(const QString& t) {
    writing_ = true;
    combo_->setCurrentIndex(listIndex_);
    if (QLineEdit* le = combo_->lineEdit()) {
        le->setText(t);
        le->setCursorPosition(0);
    }
    writing_ = false;
}

void ComboBox::editorChanged() {
    if (writing_) return;
    const QString t = combo_->lineEdit()->text();
    if (t == text_) return;
    if (locked_) {  // the list's own pick (mouse, wheel) on a locked combo: keep what it showed
        showText(text_);
        return;
    }
    text_ = t;
    listIndex_ = combo_->findText(t, Qt::MatchExactly);
    fire("Change");
}

void ComboBox::setText(const QString& t) {
    if (t == text_) return;
    const int match = combo_->findText(t, Qt::MatchExactly);
    if (style_ == 2 && match < 0) return;  // a list-only combo shows entries only
    text_ = t;
    listIndex_ = match;
    showText(t);
    fire("Change");
}

void ComboBox::AddItem(const QString& item, int index) {
    writing_ = true;
    if (index < 0 || index >= combo_->count()) combo_->addItem(item);
    else {
        combo_->insertItem(index, item);
        if (listIndex_ >= index) ++listIndex_;
    }
    combo_->setCurrentIndex(listIndex_);
    if (QLineEdit* le = combo_->lineEdit()) le->setText(text_);
    writing_ = false;
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= combo_->count()) throw vb::Error(5, QStringLiteral("Invalid procedure call or argument"));
    writing_ = true;
    combo_->removeItem(index);
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    combo_->setCurrentIndex(listIndex_);
    if (QLineEdit* le = combo_->lineEdit()) le->setText(text_);
    writing_ = false;
}

void ComboBox::Clear() {
    writing_ = true;
    combo_->clear();
    if (QLineEdit* le = combo_->lineEdit()) le->clear();
    writing_ = false;
    listIndex_ = -1;
    if (!text_.isEmpty()) {
        text_.clear();
        fire("Change");
    }
}

int ComboBox::ListCount() const { return combo_->count(); }
QString ComboBox::List(int i) const { return i >= 0 && i < combo_->count() ? combo_->itemText(i) : QString(); }
void ComboBox::setList(int i, const QString& s) {
    if (i >= 0 && i < combo_->count()) combo_->setItemText(i, s);
}

void ComboBox::setListIndex(int i) {
    if (i < -1 || i >= combo_->count()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    if (i == listIndex_) return;
    listIndex_ = i;
    text_ = i >= 0 ? combo_->itemText(i) : QString();
    showText(text_);
    fire("Click");
}

void ComboBox::userPick(int i) {
    if (locked_ || i < 0 || i >= combo_->count()) {
        showText(text_);
        return;
    }
    listIndex_ = i;
    text_ = combo_->itemText(i);
    showText(text_);
    fire("Click");
}

void ComboBox::setLocked(bool l) {
    locked_ = l;
    if (QLineEdit* le = combo_->lineEdit()) le->setReadOnly(l);
}

int ComboBox::SelStart() const {
    QLineEdit* le = combo_->lineEdit();
    if (!le) return 0;
    return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
}
int ComboBox::SelLength() const { return combo_->lineEdit() ? combo_->lineEdit()->selectionLength() : 0; }
QString ComboBox::SelText() const { return text_.mid(SelStart(), SelLength()); }
void ComboBox::setSelStart(int s) {
    if (QLineEdit* le = combo_->lineEdit()) le->setCursorPosition(std::clamp(s, 0, int(text_.size())));
}
void ComboBox::setSelLength(int n) {
    QLineEdit* le = combo_->lineEdit();
    if (!le) return;
    const int start = SelStart();
    n = std::clamp(n, 0, std::max(0, int(text_.size()) - start));  // the bounds never cross
    if (n == 0) le->setCursorPosition(start);
    else le->setSelection(start, n);
}

void ComboBox::enteredByKeyboard() {
    if (QLineEdit* le = combo_->lineEdit()) le->selectAll();
}

bool ComboBox::defaultKey(QKeyEvent* e, int keyAscii) {
    const int k = e->key();
    if ((k == Qt::Key_Up || k == Qt::Key_Down) && !(e->modifiers() & Qt::AltModifier)) {
        const int next = listIndex_ + (k == Qt::Key_Up ? -1 : 1);
        if (!locked_ && next >= 0 && next < combo_->count()) userPick(next);
        return true;
    }
    if (k == Qt::Key_PageUp || k == Qt::Key_PageDown) return true;
    if (keyAscii == 13 || keyAscii == 27) return true;
    QLineEdit* le = combo_->lineEdit();
    if (keyAscii >= 32) {
        if (locked_) return true;
        if (le) le->insert(QString(QChar(keyAscii)));
        else {  // a list-only combo: the next entry starting with the letter
            const QString ch = QString(QChar(keyAscii));
            for (int n = 1; n <= combo_->count(); ++n) {
                const int i = (std::max(listIndex_, -1) + n) % combo_->count();
                if (combo_->itemText(i).startsWith(ch, Qt::CaseInsensitive)) {
                    userPick(i);
                    break;
                }
            }
        }
        return true;
    }
    if (isPaste(e) && locked_) return true;
    return false;  // caret and editing keys: the combo passes them to its edit part
}

// ---- ListBox ----

ListControl::ListControl(QWidget* parent) : Control(parent), list_(new QListWidget(this)) {
    list_->setFocusPolicy(Qt::StrongFocus);
    setInner(list_);
}
QWidget* ListControl::inputWidget() { return list_; }
void ListControl::showCurrentRow() {
    QSignalBlocker b(list_);
    list_->setCurrentRow(listIndex_);
}

ListBox::ListBox(QWidget* parent) : ListControl(parent) {
    connect(list_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r != listIndex_ && r >= 0) {
            listIndex_ = r;
            fire("Click");
        }
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { fire("DblClick"); });
}
void ListBox::AddItem(const QString& item, int index) {
    if (index < 0 || index >= list_->count()) list_->addItem(item);
    else {
        list_->insertItem(index, item);
        if (listIndex_ >= index) ++listIndex_;
    }
}
void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= list_->count()) throw vb::Error(5, QStringLiteral("Invalid procedure call or argument"));
    QSignalBlocker b(list_);
    delete list_->takeItem(index);
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    list_->setCurrentRow(listIndex_);
}
void ListBox::Clear() {
    QSignalBlocker b(list_);
    list_->clear();
    listIndex_ = -1;
}
int ListBox::ListCount() const { return list_->count(); }
QString ListBox::List(int i) const { return i >= 0 && i < list_->count() ? list_->item(i)->text() : QString(); }
QString ListBox::Text() const { return List(listIndex_); }
void ListBox::setListIndex(int i) {
    if (i < -1 || i >= list_->count()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    if (i == listIndex_) return;
    listIndex_ = i;
    showCurrentRow();
    fire("Click");
}
void ListBox::userClick(int i) {
    if (i < 0 || i >= list_->count()) return;
    SetFocus();
    listIndex_ = i;
    showCurrentRow();
    fire("Click");
}
void ListBox::userDblClick(int i) {
    if (i != listIndex_) userClick(i);
    fire("DblClick");
}

}  // namespace forms
