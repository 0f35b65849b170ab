#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/vb/Value.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <stdexcept>

namespace forms {

int eventShape(const QString& event) {
    static const QHash<QString, int> shapes = {
        {"Click", 0},       {"DblClick", 0},   {"Change", 0},     {"GotFocus", 0},  {"LostFocus", 0},
        {"Timer", 0},       {"RowColChange", 0}, {"DropDown", 0}, {"PathChange", 0}, {"PatternChange", 0},
        {"Load", 0},        {"Activate", 0},   {"Deactivate", 0}, {"Resize", 0},
        {"KeyPress", 1},    {"Unload", 1},
        {"KeyDown", 2},     {"KeyUp", 2},      {"QueryUnload", 2},
        {"MouseMove", 3},   {"MouseDown", 3},  {"MouseUp", 3},
    };
    return shapes.value(event, -1);
}

void EventSource::on(const QString& event, Handler handler) {
    const int shape = eventShape(event);
    if (shape < 0) throw std::logic_error(("unknown event " + event).toStdString());
    if (int(handler.index()) != shape)
        throw std::logic_error(("handler of " + event + " has the wrong arguments").toStdString());
    if (handlers_.contains(event))
        throw std::logic_error(("a second handler of " + sourceName() + "_" + event).toStdString());
    handlers_.insert(event, std::move(handler));
}

namespace {
// An error that escapes a handler is shown, as the original runtime did, and the program goes on.
template <class F> void guarded(F&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        report(runtimeError(e));
    } catch (const std::logic_error&) {
        throw;  // a programming error in a window: let the test see it
    } catch (const std::exception& e) {
        report(runtimeError(e));
    }
}

template <class Sig> const std::function<Sig>* find(const QHash<QString, Handler>& h, const QString& ev) {
    auto it = h.constFind(ev);
    return it == h.constEnd() ? nullptr : std::get_if<std::function<Sig>>(&*it);
}
}  // namespace

void EventSource::fire(const QString& event) {
    if (auto* f = find<void()>(handlers_, event)) {
        auto copy = *f;
        guarded([&] { copy(); });
    }
}
void EventSource::fire(const QString& event, int& a) {
    if (auto* f = find<void(int&)>(handlers_, event)) {
        auto copy = *f;
        guarded([&] { copy(a); });
    }
}
void EventSource::fire(const QString& event, int& a, int b) {
    if (auto* f = find<void(int&, int)>(handlers_, event)) {
        auto copy = *f;
        guarded([&] { copy(a, b); });
    }
}
void EventSource::fire(const QString& event, int a, int b, double x, double y) {
    if (auto* f = find<void(int, int, double, double)>(handlers_, event)) {
        auto copy = *f;
        guarded([&] { copy(a, b, x, y); });
    }
}

// ---- Control ----

Control::Control(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

Form* Control::parentForm() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* f = qobject_cast<Form*>(w)) return f;
    return nullptr;
}

bool Control::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
bool Control::Visible() const { return !isHidden(); }

void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    applyGeometry();
    if (Form* f = parentForm()) f->keepFocusUsable();  // a box moved out of sight lets the focus go
}

void Control::applyGeometry() { setGeometry(px(left_), px(top_), px(width_), px(height_)); }

bool Control::SetFocus() {
    Form* f = parentForm();
    if (!f || !canTakeFocus() || !isVisibleTo(f) || !isEnabledTo(f)) return false;
    f->setFocusedControl(this);
    return true;
}

bool Control::isFocused() const {
    Form* f = parentForm();
    return f && f->ActiveControl() == this;
}

void Control::setForeColor(const QColor& c) {
    for (QWidget* w : {static_cast<QWidget*>(this), inner_}) {
        if (!w) continue;
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::ButtonText, c);
        w->setPalette(p);
    }
}

void Control::setBackColor(const QColor& c) {
    QWidget* w = inner_ ? inner_ : this;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    // A style sheet that paints the background (a frame's) is told the colour itself.
    static const QRegularExpression background(QStringLiteral("background-color:[^;}]*"));
    if (QString sheet = w->styleSheet(); sheet.contains(background))
        w->setStyleSheet(sheet.replace(background, QStringLiteral("background-color: ") + c.name()));
}

void Control::setFontSpec(const QString& family, double pointSize, bool bold, bool italic, bool underline) {
    QFont f(family);
    if (pointSize > 0) f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    setFont(f);
}

void Control::setInner(QWidget* inner) {
    inner_ = inner;
    inner->setGeometry(rect());
    inner->installEventFilter(this);
    inner->setMouseTracking(true);
    setFocusProxy(inner);
}

void Control::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (inner_) inner_->setGeometry(rect());
}

void Control::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible) return;
    if (Form* f = parentForm()) f->keepFocusUsable();
}

void Control::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::EnabledChange || isEnabled()) return;
    if (Form* f = parentForm()) f->keepFocusUsable();
}

bool Control::defaultKey(QKeyEvent*, int) { return false; }

namespace {
int buttonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? vbLeftButton : 0) | (b & Qt::RightButton ? vbRightButton : 0) |
           (b & Qt::MiddleButton ? vbMiddleButton : 0);
}
}  // namespace

bool Control::eventFilter(QObject* watched, QEvent* e) {
    Form* f = parentForm();
    if (f && f->tearingDown()) return false;
    switch (e->type()) {
    case QEvent::KeyPress:
        return f && f->handleKey(this, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
        if (f) f->handleKeyRelease(this, static_cast<QKeyEvent*>(e));
        return false;
    case QEvent::FocusIn:  // a click, or Qt's own keyboard focus (an access key)
        if (f && f->isLoaded() && f->ActiveControl() != this)
            f->setFocusedControl(this, static_cast<QFocusEvent*>(e)->reason());
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        // Through global coordinates: the watched widget need not be a descendant any more.
        const QPoint p = watched == this ? me->position().toPoint() : mapFromGlobal(me->globalPosition().toPoint());
        const char* name = e->type() == QEvent::MouseMove ? "MouseMove"
                           : e->type() == QEvent::MouseButtonPress ? "MouseDown" : "MouseUp";
        int button = e->type() == QEvent::MouseMove ? buttonOf(me->buttons()) : buttonOf(me->button());
        fire(QString::fromLatin1(name), button, shiftOf(me->modifiers()), twips(p.x()), twips(p.y()));
        if (e->type() == QEvent::MouseButtonRelease && clickOnMouseRelease() && rect().contains(p)) fire("Click");
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (clickOnMouseRelease()) fire("DblClick");
        return false;
    default:
        return false;
    }
}

}  // namespace forms
