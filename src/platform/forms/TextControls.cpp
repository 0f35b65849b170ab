#include "platform/forms/TextControls.h"

#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"
#include "platform/vb/TextFit.h"
#include "platform/vb/Value.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <utility>

namespace forms {

namespace {
Qt::Alignment qtAlign(int a) {
    return a == vbRightJustify ? Qt::AlignRight : a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// The least horizontal stretch (percent) a text too wide for its box is narrowed to.
constexpr int kNarrowestStretch = int(vb::kNarrowest * 100 + 0.5);

// Takes f down in size, a quarter point (or a pixel) at a time, until fits(f) or it is 1; the size it
// took, 0 when it was not changed.
qreal shrinkUntil(QFont& f, const std::function<bool(const QFont&)>& fits) {
    const bool points = f.pointSizeF() > 0;
    qreal size = points ? f.pointSizeF() : f.pixelSize(), taken = 0;
    while (!fits(f) && size > 1) {
        size = taken = std::max(qreal(1), size - (points ? 0.25 : 1));
        if (points) f.setPointSizeF(size);
        else f.setPixelSize(int(size));
    }
    return taken;
}

// Draws the text of w (a control's inner widget) in its control's font, narrowed just enough that
// needed(font) fits room pixels, down to kNarrowestStretch; beyond that a figure takes a smaller size
// until it fits. The control's font as it is when the text fits, or when fit is false. False when the
// text does not fit even so (a text that is no figure).
bool narrowToFit(QWidget* w, bool fit, bool figure, int room, const std::function<qreal(const QFont&)>& needed) {
    QFont f = w->parentWidget()->font();
    int stretch = 100;
    qreal size = 0;  // the control's
    if (fit && needed(f) > room) {
        stretch = std::max(kNarrowestStretch, int(100.0 * room / needed(f)));
        f.setStretch(stretch);
        while (stretch > kNarrowestStretch && needed(f) > room) f.setStretch(--stretch);
        if (figure) size = shrinkUntil(f, [&](const QFont& g) { return needed(g) <= room; });
    }
    const QPointF key(stretch, size);
    const QVariant was = w->property("tarvoFit");  // what it was last fitted to; none: the control's font
    if ((was.isValid() ? was.toPointF() : QPointF(100, 0)) != key) {
        w->setProperty("tarvoFit", key);
        QFont own;  // the stretch and size only: the rest follows the control's font
        if (stretch != 100) own.setStretch(stretch);
        if (size > 0) {
            if (f.pointSizeF() > 0) own.setPointSizeF(size);
            else own.setPixelSize(int(size));
        }
        w->setFont(own);
    }
    return !fit || needed(f) <= room;
}

// Runs fit before the widget it watches paints: a text is fitted when it is to be seen. fit returns
// true when it has painted the widget itself.
class BeforePaint : public QObject {
public:
    BeforePaint(QWidget* w, std::function<bool()> fit) : QObject(w), fit_(std::move(fit)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Paint && fit_(); }

private:
    std::function<bool()> fit_;
};
}  // namespace

// ---- Label ----

Label::Label(QWidget* parent) : Control(parent), label_(new QLabel(this)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setInner(label_);
    new BeforePaint(label_, [this] { fitCaption(); return false; });
}
QString Label::Caption() const { return caption_; }
void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    label_->setText(c);
    if (autoSize_) {
        label_->adjustSize();
        setWidth(twips(label_->width()));
    }
    fire("Change");
}
void Label::setAlignment(int a) {
    alignment_ = a;
    label_->setAlignment(Qt::AlignTop | qtAlign(a));
}
void Label::setBackStyle(int s) {
    backStyle_ = s;
    label_->setAutoFillBackground(s == 1);
}
void Label::setWordWrap(bool w) { label_->setWordWrap(w); }
void Label::setAutoSize(bool a) { autoSize_ = a; }
void Label::fitCaption() {
    const QString& text = caption_;
    const QFontMetricsF fm(font());
    const bool oneLine = !autoSize_ && !text.contains(u'\n') && label_->height() < 2 * fm.lineSpacing();
    const int room = label_->contentsRect().width();
    const bool whole = narrowToFit(label_, oneLine, vb::isFigure(text), room,
                                   [&text](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text); });
    // a text that does not fit even narrowed shows that it goes on, and the whole of it as a tip
    const QString shown = whole ? text : QFontMetricsF(label_->font()).elidedText(text, Qt::ElideRight, room);
    if (label_->text() != shown) label_->setText(shown);
    if (label_->toolTip() != (whole ? QString() : text)) label_->setToolTip(whole ? QString() : text);
}
// Mouse releases on a label raise Click (see Control::eventFilter).

// ---- TextBox ----

