#include "platform/forms/Controls.h"

#include "platform/forms/Form.h"
#include "platform/sys/Files.h"
#include "platform/vb/Value.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace forms {

namespace {
Qt::Alignment qtAlign(int a) {
    return a == vbRightJustify ? Qt::AlignRight : a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}
bool isPaste(QKeyEvent* e) { return e->matches(QKeySequence::Paste); }
}  // namespace

// ---- Label ----

Label::Label(QWidget* parent) : Control(parent), label_(new QLabel(this)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setInner(label_);
}
QString Label::Caption() const { return label_->text(); }
void Label::setCaption(const QString& c) {
    if (c == label_->text()) return;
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
        connect(line_, &QLineEdit::textChanged, this, [this] { editorChanged(); });
    }
}

QWidget* TextBox::inputWidget() { return line_ ? static_cast<QWidget*>(line_) : plain_; }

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
    n = std::clamp(n, 0, int(text_.size()) - start);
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
    if (!p.load(sys::localPath(path))) return false;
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
    if (keyAscii == 13) {
        userClick();
        return true;
    }
    return false;
}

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
    n = std::clamp(n, 0, int(text_.size()) - start);
    if (n == 0) le->setCursorPosition(start);
    else le->setSelection(start, n);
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

// ---- Frame ----

namespace {
// The caption sits on the top border line, as a classic frame draws it; children keep their places.
const QString kFrameStyle = QStringLiteral(
    "QGroupBox { border: 1px solid #a8a8a8; border-radius: 2px; margin-top: 7px;"
    " background-color: palette(window); }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }");
}  // namespace

Frame::Frame(QWidget* parent) : Control(parent), box_(new QGroupBox(this)) {
    setInner(box_);
    box_->setStyleSheet(kFrameStyle);
    setAutoFillBackground(true);  // a frame hides what lies under it, also above its border
}
QString Frame::Caption() const { return box_->title(); }
void Frame::setCaption(const QString& c) { box_->setTitle(c); }
void Frame::setBorderStyle(int b) {
    box_->setFlat(b == 0);
    box_->setStyleSheet(b == 0 ? QStringLiteral("QGroupBox { border: none; }") : kFrameStyle);
}

// ---- Shape and Line ----

Shape::Shape(QWidget* parent) : Control(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
void Shape::setShape(int s) { shape_ = s; update(); }
void Shape::setBorderColor(const QColor& c) { borderColor_ = c; update(); }
void Shape::setBorderWidth(int w) { borderWidth_ = std::max(1, w); update(); }
void Shape::setBorderStyle(int s) { borderStyle_ = s; update(); }
void Shape::setFillColor(const QColor& c) { fillColor_ = c; filled_ = true; update(); }
void Shape::setBackStyle(int s) { backStyle_ = s; update(); }
void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, shape_ >= 2);
    p.setPen(borderStyle_ ? QPen(borderColor_, borderWidth_) : QPen(Qt::NoPen));
    p.setBrush(filled_ ? QBrush(fillColor_) : backStyle_ ? QBrush(palette().color(QPalette::Window)) : QBrush());
    const int half = borderWidth_ / 2;
    QRect r = rect().adjusted(half, half, -half - 1, -half - 1);
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {  // square kinds: centred
        const int side = std::min(r.width(), r.height());
        r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    if (shape_ == 2 || shape_ == 3) p.drawEllipse(r);
    else if (shape_ == 4 || shape_ == 5) p.drawRoundedRect(r, r.width() / 10.0, r.height() / 10.0);
    else p.drawRect(r);
}

Line::Line(QWidget* parent) : Control(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
void Line::applyGeometry() {
    const QRect r = QRect(QPoint(px(Left()), px(Top())), QPoint(px(Left() + Width()), px(Top() + Height())))
                        .normalized()
                        .adjusted(-width_, -width_, width_, width_);
    setGeometry(r);
}
void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_));
    const QPoint a = mapFromParent(QPoint(px(Left()), px(Top())));
    const QPoint b = mapFromParent(QPoint(px(Left() + Width()), px(Top() + Height())));
    p.drawLine(a, b);
}

// ---- Image ----

