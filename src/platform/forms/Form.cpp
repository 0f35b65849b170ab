// A window: loading, showing, unloading, geometry, focus and the keys that move it.
#include "platform/forms/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <stdexcept>

namespace forms {

namespace {
bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }
using detail::leaveZorder;
using detail::makeActive;
}  // namespace

Form::Form() : QWidget(nullptr, Qt::Window) {
    // One instance per window class, made by its touch: a window made otherwise would be in no list.
    if (!detail::makingWindow())
        throw std::logic_error("A window is made only by its touch, forms::form<Window>(), of a class declared with FORM");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
}

Form::~Form() {
    tearingDown_ = true;
    detail::forget(this);
    focused_ = nullptr;
    // The controls go while the window is whole; they raise nothing on the way.
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) delete w;
}

void Form::Load() {
    if (loaded_) return;
    build();
    loaded_ = true;
    for (Control* c : controls_) c->windowLoaded();
    fire("Load");
}

void Form::Show() {
    Load();
    if (!loaded_) return;
    if (isHidden()) QWidget::show();
    if (!offscreen()) {
        QWidget::raise();
        activateWindow();
    }
    makeActive(this);
    if (!loaded_) return;
    if (!focused_ || !canUse(focused_)) focusNext();
    else focused_->inputWidget()->setFocus(Qt::OtherFocusReason);
}

void Form::Hide() {
    QWidget::hide();
    leaveZorder(this);
}

void Form::Unload() { unloadWith(vbFormCode); }

bool Form::unloadWith(int mode) {
    if (!loaded_) return true;
    int cancel = 0;
    fire("QueryUnload", cancel, mode);
    if (cancel) return false;
    fire("Unload", cancel);
    if (cancel) return false;
    if (!loaded_) return true;
    unloadSilently();
    if (loadedForms().isEmpty()) End();
    return true;
}

void Form::unloadSilently() {
    for (Control* c : std::as_const(controls_)) c->windowUnloaded();
    loaded_ = false;
    focused_ = nullptr;
    QWidget::hide();
    leaveZorder(this);
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    unloadWith(vbFormControlMenu);
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && loaded_ && !offscreen()) makeActive(this);
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    fire("MouseMove", int((e->buttons() & Qt::LeftButton) ? vbLeftButton : 0), shiftOf(e->modifiers()),
          twips(p.x()), twips(p.y()));
}

void Form::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    fire("Click");
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A size the user gave by dragging is read back in twips; one set by the program stays exact.
    if (width() != px(width_ - chromeW_)) width_ = twips(width()) + chromeW_;
    if (height() != px(height_ - chromeH_)) height_ = twips(height()) + chromeH_;
    if (loaded_) fire("Resize");
    keepFocusUsable();
}

double Form::Left() const { return twips(x()); }
double Form::Top() const { return twips(y()); }
void Form::setLeft(double t) { move(px(t), y()); }
void Form::setTop(double t) { move(x(), px(t)); }
void Form::setWidth(double t) { Move(Left(), Top(), t, height_); }
void Form::setHeight(double t) { Move(Left(), Top(), width_, t); }
void Form::Move(double left, double top, double width, double height) {
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    move(px(left), px(top));
    const QSize s(std::max(1, px(width_ - chromeW_)), std::max(1, px(height_ - chromeH_)));
    if (minimumSize() == maximumSize()) setFixedSize(s);
    else resize(s);
    keepFocusUsable();
}
double Form::ScaleWidth() const { return width_ - chromeW_; }
double Form::ScaleHeight() const { return height_ - chromeH_; }

int Form::WindowState() const {
    const Qt::WindowStates s = windowState();
    return s & Qt::WindowMinimized ? vbMinimized : s & Qt::WindowMaximized ? vbMaximized : vbNormal;
}
void Form::setWindowState(int vbState) {
    QWidget::setWindowState(vbState == vbMinimized ? Qt::WindowMinimized
                            : vbState == vbMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

void Form::setBackColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
}

bool Form::setPicture(const QString& path) {
    QPixmap pm;
    if (!pm.load(path)) return false;
    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(pm));
    setPalette(p);
    setAutoFillBackground(true);
    return true;
}

Control* Form::control(const QString& name) const {
    for (Control* c : controls_)
        if (c->objectName() == name) return c;
    return nullptr;
}