TextBox::TextBox(QWidget* parent, bool multiLine) : Control(parent) {
    if (multiLine) {
        plain_ = new QPlainTextEdit(this);
        plain_->setTabChangesFocus(true);
        setInner(plain_);
        connect(plain_, &QPlainTextEdit::textChanged, this, [this] { editorChanged(); });
    } else {
        line_ = new QLineEdit(this);
        setInner(line_);
        new BeforePaint(line_, [this] { return fitText(); });
        connect(line_, &QLineEdit::textChanged, this, [this] { editorChanged(); });
    }
}

QWidget* TextBox::inputWidget() { return line_ ? static_cast<QWidget*>(line_) : plain_; }

void TextBox::setBorderStyle(int b) {
    if (line_) line_->setFrame(b != 0);
    else plain_->setFrameShape(b != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
}

bool TextBox::fitText() {
    // The room QLineEdit shows its text in: its contents less its text margins. A text too wide for
    // it starts after QLineEdit's own margin of 2 pixels and is seen whole while its ink ends inside.
    QStyleOptionFrame opt;
    opt.initFrom(line_);
    opt.rect = line_->rect();
    opt.lineWidth = line_->hasFrame() ? line_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, line_) : 0;
    const QMargins m = line_->textMargins();
    const QRect contents = line_->style()->subElementRect(QStyle::SE_LineEditContents, &opt, line_)
                               .marginsRemoved(m)
                               .adjusted(2, 0, -2, 0);
    const bool whole = narrowToFit(line_, passwordChar_.isNull(), vb::isFigure(line_->text()), contents.width() + 2,
                                   [this](const QFont& f) { return QFontMetricsF(f).tightBoundingRect(line_->text()).right(); });
    // a text that does not fit even narrowed shows that it goes on, and the whole of it as a tip; while
    // the clerk works in the box it scrolls there as usual
    if (line_->toolTip() != (whole ? QString() : text_)) line_->setToolTip(whole ? QString() : text_);
    if (whole || line_->hasFocus()) return false;
    QPainter p(line_);
    opt.state |= QStyle::State_Sunken;
    if (line_->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    line_->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, line_);
    p.setFont(line_->font());
    p.setPen(line_->palette().color(line_->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QString shown = QFontMetricsF(line_->font()).elidedText(line_->text(), Qt::ElideRight, contents.width());
    p.drawText(contents, int(qtAlign(alignment_) | Qt::AlignVCenter), shown);
    return true;
}

void TextBox::editorChanged() {
    if (writing_) return;
    const QString t = line_ ? line_->text() : plain_->toPlainText();
    if (t == text_) return;
    text_ = t;
    fire("Change");
}

void TextBox::setText(const QString& t) {
    if (t == text_) return;
    text_ = t;
    writing_ = true;
    if (line_) {
        line_->setText(t);
        line_->setCursorPosition(0);
    } else {
        plain_->setPlainText(t);
        plain_->moveCursor(QTextCursor::Start);
    }
    writing_ = false;
    fire("Change");
}

void TextBox::setLocked(bool l) {
    locked_ = l;
    if (line_) line_->setReadOnly(l);
    else {
        plain_->setReadOnly(l);
        if (l) plain_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

void TextBox::setPasswordChar(QChar c) {
    passwordChar_ = c;
    if (!line_) return;
    line_->setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
    line_->setStyleSheet(c.isNull() ? QString()
                                    : QStringLiteral("QLineEdit { lineedit-password-character: %1 }").arg(c.unicode()));
}

void TextBox::setAlignment(int a) {
    alignment_ = a;
    if (line_) line_->setAlignment(qtAlign(a) | Qt::AlignVCenter);
}

int TextBox::SelStart() const {
    if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return plain_->textCursor().selectionStart();
}
int TextBox::SelLength() const {
    if (line_) return line_->selectionLength();
    const QTextCursor c = plain_->textCursor();
    return c.selectionEnd() - c.selectionStart();
}
QString TextBox::SelText() const { return text_.mid(SelStart(), SelLength()); }
void TextBox::setSelStart(int s) {
    s = std::clamp(s, 0, int(text_.size()));
    if (line_) line_->setCursorPosition(s);
    else {
        QTextCursor c = plain_->textCursor();
        c.setPosition(s);
        plain_->setTextCursor(c);
    }
}
void TextBox::setSelLength(int n) {
    const int start = SelStart();
    n = std::clamp(n, 0, std::max(0, int(text_.size()) - start));  // the bounds never cross
    if (line_) {
        if (n == 0) line_->setCursorPosition(start);
        else line_->setSelection(start, n);
    } else {
        QTextCursor c = plain_->textCursor();
        c.setPosition(start);
        c.setPosition(start + n, QTextCursor::KeepAnchor);
        plain_->setTextCursor(c);
    }
}
void TextBox::setSelText(const QString& t) {
    const int start = SelStart(), len = SelLength();
    setText(text_.left(start) + t + text_.mid(start + len));
    setSelStart(start + t.size());
}

void TextBox::enteredByKeyboard() {
    if (line_) line_->selectAll();
    else plain_->selectAll();
}

void TextBox::insertTyped(const QString& s) {
    if (line_) line_->insert(s);
    else plain_->insertPlainText(s);
}

bool TextBox::defaultKey(QKeyEvent* e, int keyAscii) {
    if (keyAscii >= 32 || (keyAscii == 13 && plain_)) {
        if (locked_) return true;
        const QString s = keyAscii == 13 ? QStringLiteral("\n") : QString(QChar(keyAscii));
        if (maxLength_ > 0 && text_.size() - SelLength() + s.size() > maxLength_) return true;
        insertTyped(s);
        return true;
    }
    if (keyAscii == 13 || keyAscii == 27) return true;
    if (isPaste(e)) {
        if (locked_) return true;
        QString s = QApplication::clipboard()->text();
        if (line_) s.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (maxLength_ > 0) s = s.left(std::max(0, int(maxLength_ - (text_.size() - SelLength()))));
        if (!s.isEmpty()) insertTyped(s);
        return true;
    }
    return false;  // caret, selection, Backspace, Delete: the editor (read-only when locked)
}

// ---- RichTextBox ----

RichTextBox::RichTextBox(QWidget* parent) : Control(parent), edit_(new QTextEdit(this)) {
    edit_->setAcceptRichText(false);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setInner(edit_);
    new BeforePaint(edit_->viewport(), [this] { fitText(); return false; });
}
QWidget* RichTextBox::inputWidget() { return edit_; }
QString RichTextBox::Text() const { return edit_->toPlainText(); }
void RichTextBox::setText(const QString& t) {
    if (t == Text()) return;
    edit_->setPlainText(t);
    applyLineSpacing();
    fitText();
    fire("Change");
}
void RichTextBox::fitText() {
    // The control's font, or a smaller size of it until every line of the text is inside the box;
    // measured again only when the text, the box or the font has changed.
    QTextDocument* doc = edit_->document();
    const QWidget* view = edit_->viewport();
    QFont f = font();
    QString key = f.toString() + QLatin1Char('|') + QString::number(view->width()) + QLatin1Char('x') +
                  QString::number(view->height()) + QLatin1Char('|') + QString::number(rule_) + QLatin1Char(',') +
                  QString::number(spacing_) + QLatin1Char('|') + doc->toPlainText();
    if (key == fitted_) return;
    fitted_ = std::move(key);
    shrinkUntil(f, [&](const QFont& g) {
        doc->setDefaultFont(g);
        doc->setTextWidth(view->width());
        return doc->size().height() <= view->height();
    });
    if (edit_->font() != f) edit_->setFont(f);
}
bool RichTextBox::Locked() const { return edit_->isReadOnly(); }
void RichTextBox::setLocked(bool l) { edit_->setReadOnly(l); }
void RichTextBox::setBorderStyle(int b) { edit_->setFrameShape(b != 0 ? QFrame::StyledPanel : QFrame::NoFrame); }
void RichTextBox::setLineSpacing(int rule, int spacing) {
    if (rule < 0 || rule > 255) throw vb::Error(vb::ErrOverflow, QStringLiteral("Overflow"));
    if (rule > 5) return;  // no such rule: the spacing stays
    rule_ = rule;
    spacing_ = spacing;
    applyLineSpacing();
}
void RichTextBox::applyLineSpacing() {
    QTextBlockFormat f;
    switch (rule_) {
    case 1: f.setLineHeight(150, QTextBlockFormat::ProportionalHeight); break;
    case 2: f.setLineHeight(200, QTextBlockFormat::ProportionalHeight); break;
    case 3: f.setLineHeight(px(spacing_), QTextBlockFormat::MinimumHeight); break;
    case 4: f.setLineHeight(px(spacing_), QTextBlockFormat::FixedHeight); break;
    case 5: f.setLineHeight(spacing_ * 100.0 / 20.0, QTextBlockFormat::ProportionalHeight); break;
    default: f.setLineHeight(100, QTextBlockFormat::ProportionalHeight); break;
    }
    QTextCursor c(edit_->document());
    c.select(QTextCursor::Document);
    c.mergeBlockFormat(f);
    fitText();
}
double RichTextBox::lineSpacingInLines() const {
    const QTextBlockFormat f = edit_->document()->firstBlock().blockFormat();
    return f.lineHeightType() == QTextBlockFormat::ProportionalHeight ? f.lineHeight() / 100.0 : 0;
}

}  // namespace forms
