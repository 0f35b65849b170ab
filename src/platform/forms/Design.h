#pragma once
// A window's design as data: the window's caption, client size and properties, then one row per control.
// Options are typed setters on the row, so a misspelt option fails the build (see Form.h for an example):
//
//   Ctl{K::TextBox, "txtSN", "", 120, 240, 3000, 315}.in("Frame1").locked().tab(0)
//
// Places and sizes are twips, relative to the control's container (the window or a Frame listed earlier).

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <optional>
#include <type_traits>
#include <vector>

namespace forms {

enum class K {
    Label, TextBox, CommandButton, ComboBox, ListBox, CheckBox, OptionButton, Frame, Shape, Line, Image, Timer,
    Grid, RichTextBox, DriveListBox, DirListBox, FileListBox,
};

// A font: face, points (0 keeps the inherited size), bold, italic, underline.
struct Font {
    QString face;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One control of a design table.
struct Ctl {
    // Places may be any numbers (computed ones too): they are kept as twips in doubles.
    template <class L, class T, class W, class H>
        requires(std::is_arithmetic_v<L> && std::is_arithmetic_v<T> && std::is_arithmetic_v<W> && std::is_arithmetic_v<H>)
    Ctl(K kind, QString name, QString caption, L left, T top, W width, H height)
        : kind(kind), name(std::move(name)), caption(std::move(caption)), left(double(left)), top(double(top)),
          width(double(width)), height(double(height)) {}

    K kind;
    QString name;
    QString caption;  // caption (label, button, frame, check, option) or initial text (text box, combo)
    double left = 0, top = 0, width = 0, height = 0;

    // ---- Place and state (every kind) ----
    Ctl& in(const QString& frame) { container = frame; return *this; }  // inside that Frame, listed earlier
    Ctl& hidden() { isHidden = true; return *this; }
    Ctl& disabled() { isDisabled = true; return *this; }
    Ctl& tab(int index) { tabIndex = index; return *this; }  // default: the row's place in the table
    Ctl& noTab() { tabStop = false; return *this; }
    Ctl& tip(const QString& text) { toolTip = text; return *this; }
    // ---- Text: text box, combo, rich text ----
    Ctl& locked() { isLocked = true; return *this; }
    Ctl& maxLength(int n) { maxLen = n; return *this; }
    Ctl& password(QChar c = QLatin1Char('*')) { passwordChar = c; return *this; }
    Ctl& multiLine() { isMultiLine = true; return *this; }
    // ---- Alignment: label, text box ----
    Ctl& right() { align = Align::Right; return *this; }
    Ctl& center() { align = Align::Center; return *this; }
    // ---- Look ----
    Ctl& font(const Font& f) { ownFont = f; return *this; }
    Ctl& bold() { isBold = true; return *this; }
    Ctl& size(double points) { pointSize = points; return *this; }
    Ctl& fore(const QColor& c) { foreColor = c; return *this; }
    Ctl& back(const QColor& c) { backColor = c; return *this; }  // a label becomes opaque; a shape's fill
    Ctl& opaque() { isOpaque = true; return *this; }                // label: BackStyle 1
    Ctl& wrap() { wordWrap = true; return *this; }                  // label
    Ctl& autoSize() { isAutoSize = true; return *this; }            // label
    Ctl& handPointer() { pointingHand = true; return *this; }       // the mouse pointer over it is a hand
    // ---- Command button ----
    Ctl& defaultButton() { isDefault = true; return *this; }  // Enter presses it
    Ctl& cancelButton() { isCancel = true; return *this; }    // Esc presses it
    // button, image: ":/res.png" or a file; one that cannot be read fails the window's load
    Ctl& picture(const QString& path) { picturePath = path; return *this; }
    Ctl& icon(QStyle::StandardPixmap p) { standardIcon = p; return *this; }  // button: the style's own icon
    Ctl& stretch() { isStretch = true; return *this; }                        // image
    // ---- Lists ----
    Ctl& items(const QStringList& entries) { listItems = entries; return *this; }  // combo, list box
    Ctl& listOnly() { comboStyle = 2; return *this; }                              // combo: no free text
    Ctl& pattern(const QString& p) { filePattern = p; return *this; }             // file list: "*.mdb"
    // ---- Values ----
    Ctl& value(int v) { initialValue = v; return *this; }       // check box 0/1/2, option 1
    Ctl& interval(int ms) { timerInterval = ms; return *this; }  // timer
    // ---- Shape, line, frame ----
    Ctl& shape(int s) { shapeKind = s; return *this; }
    Ctl& borderWidth(int w) { lineWidth = w; return *this; }
    Ctl& borderColor(const QColor& c) { lineColor = c; return *this; }
    Ctl& fill(const QColor& c) { fillColor = c; return *this; }
    Ctl& noBorder() { borderless = true; return *this; }  // also a text box, a rich text box

    enum class Align { Default, Left, Right, Center };

    QString container;
    bool isHidden = false, isDisabled = false;
    std::optional<int> tabIndex;
    bool tabStop = true;
    QString toolTip;
    bool isLocked = false;
    int maxLen = 0;
    QChar passwordChar;
    bool isMultiLine = false;
    Align align = Align::Default;
    std::optional<Font> ownFont;
    bool isBold = false;
    double pointSize = 0;
    QColor foreColor, backColor;  // invalid: not set
    bool isOpaque = false, wordWrap = false, isAutoSize = false, pointingHand = false;
    bool isDefault = false, isCancel = false;
    QString picturePath;
    std::optional<QStyle::StandardPixmap> standardIcon;
    bool isStretch = false;
    QStringList listItems;
    int comboStyle = 0;
    QString filePattern;
    int initialValue = 0;
    int timerInterval = 0;
    int shapeKind = 0;
    std::optional<int> lineWidth;
    QColor lineColor, fillColor;
    bool borderless = false;
};

// The window's own properties.
struct WindowProps {
    WindowProps& center() { centered = true; return *this; }        // on the screen, at the first load
    WindowProps& fixed() { fixedSize = true; return *this; }         // the user cannot resize it
    WindowProps& borderless() { noFrame = true; return *this; }      // no border, no title bar
    WindowProps& toolWindow() { tool = true; return *this; }         // narrow title bar, close box only
    WindowProps& back(const QColor& c) { backColor = c; return *this; }
    WindowProps& picture(const QString& path) { picturePath = path; return *this; }  // background, as Ctl::picture
    WindowProps& font(const Font& f) { ownFont = f; return *this; }
    WindowProps& at(double left, double top) { place = {left, top}; return *this; }  // twips

    bool centered = false, fixedSize = false, noFrame = false, tool = false;
    QColor backColor;
    QString picturePath;
    std::optional<Font> ownFont;
    std::optional<std::pair<double, double>> place;
};

// A window's design: caption, client area in twips, window properties, controls in table order.
struct Design {
    QString caption;
    double width = 0, height = 0;
    WindowProps props;
    std::vector<Ctl> controls;
};

}  // namespace forms
