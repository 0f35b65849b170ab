#include "platform/forms/Form.h"

#include "platform/sys/ProgramFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace forms {

namespace {

struct Runtime {
    std::map<std::type_index, Form*> instances;
    std::vector<Form*> order;  // creation order
    QList<Form*> zorder;       // shown windows, the active one last
    bool ended = false;
    bool quitOnEnd = true;
    bool manualTimers = false;
};
Runtime& rt() {
    static Runtime r;
    return r;
}

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }


int vbKeyOf(const QKeyEvent* e) {
    const int k = e->key();
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    return 0;
}

int keyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: case Qt::Key_Tab: case Qt::Key_Backtab: return 0;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const int c = t.at(0).unicode();
    if (c == 127) return 0;
    return (c >= 32 || (c >= 1 && c <= 26)) ? c : 0;
}

int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}

void makeActive(Form* f) {
    Runtime& r = rt();
    Form* old = r.zorder.isEmpty() ? nullptr : r.zorder.last();
    r.zorder.removeAll(f);
    r.zorder.append(f);
    if (old == f) return;
    if (old) old->fire("Deactivate");
    if (activeForm() == f) f->fire("Activate");
}

void leaveZorder(Form* f) {
    Runtime& r = rt();
    const bool wasActive = !r.zorder.isEmpty() && r.zorder.last() == f;
    r.zorder.removeAll(f);
    if (wasActive && !r.zorder.isEmpty()) r.zorder.last()->fire("Activate");
}
}  // namespace

// ---- Form ----

Form::Form() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
}