Image::Image(QWidget* parent) : Control(parent) { installEventFilter(this); }
void Image::LoadPicture(const QString& path) {
    if (path.isEmpty()) {
        clearPicture();
        return;
    }
    const QString local = sys::localPath(path);
    if (!local.startsWith(QLatin1Char(':')) && !QFileInfo(local).isFile())
        throw vb::Error(53, QStringLiteral("File not found"));
    QPixmap p;
    if (!p.load(local)) throw vb::Error(481, QStringLiteral("Invalid picture"));
    setPicture(p);
}
bool Image::tryLoadPicture(const QString& path) {
    try {
        LoadPicture(path);
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}
void Image::clearPicture() {
    pixmap_ = QPixmap();
    update();
}
void Image::setPicture(const QPixmap& p) {
    pixmap_ = p;
    if (!stretch_ && !p.isNull()) Move(Left(), Top(), twips(p.width()), twips(p.height()));
    update();
}
void Image::setStretch(bool s) {
    stretch_ = s;
    update();
}
void Image::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) return;
    QPainter p(this);
    if (stretch_) p.drawPixmap(rect(), pixmap_);
    else p.drawPixmap(0, 0, pixmap_);
}

// ---- Timer ----

Timer::Timer(QWidget* parent) : Control(parent), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
}
void Timer::setInterval(int ms) {
    interval_ = std::max(0, ms);
    restart();
}
void Timer::setEnabled(bool e) {
    enabled_ = e;
    restart();
}
bool Timer::isRunning() const {
    Form* f = parentForm();
    return enabled_ && interval_ > 0 && f && f->isLoaded() && f->controls().contains(const_cast<Timer*>(this));
}
void Timer::Tick() {
    if (isRunning()) fire("Timer");
}
void Timer::restart() {
    timer_->stop();
    if (isRunning() && !manualTimers()) timer_->start(interval_);
}
void Timer::windowLoaded() { restart(); }
void Timer::windowUnloaded() { timer_->stop(); }

// ---- RichTextBox ----

