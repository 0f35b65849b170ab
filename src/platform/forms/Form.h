#pragma once
// The window runtime's Form base class; with it come the design tables (Design.h), the one-instance
// registry and End (Registry.h), keys and SendKeys (Keys.h) and the platform set-up (Platform.h).
//
// How a window is declared (header):
//
//   #include "platform/forms/Form.h"
//
//   class frmLogin : public forms::Form {
//       FORM(frmLogin)
//   public:
//       CONTROL(TextBox, txt_pass);        // forms::TextBox* txt_pass, bound by name at each load
//       CONTROL(CommandButton, cmdOK);
//       CONTROL(Label, Label72);
//       db::Connection SchoolConnection;   // non-control members live across unloads
//
//       EVENT(Form_Load)();                                  // declares and connects the handler
//       EVENT(cmdOK_Click)();
//       EVENT(txt_pass_KeyPress)(int& KeyAscii);             // set KeyAscii = 0 to swallow
//       EVENT(txt_pass_KeyUp)(int& KeyCode, int Shift);
//       EVENT(txt_pass_Change)();
//       EVENT(Form_QueryUnload)(int& Cancel, int UnloadMode);
//   private:
//       WIRING(connectChain)();                              // connections made in code, at every load
//       void ShowRecord();                                   // ordinary private procedure
//   };
//
// and its design table (source): window caption, client width and height in twips, window properties,
// then one row per control: kind, name, caption or text, left, top, width, height (twips, relative to its
// container), then typed options (Design.h lists them all; a misspelt one fails the build):
//
//   const forms::Design& frmLogin::design() const {
//       using namespace forms;
//       static const Design d{"Login", 6000, 3700, WindowProps().center().fixed(), {
//           Ctl{K::Label,         "Label1",   "Enter as", 240, 240, 1215, 255},
//           Ctl{K::ComboBox,      "cmb_as",   "",         1560, 240, 2535, 315}.items({"Administrator"}).tab(1),
//           Ctl{K::TextBox,       "txt_pass", "",         1560, 720, 2535, 315}.password('*').maxLength(20).tab(0).tip("Password"),
//           Ctl{K::CommandButton, "cmdOK",    "",         1560, 1200, 735, 615}.defaultButton().picture(":/admin/ok.png"),
//           Ctl{K::CommandButton, "cmdExit",  "",         2400, 1200, 735, 615}.cancelButton().icon(QStyle::SP_DialogCloseButton),
//           Ctl{K::Label,         "Label2",   "Tarvo",    240, 1900, 3000, 300}.center().font({"Verdana", 10, true}).fore("#800000"),
//           Ctl{K::Frame,         "Frame1",   "Details",  120, 1900, 5000, 1500},
//           Ctl{K::TextBox,       "txtSN",    "",         120, 240, 3000, 315}.in("Frame1").locked(),
//           Ctl{K::Timer,         "Timer1",   "",         0, 0, 0, 0}.interval(100),
//       }};
//       return d;
//   }
//
// Window properties: WindowProps().center().fixed().borderless().toolWindow().back("#dfe7f1").picture(path)
// .font(...).at(l, t);
// WindowProps() alone for none. Report layouts are written the same way (platform/report/Layout.h).
//
//   void frmLogin::cmdOK_Click() {
//       if (txt_pass->Text().isEmpty()) {
//           forms::MsgBox("Please enter password.", forms::vbInformation, "Password missing");
//           txt_pass->SetFocus();
//           return;
//       }
//       forms::form<frmLogin2>()->Show();                  // touch: loads hidden (Form_Load) if needed
//       forms::form<frmLogin2>()->Text1->setText("1");
//       forms::form<frmMain>()->Label72->setCaption(cmb_as->Text());
//       Hide(); forms::DoEvents(); Unload();
//   }
//
// Rules:
// - A window is reached only through forms::form<frmX>() (the touch); never keep the pointer across a call
//   that may unload it. forms::isLoaded<frmX>() asks without loading.
// - Handler names are "<control>_<Event>" or "Form_<Event>"; they are connected at every load, before
//   Form_Load. A handler for a missing control or with the wrong argument list throws std::logic_error at
//   load, so the first test that loads the window finds it.
// - A table that names controls by text (rules, plans, setups) looks them up with namedControl(name, table)
//   and does so when the window loads: a misspelt name throws std::logic_error naming window and control.
//   Tables of one window's own controls name them by member instead (&frmMain::cmdAdd).
// - One handler per event of a control: a second one (a named handler and a connection made in code, or two
//   connections) throws std::logic_error at load, naming the window, control and event. Nothing is replaced
//   silently. Code that connects only where the window has no handler of its own asks hasHandler(event).
// - Connections made in code: declare WIRING(name)() in the class (a family base, its window class, or both)
//   and define name() in the source. They run at every load after the named handlers, in declaration order
//   (the family's before its window's); neither calls the other.
// - Control pointers are valid while the window is loaded. Unload() hides the window and leaves the controls
//   as they are until the next load rebuilds them from the design table (so code after Unload() in a handler
//   keeps running safely, but to reload use forms::form<Self>()).
// - Event shapes and names: see Control.h. Control kinds: see Controls.h.
// - A family of near-identical windows: put the controls and handlers in a base class declared with
//   FORM_FAMILY(Base) (derived from forms::Form), and give each window its own class with FORM(frmX) and
//   design() (the table may be built by a function returning a Design: differences as data).
// - A vb::Error (or other std::exception) that escapes a handler is shown in a message box
//   ("Run-time error 'n': ...", critical icon, title "Tarvo") and the code that raised the event goes on;
//   std::logic_error (a programming mistake) passes through.
// - Something the program tried and could not do is told with forms::report(forms::Failure{...}): what
//   failed, why, the box's title and icon (Failure.h). A refusal of what the clerk typed is a plain MsgBox.
// - Focus is tracked per window (ActiveControl()), also on hidden windows; SetFocus on a hidden or
//   disabled control does nothing and returns false. A focused control hidden, disabled or left outside the
//   shrunk window gives the focus to the next usable one. Enter in any control but a command button presses
//   the window's usable default button; Esc its cancel button; Enter and Space on a focused button press it
//   only while usable; Tab moves in TabIndex order and selects the whole text of the box it enters.
// - End() and unloading the last loaded window end the program; programEnded() tells so (tests).

