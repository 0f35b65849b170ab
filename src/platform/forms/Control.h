#pragma once
// Base of every control: name, place in twips, enabled/visible, tab order, focus, tag, tool tip,
// and the named events the windows handle ("Click", "Change", "KeyPress", ...).

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <variant>

class QKeyEvent;

namespace forms {

class Form;

// ---- Twips: 15 twips per pixel, converted in one place. ----
constexpr double TwipsPerPixel = 15.0;
inline int px(double twips) { return int(twips / TwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline double twips(int pixels) { return pixels * TwipsPerPixel; }

// ---- Key codes and shift masks as the handlers see them. ----
enum KeyCode : int {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
    vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36,
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
    vbKey0 = 48, vbKeyA = 65, vbKeyF1 = 112, vbKeyF4 = 115,
};
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1 };
enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// A handler of one of the four event shapes:
//   void()                                  Click, DblClick, Change, GotFocus, LostFocus, Timer, RowColChange,
//                                           DropDown, PathChange, Load, Activate, Deactivate, Resize
//   void(int& KeyAscii)                     KeyPress (set KeyAscii = 0 to swallow the key), Unload(int& Cancel)
//   void(int& KeyCode, int Shift)           KeyDown, KeyUp, QueryUnload(int& Cancel, int UnloadMode)
//   void(int Button, int Shift, double X, double Y)   MouseMove, MouseDown, MouseUp (X, Y in twips)
using Handler = std::variant<std::function<void()>, std::function<void(int&)>, std::function<void(int&, int)>,
                             std::function<void(int, int, double, double)>>;

// Which of the four shapes an event name takes; -1 for an unknown name.
int eventShape(const QString& event);

// Holds named handlers and raises them. Shared by Control and Form.
class EventSource {
public:
    virtual ~EventSource() = default;
    // Connects a handler; throws std::logic_error when the event is unknown, the shape differs, or the event
    // has a handler already (one handler per event: none is ever replaced or lost).
    void on(const QString& event, Handler handler);
    bool hasHandler(const QString& event) const { return handlers_.contains(event); }
    // The name errors give: the control's name, "Form" for a window.
    virtual QString sourceName() const = 0;
    void clearHandlers() { handlers_.clear(); }

    void fire(const QString& event);
    void fire(const QString& event, int& a);
    void fire(const QString& event, int& a, int b);
    void fire(const QString& event, int a, int b, double x, double y);

private:
    QHash<QString, Handler> handlers_;
};

// Every control is a QWidget (a thin wrapper around one Qt widget where needed) with these properties.
// Left/Top/Width/Height are twips relative to the container; the exact values set are read back.
class Control : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit Control(QWidget* parent);

    QString Name() const { return objectName(); }
    QString sourceName() const override { return objectName(); }
    Form* parentForm() const;  // the window holding this control

    bool Enabled() const;  // the control's own Enabled property
    bool Visible() const;  // the control's own Visible property (true in a hidden window)
    // setEnabled(bool) / setVisible(bool) are QWidget's.

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double t) { Move(t, top_, width_, height_); }
    void setTop(double t) { Move(left_, t, width_, height_); }
    void setWidth(double t) { Move(left_, top_, t, height_); }
    void setHeight(double t) { Move(left_, top_, width_, t); }
    void Move(double left, double top, double width = -1, double height = -1);

    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int i) { tabIndex_ = i; }
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool b) { tabStop_ = b; }
    virtual bool canTakeFocus() const { return false; }  // kind-wise: text boxes, buttons, lists ...

    // Gives the control the focus of its window (also when the window is hidden or offscreen) and raises
    // LostFocus / GotFocus. A control that is hidden or disabled (itself or its container) is left alone:
    // returns false, nothing happens.
    bool SetFocus();
    bool isFocused() const;  // the window's focused control is this one

    QString Tag;
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& t) { setToolTip(t); }

    void setForeColor(const QColor& c);
    void setBackColor(const QColor& c);
    void setFontSpec(const QString& family, double pointSize, bool bold = false, bool italic = false,
                     bool underline = false);

    // The widget that receives the keys (a text box's editor, the combo box, the button ...).
    // Tests send key events here; they take the same path as the user's keys.
    virtual QWidget* inputWidget() { return this; }
    // Tab, Shift+Tab or an access key brought the focus here: a box with text selects all of it, so that
    // typing replaces it.
    virtual void enteredByKeyboard() {}

    // Called when the window has loaded (timers start) and when it unloads (timers stop).
    virtual void windowLoaded() {}
    virtual void windowUnloaded() {}

    void setVisible(bool visible) override;  // hiding the focused control moves the focus on

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Places the widget for the twips rectangle (a line overrides it).
    virtual void applyGeometry();
    // Label, Image, Frame: a mouse release on them raises Click.
    virtual bool clickOnMouseRelease() const { return false; }
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Fits the inner widget to the control's rectangle; null when the control paints itself.
    void setInner(QWidget* inner);
    QWidget* inner() const { return inner_; }
    // Default handling of a key after KeyDown/KeyPress ran: return true when consumed.
    // key is the possibly rewritten KeyAscii (0 for non-character keys).
    virtual bool defaultKey(QKeyEvent* e, int keyAscii);
    friend class Form;

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    QWidget* inner_ = nullptr;
};

}  // namespace forms
