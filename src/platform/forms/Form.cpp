#include "platform/forms/Form.h"

#include "platform/sys/Printer.h"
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
// Window chrome added to the client area (border and caption), in twips.
constexpr double FrameWidth = 90, FrameHeight = 405;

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

[[noreturn]] void designError(const Form* f, const QString& what) {
    throw std::logic_error((f->formName() + ": " + what).toStdString());
}

// ---- Design properties ----
struct Props {
    QHash<QString, QString> v;
    bool has(const char* k) const { return v.contains(QLatin1String(k)); }
    QString str(const char* k) const { return v.value(QLatin1String(k)); }
    int num(const char* k, int def = 0) const {
        bool ok = false;
        int n = str(k).toInt(&ok);
        return ok ? n : def;
    }
};

Props parseProps(const Form* f, const QString& text, std::initializer_list<const char*> allowed) {
    Props p;
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString item = part.trimmed();
        if (item.isEmpty()) continue;
        const int eq = item.indexOf(QLatin1Char('='));
        const QString key = (eq < 0 ? item : item.left(eq)).trimmed().toLower();
        const QString value = eq < 0 ? QString() : item.mid(eq + 1).trimmed();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == QLatin1String(a); }))
            designError(f, "unknown design property '" + key + "' in \"" + text + "\"");
        p.v.insert(key, value);
    }
    return p;
}

QFont fontFrom(const QString& desc, const QFont& base) {
    QFont f = base;
    const QStringList parts = desc.split(QLatin1Char(','));
    if (!parts.value(0).trimmed().isEmpty()) f.setFamily(parts[0].trimmed());
    for (int i = 1; i < parts.size(); ++i) {
        const QString s = parts[i].trimmed().toLower();
        bool ok = false;
        const double size = s.toDouble(&ok);
        if (ok) f.setPointSizeF(size);
        else if (s == QLatin1String("bold")) f.setBold(true);
        else if (s == QLatin1String("italic")) f.setItalic(true);
        else if (s == QLatin1String("underline")) f.setUnderline(true);
    }
    return f;
}

int alignOf(const QString& s) {
    if (s == QLatin1String("right")) return vbRightJustify;
    if (s == QLatin1String("center") || s == QLatin1String("centre")) return vbCenter;
    return vbLeftJustify;
}

bool isGraphical(const Control* c) {
    return qobject_cast<const Label*>(c) || qobject_cast<const Shape*>(c) || qobject_cast<const Line*>(c) ||
           qobject_cast<const Image*>(c);
}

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

