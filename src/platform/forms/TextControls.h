#pragma once
// Text controls: label, text box, rich text box.

#include "platform/forms/Control.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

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
    void fitCaption();  // before each paint: a one-line caption wider than the label is narrowed
    QLabel* label_;
    QString caption_;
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
    void setBorderStyle(int b);  // 0 none, 1 fixed single

    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelStart(int s);   // moves the caret, empties the selection
    void setSelLength(int n);  // selects n characters from SelStart
    void setSelText(const QString& t);  // replaces the selection (raises Change)

    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;
    void enteredByKeyboard() override;  // selects the whole text

protected:
    bool defaultKey(QKeyEvent* e, int keyAscii) override;

private:
    bool fitText();  // before each paint: a text wider than the box is narrowed, or painted elided (true)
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

// Rich text box (the amount in words on cheques): plain text with a font and a paragraph line spacing,
// no scroll bars; a text with more lines than the box holds takes a smaller size until it is inside.
class RichTextBox : public Control {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent);
    QString Text() const;
    void setText(const QString& t);  // raises Change when it differs; keeps the line spacing
    bool Locked() const;
    void setLocked(bool l);
    void setBorderStyle(int b);  // 0 none, 1 fixed single
    // Line spacing of the paragraphs, kept for text written later. Rules: 0 single, 1 one and a half,
    // 2 double, 3 at least spacing twips, 4 exactly spacing twips, 5 spacing/20 lines (36: 1.8 lines);
    // other rules up to 255 change nothing; a rule outside 0 to 255 throws vb::Error 6.
    void setLineSpacing(int rule, int spacing);
    // The distance between lines in lines for the proportional rules (0, 1, 2, 5); 0 for the others.
    double lineSpacingInLines() const;
    QTextEdit* editor() const { return edit_; }
    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

private:
    void applyLineSpacing();
    void fitText();
    QTextEdit* edit_;
    QString fitted_;  // what the size was last fitted for
    int rule_ = 0, spacing_ = 0;
};

}  // namespace forms
