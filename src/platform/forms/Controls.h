#pragma once
// The controls the windows are built from. Each adds exactly the behaviour the program relies on.

#include "platform/forms/Control.h"
#include "platform/forms/Grid.h"

#include <QPixmap>
#include <QStringList>
#include <QVector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QComboBox;
class QListWidget;
class QCheckBox;
class QRadioButton;
class QGroupBox;
class QTextEdit;
class QTimer;

namespace forms {

// Label. Events: Click, DblClick, Change (caption differs), MouseMove.
class Label : public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    QString Caption() const;
    void setCaption(const QString& c);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);  // vbLeftJustify, vbRightJustify, vbCenter
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int s);  // 0 transparent, 1 opaque
    void setWordWrap(bool w);
    void setAutoSize(bool a);

protected:
    bool clickOnMouseRelease() const override { return true; }

private:
    QLabel* label_;
    int alignment_ = 0, backStyle_ = 0;
    bool autoSize_ = false;
};

// Text box. Writing Text raises Change synchronously, inside the write, only when the text differs,
// re-entrantly. Locked: focusable, selectable, raises key events, not editable. MaxLength limits typing
// only (0 = no limit). Events: Change, KeyPress, KeyDown, KeyUp, GotFocus, LostFocus, Click, DblClick.
class TextBox : public Control {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, bool multiLine = false);
    QString Text() const { return text_; }
    void setText(const QString& t);
    bool Locked() const { return locked_; }
    void setLocked(bool l);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }
    QChar PasswordChar() const { return passwordChar_; }
    void setPasswordChar(QChar c);  // QChar() shows the text
    bool MultiLine() const { return plain_ != nullptr; }
    int Alignment() const { return alignment_; }
    void setAlignment(int a);

    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelStart(int s);   // moves the caret, empties the selection
    void setSelLength(int n);  // selects n characters from SelStart
    void setSelText(const QString& t);  // replaces the selection (raises Change)

    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

protected:
    bool defaultKey(QKeyEvent* e, int keyAscii) override;

private:
    void editorChanged();
    void insertTyped(const QString& s);
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    QString text_;
    bool locked_ = false;
    int maxLength_ = 0;
    QChar passwordChar_;
    int alignment_ = 0;
    bool writing_ = false;
};

// Command button. Default: Enter anywhere in its window but on another command button presses it;
// Cancel: Esc presses it. Enter or Space on a focused button presses it. Events: Click, GotFocus,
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

// Frame: a container with a caption; controls placed in it are positioned relative to it and hidden,
// disabled with it. Events: Click, MouseMove.
class Frame : public Control {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    QString Caption() const;
    void setCaption(const QString& c);
    void setBorderStyle(int b);  // 0 none, 1 fixed single

protected:
    bool clickOnMouseRelease() const override { return true; }

private:
    QGroupBox* box_;
};

// Drawn shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
class Shape : public Control {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent);
    int ShapeKind() const { return shape_; }
    void setShape(int s);
    void setBorderColor(const QColor& c);
    void setBorderWidth(int w);
    void setBorderStyle(int s);  // 0 transparent, 1 solid
    void setFillColor(const QColor& c);  // also makes the fill solid
    void setBackStyle(int s);  // 0 transparent, 1 opaque (BackColor)

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int shape_ = 0, borderWidth_ = 1, borderStyle_ = 1, backStyle_ = 0;
    QColor borderColor_ = Qt::black, fillColor_, backColor_ = Qt::white;
    bool filled_ = false;
};