RichTextBox::RichTextBox(QWidget* parent) : Control(parent), edit_(new QTextEdit(this)) {
    edit_->setAcceptRichText(false);
    setInner(edit_);
}
QWidget* RichTextBox::inputWidget() { return edit_; }
QString RichTextBox::Text() const { return edit_->toPlainText(); }
void RichTextBox::setText(const QString& t) {
    if (t == Text()) return;
    edit_->setPlainText(t);
    if (lineSpacing_ > 0) setLineSpacing(lineSpacing_);
    fire("Change");
}
bool RichTextBox::Locked() const { return edit_->isReadOnly(); }
void RichTextBox::setLocked(bool l) { edit_->setReadOnly(l); }
void RichTextBox::setLineSpacing(double t) {
    lineSpacing_ = t;
    QTextCursor c(edit_->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    if (t > 0) f.setLineHeight(px(t), QTextBlockFormat::FixedHeight);
    else f.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    c.mergeBlockFormat(f);
}

// ---- Drive, folder and file lists ----

DriveListBox::DriveListBox(QWidget* parent) : Control(parent), combo_(new QComboBox(this)) {
    combo_->setFocusPolicy(Qt::StrongFocus);
    setInner(combo_);
    refresh();
    const QString cur = QDir::currentPath();
    QString best = QStringLiteral("/");
    for (const QString& d : drives())
        if (cur.startsWith(d) && d.size() > best.size()) best = d;
    drive_ = best;
    combo_->setCurrentText(best);
    connect(combo_, &QComboBox::activated, this, [this](int i) { userPick(combo_->itemText(i)); });
}
QWidget* DriveListBox::inputWidget() { return combo_; }
QStringList DriveListBox::drives() const {
    QStringList out{QStringLiteral("/")};
    const QString user = qEnvironmentVariable("USER");
    for (const QString& base : {QStringLiteral("/media/") + user, QStringLiteral("/media"), QStringLiteral("/mnt")}) {
        for (const QString& d : sys::foldersIn(base)) {
            const QString path = base + QLatin1Char('/') + d;
            if (path != QStringLiteral("/media/") + user && !out.contains(path)) out << path;
        }
    }
    return out;
}
void DriveListBox::refresh() {
    QSignalBlocker b(combo_);
    combo_->clear();
    combo_->addItems(drives());
    combo_->setCurrentText(drive_);
}
void DriveListBox::setDrive(const QString& d) {
    if (d == drive_) return;
    drive_ = d;
    {
        QSignalBlocker b(combo_);
        if (combo_->findText(d) < 0) combo_->addItem(d);
        combo_->setCurrentText(d);
    }
    fire("Change");
}
void DriveListBox::userPick(const QString& d) { setDrive(d); }

PathList::PathList(QWidget* parent) : ListControl(parent), path_(QDir::currentPath()) {
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { userClick(list_->row(it)); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { userDblClick(list_->row(it)); });
}

DirListBox::DirListBox(QWidget* parent) : PathList(parent) { fill(); }
void DirListBox::setPath(const QString& p) {
    QString path = QDir::cleanPath(sys::localPath(p));
    if (path.isEmpty()) path = QStringLiteral("/");
    const QFileInfo fi(path);
    if (!fi.isDir()) {
        const bool drive = path == QLatin1String("/") || path.startsWith(QLatin1String("/media/")) ||
                           path.startsWith(QLatin1String("/mnt/"));
        if (drive && path.count(QLatin1Char('/')) <= 3 && !fi.exists())
            throw vb::Error(sys::ErrDeviceUnavailable, QStringLiteral("Device unavailable"));
        throw vb::Error(sys::ErrPathNotFound, QStringLiteral("Path not found"));
    }
    if (!fi.isReadable()) throw vb::Error(sys::ErrDeviceUnavailable, QStringLiteral("Device unavailable"));
    if (path == path_) return;
    path_ = path;
    fill();
    fire("Change");
}
void DirListBox::fill() {
    entries_.clear();
    QString acc;
    const QStringList parts = path_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    entries_ << QStringLiteral("/");
    for (const QString& part : parts) {
        acc += QLatin1Char('/') + part;
        entries_ << acc;
    }
    const QString base = path_ == QLatin1String("/") ? QString() : path_;
    for (const QString& d : sys::foldersIn(path_)) entries_ << base + QLatin1Char('/') + d;
    QSignalBlocker b(list_);
    list_->clear();
    for (int i = 0; i < entries_.size(); ++i) {
        const bool open = i <= parts.size();
        const QString name = i == 0 ? QStringLiteral("/") : entries_[i].section(QLatin1Char('/'), -1);
        list_->addItem(QString(open ? i : parts.size() + 1, QLatin1Char(' ')) + name);
    }
    listIndex_ = parts.size();
    showCurrentRow();
}
int DirListBox::ListCount() const { return entries_.size(); }
QString DirListBox::List(int i) const { return entries_.value(i); }
void DirListBox::userClick(int i) {
    if (i < 0 || i >= entries_.size()) return;
    SetFocus();
    listIndex_ = i;
    showCurrentRow();
    fire("Click");
}
void DirListBox::userDblClick(int i) {
    if (i < 0 || i >= entries_.size()) return;
    try {
        setPath(entries_[i]);
    } catch (const vb::Error& e) {
        MsgBox(e.description(), vbCritical);
    }
}

FileListBox::FileListBox(QWidget* parent) : PathList(parent) { refresh(); }
void FileListBox::setPath(const QString& p) {
    const QString path = QDir::cleanPath(sys::localPath(p));
    if (!QFileInfo(path).isDir()) throw vb::Error(sys::ErrPathNotFound, QStringLiteral("Path not found"));
    if (path == path_) return;
    path_ = path;
    refresh();
    fire("PathChange");
}
void FileListBox::setPattern(const QString& p) {
    if (p == pattern_) return;
    pattern_ = p;
    refresh();
    fire("PatternChange");
}
void FileListBox::refresh() {
    files_ = sys::filesIn(path_, pattern_);
    QSignalBlocker b(list_);
    list_->clear();
    list_->addItems(files_);
    listIndex_ = -1;
}
QString FileListBox::FileName() const { return files_.value(listIndex_); }
int FileListBox::ListCount() const { return files_.size(); }
QString FileListBox::List(int i) const { return files_.value(i); }
void FileListBox::setListIndex(int i) {
    if (i < -1 || i >= files_.size()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    if (i == listIndex_) return;
    listIndex_ = i;
    showCurrentRow();
    fire("Click");
}
void FileListBox::userClick(int i) {
    if (i < 0 || i >= files_.size()) return;
    SetFocus();
    setListIndex(i);
}
void FileListBox::userDblClick(int i) {
    if (i < 0 || i >= files_.size()) return;
    userClick(i);
    fire("DblClick");
}

QString textOf(const Control* c) {
    if (auto* t = qobject_cast<const TextBox*>(c)) return t->Text();
    if (auto* b = qobject_cast<const ComboBox*>(c)) return b->Text();
    if (auto* l = qobject_cast<const Label*>(c)) return l->Caption();
    return {};
}

void setTextOf(Control* c, const QString& text) {
    if (auto* t = qobject_cast<TextBox*>(c)) t->setText(text);
    else if (auto* b = qobject_cast<ComboBox*>(c)) b->setText(text);
    else if (auto* l = qobject_cast<Label*>(c)) l->setCaption(text);
}

}  // namespace forms