void Form::build() {
    // The previous controls go; the design table makes new ones.
    for (Control* c : std::as_const(controls_)) {
        c->clearHandlers();
        if (c->parentWidget() == this) {
            c->QWidget::setVisible(false);
            c->deleteLater();
        }
    }
    controls_.clear();
    focused_ = nullptr;
    default_ = cancel_ = nullptr;
    clearHandlers();

    const Design& d = design();
    const Props wp = parseProps(this, d.props, {"center", "fixed", "borderless", "back", "picture", "font", "left", "top"});
    setWindowTitle(d.caption);
    if (wp.has("font")) setFont(fontFrom(wp.str("font"), QApplication::font()));
    if (wp.has("back")) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(wp.str("back")));
        setPalette(p);
        setAutoFillBackground(true);
    }
    if (wp.has("picture")) setPicture(wp.str("picture"));
    // A borderless window has neither border nor title bar: its outer size is its client area.
    const bool borderless = wp.has("borderless");
    setWindowFlag(Qt::FramelessWindowHint, borderless);
    chromeW_ = borderless ? 0 : FrameWidth;
    chromeH_ = borderless ? 0 : FrameHeight;
    width_ = d.width + chromeW_;
    height_ = d.height + chromeH_;
    resize(px(d.width), px(d.height));
    if (wp.has("fixed")) setFixedSize(px(d.width), px(d.height));
    if (wp.has("left") || wp.has("top")) move(px(wp.num("left")), px(wp.num("top")));
    if (wp.has("center") && !built_) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect a = s->availableGeometry();
            move(a.center() - QPoint(width() / 2, height() / 2));
        }
    }

    QHash<QString, Control*> byName;
    for (const Ctl& ctl : d.controls) {
        const QString name = ctl.name;
        if (byName.contains(name)) designError(this, "control " + name + " listed twice");
        const Props p = parseProps(this, ctl.props,
                                   {"in", "hidden", "disabled", "locked", "notab", "tab", "tip", "maxlen", "password",
                                    "multiline", "align", "default", "cancel", "picture", "stretch", "style", "font",
                                    "bold", "size", "fore", "back", "opaque", "wrap", "autosize", "value", "items",
                                    "interval", "shape", "borderwidth", "bordercolor", "fill", "noborder", "pattern"});
        QWidget* parent = this;
        if (p.has("in")) {
            Control* container = byName.value(p.str("in"));
            if (!qobject_cast<Frame*>(container))
                designError(this, "container " + p.str("in") + " of " + name + " is not a frame listed before it");
            parent = container;
        }
        Control* c = nullptr;
        switch (ctl.kind) {
        case K::Label: {
            auto* x = new Label(parent);
            x->setCaption(ctl.caption);
            if (p.has("align")) x->setAlignment(alignOf(p.str("align")));
            if (p.has("opaque")) x->setBackStyle(1);
            if (p.has("autosize")) x->setAutoSize(true);
            c = x;
            break;
        }
        case K::TextBox: {
            auto* x = new TextBox(parent, p.has("multiline"));
            x->setText(ctl.caption);
            if (p.has("locked")) x->setLocked(true);
            if (p.has("maxlen")) x->setMaxLength(p.num("maxlen"));
            if (p.has("password")) x->setPasswordChar(p.str("password").isEmpty() ? QChar('*') : p.str("password").at(0));
            if (p.has("align")) x->setAlignment(alignOf(p.str("align")));
            c = x;
            break;
        }
        case K::CommandButton: {
            auto* x = new CommandButton(parent);
            x->setCaption(ctl.caption);
            if (p.has("picture") && !x->setPicture(p.str("picture")))
                qWarning("%s: picture %s of %s not readable", qPrintable(formName()), qPrintable(p.str("picture")),
                         qPrintable(name));
            c = x;
            break;
        }
        case K::ComboBox: {
            auto* x = new ComboBox(parent, p.num("style"));
            for (const QString& item : p.str("items").split(QLatin1Char('|'), Qt::SkipEmptyParts)) x->AddItem(item);
            if (!ctl.caption.isEmpty()) x->setText(ctl.caption);
            if (p.has("locked")) x->setLocked(true);
            c = x;
            break;
        }
        case K::ListBox: {
            auto* x = new ListBox(parent);
            for (const QString& item : p.str("items").split(QLatin1Char('|'), Qt::SkipEmptyParts)) x->AddItem(item);
            c = x;
            break;
        }
        case K::CheckBox: {
            auto* x = new CheckBox(parent);
            x->setCaption(ctl.caption);
            c = x;
            break;
        }
        case K::OptionButton: {
            auto* x = new OptionButton(parent);
            x->setCaption(ctl.caption);
            c = x;
            break;
        }
        case K::Frame: {
            auto* x = new Frame(parent);
            x->setCaption(ctl.caption);
            if (p.has("noborder")) x->setBorderStyle(0);
            c = x;
            break;
        }
        case K::Shape: {
            auto* x = new Shape(parent);
            x->setShape(p.num("shape"));
            if (p.has("borderwidth")) x->setBorderWidth(p.num("borderwidth", 1));
            if (p.has("bordercolor")) x->setBorderColor(QColor(p.str("bordercolor")));
            if (p.has("fill")) x->setFillColor(QColor(p.str("fill")));
            if (p.has("noborder")) x->setBorderStyle(0);
            if (p.has("back")) x->setFillColor(QColor(p.str("back")));
            c = x;
            break;
        }
        case K::Line: {
            auto* x = new Line(parent);
            if (p.has("borderwidth")) x->setBorderWidth(p.num("borderwidth", 1));
            if (p.has("bordercolor")) x->setBorderColor(QColor(p.str("bordercolor")));
            c = x;
            break;
        }
        case K::Image: {
            auto* x = new Image(parent);
            if (p.has("stretch")) x->setStretch(true);
            if (p.has("picture") && !x->tryLoadPicture(p.str("picture")))
                qWarning("%s: picture %s of %s not readable", qPrintable(formName()), qPrintable(p.str("picture")),
                         qPrintable(name));
            c = x;
            break;
        }
        case K::Timer: {
            auto* x = new Timer(parent);
            x->setInterval(p.num("interval"));
            if (p.has("disabled")) x->setEnabled(false);
            c = x;
            break;
        }
        case K::Grid: c = new Grid(parent); break;
        case K::RichTextBox: {
            auto* x = new RichTextBox(parent);
            x->setText(ctl.caption);
            if (p.has("locked")) x->setLocked(true);
            c = x;
            break;
        }
        case K::DriveListBox: c = new DriveListBox(parent); break;
        case K::DirListBox: c = new DirListBox(parent); break;
        case K::FileListBox: {
            auto* x = new FileListBox(parent);
            if (p.has("pattern")) x->setPattern(p.str("pattern"));
            c = x;
            break;
        }
        }
        c->setObjectName(name);
        c->setTabIndex(p.has("tab") ? p.num("tab") : controls_.size());
        if (p.has("notab")) c->setTabStop(false);
        if (p.has("tip")) c->setToolTipText(p.str("tip"));
        if (p.has("font") || p.has("bold") || p.has("size")) {
            QFont f = fontFrom(p.str("font"), c->font());
            if (p.has("bold")) f.setBold(true);
            if (p.has("size")) f.setPointSizeF(p.str("size").toDouble());
            c->setFont(f);
        }
        if (p.has("fore")) c->setForeColor(QColor(p.str("fore")));
        if (p.has("back") && ctl.kind != K::Shape) {
            c->setBackColor(QColor(p.str("back")));
            if (auto* l = qobject_cast<Label*>(c)) l->setBackStyle(1);
        }
        if (p.has("wrap"))
            if (auto* l = qobject_cast<Label*>(c)) l->setWordWrap(true);
        c->Move(ctl.left, ctl.top, ctl.width, ctl.height);
        if (ctl.kind != K::Timer) {
            c->QWidget::setVisible(!p.has("hidden"));
            if (p.has("disabled")) c->QWidget::setEnabled(false);
        } else {
            c->QWidget::setVisible(false);
        }
        controls_.append(c);
        byName.insert(name, c);
        // Settings that look at the window come last.
        if (auto* b = qobject_cast<CommandButton*>(c)) {
            if (p.has("default")) b->setDefault(true);
            if (p.has("cancel")) b->setCancel(true);
        }
        if (auto* o = qobject_cast<OptionButton*>(c); o && p.num("value") != 0) o->setValue(true);
        if (auto* x = qobject_cast<CheckBox*>(c)) x->setValue(p.num("value"));
    }
    // Drawn controls lie beneath the others, later ones above earlier ones; a frame's box beneath all.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (isGraphical(*it)) (*it)->lower();
    for (Control* c : std::as_const(controls_))
        if (auto* fr = qobject_cast<Frame*>(c); fr && fr->inner()) fr->inner()->lower();

    // Members bound by name.
    for (const Slot& s : slots_) {
        Control* c = byName.value(s.name);
        if (!c) designError(this, "no control " + s.name + " in the design table");
        if (!s.bind(c)) designError(this, "control " + s.name + " is of another kind than its member");
    }
    // Handlers connected by name.
    for (const Binding& b : bindings_) {
        const int cut = b.name.lastIndexOf(QLatin1Char('_'));
        if (cut <= 0) designError(this, "handler name " + b.name + " is not <control>_<Event>");
        const QString target = b.name.left(cut), event = b.name.mid(cut + 1);
        EventSource* src = target == QLatin1String("Form") ? static_cast<EventSource*>(this) : byName.value(target);
        if (!src) designError(this, "handler " + b.name + ": no control " + target);
        try {
            src->on(event, b.handler);
        } catch (const std::logic_error& e) {
            designError(this, "handler " + b.name + ": " + QString::fromUtf8(e.what()));
        }
    }
    built_ = true;
    connectEvents();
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
    sys::printer().setFailureNotice([](const QString& text) { MsgBox(text, vbExclamation, QStringLiteral("Print")); });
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
