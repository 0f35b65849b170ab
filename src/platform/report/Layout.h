#pragma once
// A report layout as data: bands of controls measured in twips (1440 to the inch), drawn once
// and filled at run time. A layout is declared with the small builders at the end, e.g.
//
//   report::Layout dr{"DR17", "DataReport1", 9225, {1440, 1440, 1000, 1000}};  // margins l, r, t, b
//   dr.sections = {
//       {"Section2", 1695, {report::image("Image1", 0, 0, 1290, 1440).mode(report::SizeMode::Zoom),
//                           report::label("Label48", "", 1440, 0, 7632, 288).font({"Century Schoolbook", 18, true}).center()}},
//       {"Section1", 12585, {report::text("Text1", "BS", 2160, 2736, 1155, 300).format("#,##0.00").right(),
//                            report::line("Line11", 0, 864, 9075)}, report::Font{"Arial", 9.75, true}},
//   };

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace report {

enum class Align { Left, Right, Center };

// Image sizing: Clip prints the picture at its own size cut to the box, Stretch fills the box,
// Zoom fits it into the box keeping its proportions.
enum class SizeMode { Clip, Stretch, Zoom };

struct Font {
    QString face = QStringLiteral("Arial");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// The system's light 3-D grey, the fill of a shape.
inline QColor light3D() { return QColor(227, 227, 227); }

struct Control {
    enum Kind { Label, TextBox, Function, Line, Shape, Image };

    Kind kind = Label;
    QString name;
    int left = 0, top = 0, width = 0, height = 0;  // twips from the band's top-left corner
    QString caption;                // Label: placeholders %d %D %p %P are replaced when printed
    QString field;                   // TextBox, Function (matched without regard to case)
    QString dataFormat;              // TextBox, Function: empty for general, or "0.00", "#,##0.00"
    std::optional<Font> ownFont;     // none: the band's font, else the report's
    Align align = Align::Left;
    bool dotted = false;             // Line
    QColor fill = light3D();         // Shape
    SizeMode sizeMode = SizeMode::Clip;  // Image
    QImage picture;                  // Image: empty in a layout, set at run time

    Control& font(const Font& f) { ownFont = f; return *this; }
    Control& right() { align = Align::Right; return *this; }
    Control& center() { align = Align::Center; return *this; }
    Control& format(const QString& f) { dataFormat = f; return *this; }
    Control& dot() { dotted = true; return *this; }
    Control& mode(SizeMode m) { sizeMode = m; return *this; }
    Control& color(const QColor& c) { fill = c; return *this; }
};

// Band names and the order they print in.
inline const QString kReportHeader = QStringLiteral("Section4");
inline const QString kPageHeader = QStringLiteral("Section2");
inline const QString kDetail = QStringLiteral("Section1");
inline const QString kPageFooter = QStringLiteral("Section3");
inline const QString kReportFooter = QStringLiteral("Section5");

struct Section {
    Section() = default;
    Section(QString n, int h, std::vector<Control> c = {}, std::optional<Font> f = {})
        : name(std::move(n)), height(h), controls(std::move(c)), font(std::move(f)) {}

    QString name;                 // one of the five names above
    int height = 0;               // twips; 0 takes no room
    std::vector<Control> controls;
    std::optional<Font> font;     // font of the band's controls that have none of their own
    bool visible = true;          // an invisible band takes no room and prints nothing
};

// A control that the program writes while it runs (a label's caption, an image's picture), by band and
// name. The code that writes it and the layout that lists it take the name from one place.
struct Written {
    const char* section;
    const char* name;
};

struct Margins {
    int left = 0, right = 0, top = 0, bottom = 0;
};

struct Layout {
    Layout() = default;
    Layout(QString n, QString c, int w, Margins m, Font f = {}, std::vector<Section> s = {})
        : name(std::move(n)), caption(std::move(c)), width(w), margins(m), font(std::move(f)), sections(std::move(s)) {}

    QString name;       // "DR17"
    QString caption;    // title of the preview window
    int width = 0;      // width of every band
    Margins margins;
    Font font;          // report font: Arial 8.25 unless the layout says otherwise
    std::vector<Section> sections;
    std::vector<Written> written;  // every control the program writes

    const Section* section(const QString& name) const;
    Section* section(const QString& name);
};

// Builders for the control kinds.
inline Control label(const QString& name, const QString& caption, int l, int t, int w, int h) {
    Control c; c.kind = Control::Label; c.name = name; c.caption = caption;
    c.left = l; c.top = t; c.width = w; c.height = h;
    return c;
}
inline Control text(const QString& name, const QString& field, int l, int t, int w, int h) {
    Control c = label(name, {}, l, t, w, h); c.kind = Control::TextBox; c.field = field;
    return c;
}
// Sum of a field over all bound rows.
inline Control sum(const QString& name, const QString& field, int l, int t, int w, int h) {
    Control c = text(name, field, l, t, w, h); c.kind = Control::Function;
    return c;
}
// A horizontal rule.
inline Control line(const QString& name, int l, int t, int w) {
    Control c = label(name, {}, l, t, w, 0); c.kind = Control::Line;
    return c;
}
inline Control shape(const QString& name, int l, int t, int w, int h) {
    Control c = label(name, {}, l, t, w, h); c.kind = Control::Shape;
    return c;
}
inline Control image(const QString& name, int l, int t, int w, int h) {
    Control c = label(name, {}, l, t, w, h); c.kind = Control::Image;
    return c;
}

}  // namespace report