// A straight line from (Left, Top) to (Left + Width, Top + Height) in twips of its container.
class Line : public Control {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    void setBorderColor(const QColor& c) { color_ = c; update(); }
    void setBorderWidth(int w) { width_ = w; update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void applyGeometry() override;

private:
    QColor color_ = Qt::black;
    int width_ = 1;
};

// Picture that reads a file. Events: Click, DblClick, MouseMove.
class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    // Shows the picture file (or resource ":/..."). Throws vb::Error 53 "File not found" or 481
    // "Invalid picture" and keeps the old picture when the file is missing or not a readable picture.
    void LoadPicture(const QString& path);
    bool tryLoadPicture(const QString& path);  // the same without throwing; false on failure
    void clearPicture();                        // the empty picture
    void setPicture(const QPixmap& p);
    const QPixmap& Picture() const { return pixmap_; }
    bool hasPicture() const { return !pixmap_.isNull(); }
    bool Stretch() const { return stretch_; }
    void setStretch(bool s);

protected:
    void paintEvent(QPaintEvent*) override;
    bool clickOnMouseRelease() const override { return true; }

private:
    QPixmap pixmap_;
    bool stretch_ = false;
};

// Timer: raises Timer every Interval ms while Enabled and its window is loaded. With manual timers
// (tests, forms::setManualTimers) nothing runs by itself: Tick() raises one tick.
class Timer : public Control {
    Q_OBJECT
public:
    explicit Timer(QWidget* parent);
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isRunning() const;  // Enabled, Interval > 0 and the window loaded
    void Tick();              // one tick now, when running
    void windowLoaded() override;
    void windowUnloaded() override;

private:
    void restart();
    QTimer* timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

// Rich text box (the amount in words on cheques): plain text with a font and a paragraph line spacing.
class RichTextBox : public Control {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent);
    QString Text() const;
    void setText(const QString& t);  // raises Change when it differs
    bool Locked() const;
    void setLocked(bool l);
    void setLineSpacing(double twips);  // fixed distance between baselines; 0 = single
    QTextEdit* editor() const { return edit_; }
    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

private:
    QTextEdit* edit_;
    double lineSpacing_ = 0;
};

// Drive list. The Linux drives: "/" and the mounted media under /media and /mnt. Writing Drive raises
// Change; a drive that is not ready (missing folder) throws vb::Error 68 "Device unavailable" after the
// list shows it.
class DriveListBox : public Control {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent);
    QString Drive() const { return drive_; }
    void setDrive(const QString& d);
    QStringList drives() const;
    void refresh();
    void userPick(const QString& d);  // a user's choice; errors go to the Change handler's caller
    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

private:
    QComboBox* combo_;
    QString drive_;
};

// Base of the folder and file lists: a list of the entries of Path, clicked and double-clicked by the user.
class PathList : public ListControl {
    Q_OBJECT
public:
    QString Path() const { return path_; }
    virtual void userClick(int i) = 0;
    virtual void userDblClick(int i) = 0;

protected:
    explicit PathList(QWidget* parent);
    QString path_;
};

// Folder list: Path is the folder opened (double-click opens, single click selects). Writing Path
// raises Change when it differs; throws vb::Error 76 "Path not found" for a folder that does not exist.
class DirListBox : public PathList {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent);
    void setPath(const QString& p);
    int ListCount() const;        // entries shown (parents and sub-folders)
    QString List(int i) const;    // full path of entry i
    void userClick(int i) override;     // selects an entry: raises Click
    void userDblClick(int i) override;  // opens the entry: Path changes

private:
    void fill();
    QStringList entries_;
};

// File list: the files of Path matching Pattern ("*.mdb", "2*.mdb", several separated by ';').
class FileListBox : public PathList {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent);
    void setPath(const QString& p);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& p);
    QString FileName() const;  // the selected file's name, "" when none
    int ListCount() const;
    QString List(int i) const;
    void setListIndex(int i);
    void refresh();
    void userClick(int i) override;     // selects: raises Click
    void userDblClick(int i) override;  // raises Click (if the selection changes) and DblClick

private:
    QString pattern_ = QStringLiteral("*.*");
    QStringList files_;
};

// The text a control shows: a text box's or combo box's Text, a label's Caption; "" for other kinds.
QString textOf(const Control* c);
// Writes that text (a text box or combo raises Change as any write does); other kinds are left alone.
void setTextOf(Control* c, const QString& text);

}  // namespace forms