#include "platform/forms/Controls.h"
#include "platform/forms/Design.h"
#include "platform/forms/Failure.h"
#include "platform/forms/MsgBox.h"

#include <QList>
#include <QMap>
#include <functional>
#include <initializer_list>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace forms {

enum WindowStateKind : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

class Form : public QWidget, public EventSource {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    virtual const Design& design() const = 0;
    virtual QString formName() const = 0;
    QString sourceName() const override { return QStringLiteral("Form"); }

    // Loads (hidden) when not loaded: builds the controls, connects handlers, runs Form_Load.
    void Load();
    bool isLoaded() const { return loaded_; }
    // Loads if needed and shows modeless; a loaded window is only brought to the front.
    void Show();
    void Hide();
    // Runs Form_QueryUnload and Form_Unload (either may cancel), hides the window and marks it unloaded;
    // the next touch builds fresh controls. Unloading the last loaded window ends the program.
    void Unload();
    bool Visible() const { return isVisible(); }
    void Refresh() { repaint(); }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

    // Outer geometry in twips (as the program sets it); the client area is ScaleWidth x ScaleHeight.
    double Left() const;
    double Top() const;
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double t);
    void setTop(double t);
    void setWidth(double t);
    void setHeight(double t);
    void Move(double left, double top, double width = -1, double height = -1);
    double ScaleWidth() const;
    double ScaleHeight() const;
    int WindowState() const;
    void setWindowState(int vbState);  // vbNormal, vbMinimized, vbMaximized
    void setBackColor(const QColor& c);
    bool setPicture(const QString& path);  // background picture

    // The window's focused control (tracked by the runtime, also when hidden or offscreen); null if none.
    Control* ActiveControl() const { return focused_; }

    Control* control(const QString& name) const;  // null when there is no such control
    template <class T> T* control(const QString& name) const { return qobject_cast<T*>(control(name)); }
    // A control that a table names by text (a live-total rule, a money pass, a setup record): when the
    // window has no control of that name and kind, throws std::logic_error "<window>: <table> names <name>,
    // ...", as a handler for a missing control does at load.
    template <class T = Control> T* namedControl(const QString& name, const char* table) const {
        Control* c = control(name);
        T* t = qobject_cast<T*>(c);
        if (!t) nameError(name, table, c != nullptr);
        return t;
    }
    [[noreturn]] void nameError(const QString& name, const char* table, bool otherKind) const;
    const QList<Control*>& controls() const { return controls_; }
    CommandButton* defaultButton() const;
    CommandButton* cancelButton() const;

    // Focus moves as Tab / Shift+Tab do (tab order, controls the clerk can use); false when no other
    // control can take it. why: Tab or Backtab when a key moves it (a text box then selects its text).
    bool focusNext(bool forward = true, Qt::FocusReason why = Qt::OtherFocusReason);
    // Whether the clerk can see and use c: shown and enabled in this window, and not wholly outside the
    // window's client area or its containers (a panel the window was shrunk over).
    bool canUse(const Control* c) const;
    // A focused control the clerk can no longer use (hidden, disabled, shrunk out of sight) gives the focus
    // to the next one in the tab order.
    void keepFocusUsable();

    // Runtime internals used by controls.
    bool tearingDown() const { return tearingDown_; }
    void setFocusedControl(Control* c, Qt::FocusReason why = Qt::OtherFocusReason);
    bool handleKey(Control* c, QKeyEvent* e);
    void handleKeyRelease(Control* c, QKeyEvent* e);
    void buttonDefaultChanged(CommandButton* b);
    void buttonCancelChanged(CommandButton* b);

