#pragma once
// The report object: one per layout for the whole program, created on first use. It holds the
// bound rows and the current captions and pictures, which stay until written again.
//
// A layout file declares its layout and accessor in one line, which lists the layout by name when the
// program starts (declaredLayouts()):
//   report::Layout layoutDR17();                        // the layout as data
//   REPORT_LAYOUT(DR17, layoutDR17);                    // report::Report& DR17(), made on first use
// A window fills and shows it:
//   sys::printer().setOrientation(1);
//   DR17().setDataSource(db::RecordsetRows(rs));       // copies the rows; rs does not move
//   DR17().control(kSchool).setCaption(Text1.text());     // kSchool: a Written the layout lists
//   DR17().Show();                                     // lays out after the handler returns

#include "platform/report/Layout.h"
#include "platform/report/Page.h"
#include "platform/report/Rows.h"

#include <QPointer>
#include <QStringList>
#include <functional>

namespace report {

class PreviewWindow;

// A control of a report object, reached by band and name, to be read.
class ControlRef {
public:
    QString caption() const;
    QImage picture() const;
    const Control& control() const { return *c_; }

protected:
    explicit ControlRef(Control* c) : c_(c) {}
    Control* c_;

private:
    friend class SectionRef;
};

// A control the layout lists as written (Report::control): the one way to write a control.
class WrittenControl : public ControlRef {
public:
    // A label's caption, for every later rendering. Error 438 for other kinds.
    void setCaption(const QString& text);
    // An image's picture, loaded from a file; the empty path gives no picture. Error 53 when
    // the file does not exist, 481 when it holds no picture, 438 for other kinds.
    void setPicture(const QString& path);
    void setPicture(const QImage& picture);

private:
    friend class Report;
    explicit WrittenControl(Control* c) : ControlRef(c) {}
};

class SectionRef {
public:
    // Error 9 when the band has no control of that name.
    ControlRef Controls(const QString& name) const;
    const Section& section() const { return *s_; }

private:
    friend class Report;
    explicit SectionRef(Section* s) : s_(s) {}
    Section* s_;
};

using Factory = std::function<Layout()>;
class Report;
Report& instance(const QString& name);

class Report {
public:
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const Layout& layout() const { return layout_; }
    const QString& name() const { return layout_.name; }

    // Error 9 when the layout has no band of that name.
    SectionRef Sections(const QString& name);
    // A control the layout lists as written; any other throws std::logic_error naming the layout and
    // the name (the listed ones are checked when the layout loads).
    WrittenControl control(const Written& w);

    // Binds a copy of the rows (the columns that the layout's text boxes and functions name); the
    // source is only read.
    void setDataSource(const RowSource& rows);
    const Table& rows() const { return rows_; }

    // Opens (or brings forward) the modeless preview and returns at once. The orientation is the
    // program printer's at this call; the pages are laid out once the calling handler has returned,
    // from the rows, captions and pictures as they stand then. Error 3265 when a text box or
    // function names a field that the bound rows lack.
    void Show();

    // Lays the report out now, in the printer's current orientation or the one given.
    Document paginate() const;
    Document paginate(int orientation) const;

    // Lays the report out now and writes it to a PDF file (error 75 when it cannot be written).
    void exportPdf(const QString& path) const;

    // The preview window, nullptr before the first Show. Its document() is what it shows.
    PreviewWindow* preview() const;

private:
    // Made only by instance(), of a layout known by name, and by the tests (report::TestAccess, in the
    // tests' support). Checks the layout's names: each control's name is its own (without regard to
    // case), and each control the layout lists as written is a label or an image of its band. A slip
    // throws std::logic_error naming the layout and the name.
    explicit Report(Layout layout);
    friend Report& instance(const QString& name);
    friend struct TestAccess;
    // A test's own layout, known by name until resetReports (looked up before a declared layout of that
    // name).
    static void registerTestLayout(const QString& name, Factory factory);

    void layOutPending();

    Layout layout_;
    Table rows_;
    bool bound_ = false;
    int shownOrientation_ = 1;
    bool pending_ = false;
    QPointer<PreviewWindow> preview_;
};

// Makes a layout of the program known by name for the whole run; REPORT_LAYOUT calls it as the program
// starts, before main. The first instance(name) builds the report from it.
bool declareLayout(const QString& name, Factory factory);
// The names of the layouts declared, in the order they were, each as often as it was.
QStringList declaredLayouts();
// The program's report object for that layout, created on first use. Error 9 when no layout
// of that name is known (declared, or registered by a test).
Report& instance(const QString& name);

// Tests: drops every report object with its preview and forgets the layouts registered; the next use
// starts afresh from the declared layouts.
void resetReports();

}  // namespace report

// Declares the program's layout Name, made by the factory (a function, or a lambda, returning the
// Layout), and its accessor report::Report& Name(): the one report object, made on first use. Written
// as a statement, with its semicolon: REPORT_LAYOUT(DR19, layoutDR19);
#define REPORT_LAYOUT(Name, ...)                                                                 \
    [[maybe_unused]] static const bool tarvoLayout_##Name##_ =                                   \
        ::report::declareLayout(QStringLiteral(#Name), __VA_ARGS__);                             \
    ::report::Report& Name() { return ::report::instance(QStringLiteral(#Name)); }               \
    static_assert(true)