Form::~Form() {
    tearingDown_ = true;
    rt().zorder.removeAll(this);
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
    if (!focused_) focusNext();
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

namespace {
bool usable(const Form* f, const Control* c) { return c && c->isVisibleTo(f) && c->isEnabledTo(f); }
}  // namespace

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

void Form::focusNext(bool forward) {
    QList<Control*> stops;
    for (Control* c : std::as_const(controls_))
        if ((c->canTakeFocus() && c->TabStop()) || c == focused_) stops.append(c);
    std::stable_sort(stops.begin(), stops.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    const int n = stops.size();
    const int at = stops.indexOf(focused_);
    for (int step = 1; step <= n; ++step) {
        const int i = at < 0 ? (forward ? step - 1 : n - step) : ((at + (forward ? step : -step)) % n + n) % n;
        Control* c = stops[i];
        if (c != focused_ && c->canTakeFocus() && c->TabStop() && usable(this, c)) {
            setFocusedControl(c);
            return;
        }
    }
}

void Form::setFocusedControl(Control* c) {
    if (c == focused_) {
        if (c && isVisible() && !c->inputWidget()->hasFocus()) c->inputWidget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    Control* old = focused_;
    focused_ = c;
    if (old) old->fire("LostFocus");
    if (focused_ != c || !c) return;  // a LostFocus handler moved the focus on
    if (isVisible()) c->inputWidget()->setFocus(Qt::OtherFocusReason);
    c->fire("GotFocus");
}

bool Form::handleKey(Control* c, QKeyEvent* e) {
    const int code = vbKeyOf(e);
    const int shift = shiftOf(e->modifiers());
    if (code == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask))) {
        focusNext(!(shift & vbShiftMask) && e->key() != Qt::Key_Backtab);
        return true;
    }
    if (code == vbKeyReturn && !qobject_cast<CommandButton*>(c) && usable(this, default_)) {
        default_->fire("Click");
        return true;
    }
    if (code == vbKeyEscape && usable(this, cancel_)) {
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

// ---- Registry and program ----

namespace detail {
Form* instance(std::type_index type, Form* (*make)()) {
    Runtime& r = rt();
    auto it = r.instances.find(type);
    if (it != r.instances.end()) return it->second;
    Form* f = make();
    r.instances.emplace(type, f);
    r.order.push_back(f);
    return f;
}
Form* existing(std::type_index type) {
    auto it = rt().instances.find(type);
    return it == rt().instances.end() ? nullptr : it->second;
}
}  // namespace detail

QList<Form*> loadedForms() {
    QList<Form*> out;
    for (Form* f : rt().order)
        if (f->isLoaded()) out.append(f);
    return out;
}

Form* activeForm() { return rt().zorder.isEmpty() ? nullptr : rt().zorder.last(); }

void End() {
    Runtime& r = rt();
    r.ended = true;
    for (Form* f : r.order)
        if (f->isLoaded()) f->unloadSilently();
    r.zorder.clear();
    if (r.quitOnEnd) QCoreApplication::quit();
}

bool programEnded() { return rt().ended; }
void setQuitOnEnd(bool quit) { rt().quitOnEnd = quit; }

void resetProgram() {
    Runtime& r = rt();
    for (Form* f : r.order)
        if (f->isLoaded()) f->unloadSilently();
    std::vector<Form*> all;
    all.swap(r.order);
    r.instances.clear();
    r.zorder.clear();
    for (Form* f : all) delete f;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.ended = false;
}

void setupPlatform() {
    static const struct {
        const char* name;
        QStringList subs;
    } fonts[] = {
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"Verdana", {"DejaVu Sans", "Liberation Sans"}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
        {"Century Schoolbook", {"C059", "Century Schoolbook L", "Liberation Serif"}},
    };
    for (const auto& f : fonts) QFont::insertSubstitutions(QString::fromLatin1(f.name), f.subs);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QFont base(QStringLiteral("MS Sans Serif"));
        base.setPointSizeF(8.25);
        QApplication::setFont(base);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication::setApplicationName(sys::appTitle());
}

void DoEvents() { QCoreApplication::processEvents(); }

void simulateKey(Control* c, int vbKey, int shift) {
    if (!c) return;
    Qt::KeyboardModifiers mods;
    if (shift & vbShiftMask) mods |= Qt::ShiftModifier;
    if (shift & vbCtrlMask) mods |= Qt::ControlModifier;
    if (shift & vbAltMask) mods |= Qt::AltModifier;
    int key = 0;
    QString text;
    switch (vbKey) {
    case vbKeyReturn: key = Qt::Key_Return; text = QStringLiteral("\r"); break;
    case vbKeyEscape: key = Qt::Key_Escape; text = QString(QChar(27)); break;
    case vbKeyTab: key = (shift & vbShiftMask) ? Qt::Key_Backtab : Qt::Key_Tab; text = QStringLiteral("\t"); break;
    case vbKeyBack: key = Qt::Key_Backspace; text = QString(QChar(8)); break;
    case vbKeyDelete: key = Qt::Key_Delete; break;
    case vbKeyInsert: key = Qt::Key_Insert; break;
    case vbKeyHome: key = Qt::Key_Home; break;
    case vbKeyEnd: key = Qt::Key_End; break;
    case vbKeyLeft: key = Qt::Key_Left; break;
    case vbKeyUp: key = Qt::Key_Up; break;
    case vbKeyRight: key = Qt::Key_Right; break;
    case vbKeyDown: key = Qt::Key_Down; break;
    case vbKeyPageUp: key = Qt::Key_PageUp; break;
    case vbKeyPageDown: key = Qt::Key_PageDown; break;
    case vbKeySpace: key = Qt::Key_Space; text = QStringLiteral(" "); break;
    default:
        if (vbKey >= vbKeyF1 && vbKey < vbKeyF1 + 12) key = Qt::Key_F1 + (vbKey - vbKeyF1);
        else if (vbKey >= 'A' && vbKey <= 'Z') {
            key = vbKey;
            text = (shift & vbShiftMask) ? QString(QChar(vbKey)) : QString(QChar(vbKey)).toLower();
            if (shift & vbCtrlMask) text = QString(QChar(vbKey - 'A' + 1));
        } else if (vbKey >= '0' && vbKey <= '9') {
            key = vbKey;
            text = QString(QChar(vbKey));
        } else key = vbKey;
    }
    Form* f = c->parentForm();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(c->inputWidget(), &press);
    Control* after = (f && f->isLoaded() && f->ActiveControl()) ? f->ActiveControl() : c;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(after->inputWidget(), &release);
}

void simulateChar(Control* c, QChar ch) {
    if (!c) return;
    int key = ch.toUpper().unicode();
    Qt::KeyboardModifiers mods;
    if (ch.isLetter() && ch.isUpper()) mods |= Qt::ShiftModifier;
    if (ch == QLatin1Char(' ')) key = Qt::Key_Space;
    Form* f = c->parentForm();
    QKeyEvent press(QEvent::KeyPress, key, mods, QString(ch));
    QCoreApplication::sendEvent(c->inputWidget(), &press);
    Control* after = (f && f->isLoaded() && f->ActiveControl()) ? f->ActiveControl() : c;
    QKeyEvent release(QEvent::KeyRelease, key, mods, QString(ch));
    QCoreApplication::sendEvent(after->inputWidget(), &release);
}

void SendKeys(const QString& keys) {
    static const QHash<QString, int> named = {
        {"HOME", vbKeyHome}, {"END", vbKeyEnd}, {"TAB", vbKeyTab}, {"ENTER", vbKeyReturn}, {"UP", vbKeyUp},
        {"DOWN", vbKeyDown}, {"LEFT", vbKeyLeft}, {"RIGHT", vbKeyRight}, {"BS", vbKeyBack},
        {"BACKSPACE", vbKeyBack}, {"DEL", vbKeyDelete}, {"DELETE", vbKeyDelete}, {"ESC", vbKeyEscape},
        {"ESCAPE", vbKeyEscape}, {"PGUP", vbKeyPageUp}, {"PGDN", vbKeyPageDown}, {"INSERT", vbKeyInsert},
        {"F4", vbKeyF4},
    };
    int shift = 0;
    for (int i = 0; i < keys.size(); ++i) {
        Form* f = activeForm();
        Control* target = f ? f->ActiveControl() : nullptr;
        const QChar ch = keys.at(i);
        if (ch == QLatin1Char('+')) { shift |= vbShiftMask; continue; }
        if (ch == QLatin1Char('^')) { shift |= vbCtrlMask; continue; }
        if (ch == QLatin1Char('%')) { shift |= vbAltMask; continue; }
        int key = -1;
        QChar literal;
        if (ch == QLatin1Char('~')) key = vbKeyReturn;
        else if (ch == QLatin1Char('{')) {
            const int close = keys.indexOf(QLatin1Char('}'), i + 2);
            if (close < 0) return;
            const QString name = keys.mid(i + 1, close - i - 1);
            i = close;
            if (name.size() == 1) literal = name.at(0);
            else key = named.value(name.toUpper(), -1);
        } else literal = ch;
        if (target) {
            if (key > 0) simulateKey(target, key, shift);
            else if (!literal.isNull() && shift == 0) simulateChar(target, literal);
            else if (!literal.isNull()) simulateKey(target, literal.toUpper().unicode(), shift);
        }
        shift = 0;
    }
}

void setManualTimers(bool manual) { rt().manualTimers = manual; }
bool manualTimers() { return rt().manualTimers; }

}  // namespace forms