protected:
    // Connects a handler by its "<control>_<Event>" name at every load (used by EVENT).
    struct Binding {
        QString name;
        Handler handler;
    };
    template <class C, class... A> int bindEvent(const char* name, C* self, void (C::*m)(A...)) {
        std::function<void(A...)> f = [self, m](A... a) { (self->*m)(std::forward<A>(a)...); };
        bindings_.push_back({QString::fromLatin1(name), Handler(std::move(f))});
        return 0;
    }
    template <class T> T* bindControl(const char* name, T** where) {
        slots_.push_back({QString::fromLatin1(name), [where](Control* c) {
                              *where = c ? qobject_cast<T*>(c) : nullptr;
                              return c == nullptr || *where != nullptr;
                          }});
        return nullptr;
    }
    // Connections made in code at every load (used by WIRING).
    template <class C> int bindWiring(C* self, void (C::*m)()) {
        wirings_.push_back([self, m] { (self->*m)(); });
        return 0;
    }

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool focusNextPrevChild(bool next) override;  // Qt's own moves (a focused widget hidden) keep the tab order

private:
    friend void End();
    friend void resetProgram();
    struct Slot {
        QString name;
        std::function<bool(Control*)> bind;
    };
    void build();
    void unloadSilently();
    bool unloadWith(int mode);
    Control* createControl(const Ctl& c, QWidget* parent);

    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> wirings_;
    std::vector<Slot> slots_;
    QList<Control*> controls_;
    QList<Control*> oldControls_;
    Control* focused_ = nullptr;
    CommandButton* default_ = nullptr;
    CommandButton* cancel_ = nullptr;
    double width_ = 0, height_ = 0;
    double chromeW_ = 0, chromeH_ = 0;  // border and title bar, in twips
    bool loaded_ = false, built_ = false, tearingDown_ = false;
};

}  // namespace forms

// A window class; it is listed when the program starts (forms::windowClasses()), however it is declared.
#define FORM(Name)                                                             \
public:                                                                        \
    using Self = Name;                                                         \
    using TarvoListedWindow = Name;                                            \
    const ::forms::Design& design() const override;                           \
    QString formName() const override { return QStringLiteral(#Name); }       \
    static ::forms::Form* tarvoTouch_() { return ::forms::form<Name>(); }     \
                                                                               \
private:                                                                       \
    static inline const bool tarvoListed_ = ::forms::detail::listWindow(#Name, __FILE__, &Name::tarvoTouch_);

#define FORM_FAMILY(Name) \
public:                   \
    using Self = Name;    \
                          \
private:

#define CONTROL(Type, name) ::forms::Type* name = this->template bindControl<::forms::Type>(#name, &name)

#define WIRING(name)                                                           \
    int tarvoWiring_##name##_ = this->bindWiring(static_cast<Self*>(this), &Self::name); \
    void name

#define EVENT(name)                                                            \
    int tarvoEvent_##name##_ = this->bindEvent(#name, static_cast<Self*>(this), &Self::name); \
    void name

// The rest of the runtime that windows use: the registry and End, keys and SendKeys, the platform set-up.
#include "platform/forms/Keys.h"
#include "platform/forms/Platform.h"
#include "platform/forms/Registry.h"