void Form::nameError(const QString& name, const char* table, bool otherKind) const {
    throw std::logic_error((formName() + QStringLiteral(": ") + QString::fromLatin1(table) + QStringLiteral(" names ") +
                            name + (otherKind ? QStringLiteral(", a control of another kind")
                                              : QStringLiteral(", which is no control of the window")))
                               .toStdString());
}

bool Form::canUse(const Control* c) const {
    if (!c || !c->isVisibleTo(this) || !c->isEnabledTo(this)) return false;
    // The part of c left by each container up to the window's client area (a hidden window's too).
    QRect seen(QPoint(0, 0), c->size());
    for (const QWidget* w = c; w != this; w = w->parentWidget()) {
        const QWidget* p = w->parentWidget();
        if (!p) return false;
        seen.translate(w->pos());
        seen &= p == this ? QRect(0, 0, px(ScaleWidth()), px(ScaleHeight())) : p->rect();
        if (seen.isEmpty()) return false;
    }
    return true;
}

void Form::keepFocusUsable() {
    if (loaded_ && !tearingDown_ && focused_ && !canUse(focused_)) focusNext();
}

bool Form::focusNextPrevChild(bool next) {
    if (!loaded_ || tearingDown_) return QWidget::focusNextPrevChild(next);
    return focusNext(next);
}

CommandButton* Form::defaultButton() const { return default_; }
CommandButton* Form::cancelButton() const { return cancel_; }

void Form::buttonDefaultChanged(CommandButton* b) {
    if (b->Default()) {
        if (default_ && default_ != b) default_->setDefault(false);
        default_ = b;
    } else if (default_ == b) {
        default_ = nullptr;
    }
}

void Form::buttonCancelChanged(CommandButton* b) {
    if (b->Cancel()) {
        if (cancel_ && cancel_ != b) cancel_->setCancel(false);
        cancel_ = b;
    } else if (cancel_ == b) {
        cancel_ = nullptr;
    }
}

bool Form::focusNext(bool forward, Qt::FocusReason why) {
    QList<Control*> stops;
    for (Control* c : std::as_const(controls_))
        if ((c->canTakeFocus() && c->TabStop()) || c == focused_) stops.append(c);
    std::stable_sort(stops.begin(), stops.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    const int n = stops.size();
    const int at = stops.indexOf(focused_);
    for (int step = 1; step <= n; ++step) {
        const int i = at < 0 ? (forward ? step - 1 : n - step) : ((at + (forward ? step : -step)) % n + n) % n;
        Control* c = stops[i];
        if (c != focused_ && c->canTakeFocus() && c->TabStop() && canUse(c)) {
            setFocusedControl(c, why);
            return true;
        }
    }
    return false;
}

void Form::setFocusedControl(Control* c, Qt::FocusReason why) {
    if (c == focused_) {
        if (c && isVisible() && !c->inputWidget()->hasFocus()) c->inputWidget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    Control* old = focused_;
    focused_ = c;
    if (old) old->fire("LostFocus");
    if (focused_ != c || !c) return;  // a LostFocus handler moved the focus on
    // As Qt's line edits do, whether the window is shown or not: GotFocus sees the selection.
    if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)
        c->enteredByKeyboard();
    if (isVisible()) c->inputWidget()->setFocus(why);
    c->fire("GotFocus");
}

bool Form::handleKey(Control* c, QKeyEvent* e) {
    const int code = vbKeyOf(e);
    const int shift = shiftOf(e->modifiers());
    if (code == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask))) {
        const bool forward = !(shift & vbShiftMask) && e->key() != Qt::Key_Backtab;
        focusNext(forward, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    if (code == vbKeyReturn && !qobject_cast<CommandButton*>(c) && canUse(default_)) {
        default_->fire("Click");
        return true;
    }
    if (code == vbKeyEscape && canUse(cancel_)) {
        cancel_->fire("Click");
        return true;
    }
    int keyCode = code;
    c->fire("KeyDown", keyCode, shift);
    if (code != 0 && keyCode == 0) return true;
    int ascii = keyAsciiOf(e);
    if (ascii != 0) {
        c->fire("KeyPress", ascii);
        if (ascii == 0) return true;
    }
    return c->defaultKey(e, ascii);
}

void Form::handleKeyRelease(Control* c, QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    int keyCode = vbKeyOf(e);
    if (keyCode == vbKeyTab) return;
    c->fire("KeyUp", keyCode, shiftOf(e->modifiers()));
}

}  // namespace forms
