#pragma once
// Lists: combo box, and the list base with the list box.

#include "platform/forms/Control.h"

class QComboBox;
class QListWidget;

namespace forms {

// Combo box: edit text plus list. Writing Text raises Change when it differs (and selects a matching entry
// silently); a ListIndex write from code or a user pick (mouse, Up/Down) sets the text and raises Click when
// the index changes. Style 0 = editable, 2 = list only. Events: Click, Change, DropDown, KeyPress, KeyDown,
// KeyUp, GotFocus, LostFocus.
class ComboBox : public Control {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent, int style = 0);
    QString Text() const { return text_; }
    void setText(const QString& t);
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();  // empties the list and the text
    int ListCount() const;
    QString List(int i) const;
    void setList(int i, const QString& s);
    int ListIndex() const { return listIndex_; }
    void setListIndex(int i);  // -1 clears the selection (text emptied)
    bool Locked() const { return locked_; }
    void setLocked(bool l);
    int Style() const { return style_; }

    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelStart(int s);
    void setSelLength(int n);

    // A user's pick of entry i from the drop-down list.
    void userPick(int i);

    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;
    void enteredByKeyboard() override;  // an editable combo selects its whole text

protected:
    bool defaultKey(QKeyEvent* e, int keyAscii) override;

private:
    void editorChanged();
    void showText(const QString& t);
    QComboBox* combo_;
    QString text_;
    int listIndex_ = -1, style_ = 0;
    bool locked_ = false, writing_ = false;
};

// Base of the list controls: a list widget with the selected entry's index.
class ListControl : public Control {
    Q_OBJECT
public:
    int ListIndex() const { return listIndex_; }
    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

protected:
    explicit ListControl(QWidget* parent);
    void showCurrentRow();  // the list's highlight follows ListIndex, without raising anything

    QListWidget* list_;
    int listIndex_ = -1;
};

// List box. Events: Click (ListIndex changes, by code or user), DblClick, KeyPress, KeyDown, KeyUp,
// GotFocus, LostFocus.
class ListBox : public ListControl {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int i) const;
    void setListIndex(int i);
    QString Text() const;  // the selected entry, "" without selection
    void userClick(int i);
    void userDblClick(int i);
};

}  // namespace forms
