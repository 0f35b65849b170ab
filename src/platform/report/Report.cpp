#include "platform/report/Report.h"

#include "platform/forms/Failure.h"
#include "platform/report/Paging.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Printer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTimer>
#include <map>
#include <memory>
#include <stdexcept>

namespace report {

namespace {
constexpr int ErrSubscript = 9;
constexpr int ErrNoSuchProperty = 438;
constexpr int ErrFileNotFound = 53;
constexpr int ErrInvalidPicture = 481;

QDate today() { return sys::Date(); }

struct Registry {
    std::map<QString, Factory> declared;    // the program's layouts, for the whole run
    QStringList declaredNames;              // as declared, in order
    std::map<QString, Factory> registered;  // tests' own, until resetReports
    std::map<QString, std::unique_ptr<Report>> reports;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Preview windows go before the application object does.
void closePreviews() {
    for (auto& [name, r] : registry().reports) delete r->preview();
}

QString key(const QString& name) { return name.toUpper(); }

[[noreturn]] void nameError(const Layout& l, const QString& what) {
    throw std::logic_error((l.name + QStringLiteral(": ") + what).toStdString());
}

const Control* controlOf(const Section& s, const QString& name) {
    for (const Control& c : s.controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// The program reaches a control by band and name: names are checked when the layout loads, not first
// when a print writes them.
void checkNames(const Layout& l) {
    QSet<QString> bands, names;
    for (const Section& s : l.sections) {
        if (bands.contains(key(s.name))) nameError(l, QStringLiteral("two bands are named ") + s.name);
        bands.insert(key(s.name));
        for (const Control& c : s.controls) {
            if (names.contains(key(c.name))) nameError(l, QStringLiteral("two controls are named ") + c.name);
            names.insert(key(c.name));
        }
    }
    for (const Written& w : l.written) {
        const QString name = QLatin1String(w.name), band = QLatin1String(w.section);
        const Section* s = l.section(band);
        const Control* c = s ? controlOf(*s, name) : nullptr;
        if (!c) nameError(l, QStringLiteral("the program writes %1 in %2, which is no control of that band").arg(name, band));
        if (c->kind != Control::Label && c->kind != Control::Image)
            nameError(l, QStringLiteral("the program writes %1 in %2, which is neither a label nor an image").arg(name, band));
    }
}

[[noreturn]] void noProperty(const Control& c, const char* what) {
    throw vb::Error(ErrNoSuchProperty,
                    QStringLiteral("%1 has no %2: object doesn't support this property or method").arg(c.name, QLatin1String(what)));
}
}  // namespace

// --- controls and bands ---------------------------------------------------------------

QString ControlRef::caption() const { return c_->caption; }

void WrittenControl::setCaption(const QString& text) {
    if (c_->kind != Control::Label) noProperty(*c_, "Caption");
    c_->caption = text;
}

void WrittenControl::setPicture(const QString& path) {
    if (c_->kind != Control::Image) noProperty(*c_, "Picture");
    if (path.isEmpty()) {
        c_->picture = QImage();
        return;
    }
    if (!QFileInfo(path).isFile()) throw vb::Error(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage img = reader.read();
    if (img.isNull()) throw vb::Error(ErrInvalidPicture, QStringLiteral("Invalid picture: %1").arg(path));
    c_->picture = img;
}

void WrittenControl::setPicture(const QImage& picture) {
    if (c_->kind != Control::Image) noProperty(*c_, "Picture");
    c_->picture = picture;
}

QImage ControlRef::picture() const { return c_->picture; }

ControlRef SectionRef::Controls(const QString& name) const {
    for (Control& c : s_->controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return ControlRef(&c);
    throw vb::Error(ErrSubscript, QStringLiteral("Subscript out of range: no control %1 in %2").arg(name, s_->name));
}

// --- the report object ----------------------------------------------------------------

Report::Report(Layout layout) : layout_(std::move(layout)) { checkNames(layout_); }

Report::~Report() { delete preview_.data(); }

PreviewWindow* Report::preview() const { return preview_.data(); }

SectionRef Report::Sections(const QString& name) {
    Section* s = layout_.section(name);
    if (!s) throw vb::Error(ErrSubscript, QStringLiteral("Subscript out of range: no section %1 in %2").arg(name, layout_.name));
    return SectionRef(s);
}

WrittenControl Report::control(const Written& w) {
    const QString name = QLatin1String(w.name), band = QLatin1String(w.section);
    for (const Written& listed : layout_.written) {
        if (name.compare(QLatin1String(listed.name), Qt::CaseInsensitive) != 0 ||
            band.compare(QLatin1String(listed.section), Qt::CaseInsensitive) != 0)
            continue;
        Section* s = layout_.section(band);
        for (Control& c : s->controls)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0) return WrittenControl(&c);
    }
    nameError(layout_, QStringLiteral("the program writes %1 in %2, which the layout does not list as written").arg(name, band));
}

void Report::setDataSource(const RowSource& rows) {
    // Only the columns that the layout prints: a report keeps its rows for as long as the program runs.
    QStringList fields;
    for (const Section& s : layout_.sections)
        for (const Control& c : s.controls)
            if (c.kind == Control::TextBox || c.kind == Control::Function) fields << c.field;
    rows_ = Table::copyOf(rows, fields);
    bound_ = true;
}

Document Report::paginate() const { return paginate(sys::printer().Orientation()); }

Document Report::paginate(int orientation) const {
    if (bound_) checkFields(layout_, rows_);
    return report::paginate(layout_, rows_, orientation, today());
}

void Report::exportPdf(const QString& path) const { writePdf(paginate(), path); }

void Report::Show() {
    if (bound_) checkFields(layout_, rows_);
    shownOrientation_ = sys::printer().Orientation();
    if (!preview_) preview_ = new PreviewWindow(layout_.caption);
    if (!pending_) preview_->clear();  // never the previous run's pages
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, preview_.data(), [this] { layOutPending(); });
}

void Report::layOutPending() {
    pending_ = false;
    if (!preview_ || preview_->isHidden()) return;  // closed before it was laid out
    forms::Failure failure;
    try {
        // rows bound again after Show may lack a field of the layout
        if (bound_) checkFields(layout_, rows_);
        preview_->setDocument(report::paginate(layout_, rows_, shownOrientation_, today()));
        return;
    } catch (const vb::Error& e) {
        failure = forms::runtimeError(e);
    } catch (const std::exception& e) {
        failure = forms::runtimeError(e);
    }
    preview_->clear(failure.why);
    forms::report(failure);
}

// --- the registry ---------------------------------------------------------------------

bool declareLayout(const QString& name, Factory factory) {
    Registry& reg = registry();
    reg.declaredNames << name;
    reg.declared.emplace(key(name), std::move(factory));  // a name declared twice keeps its first; the tests say so
    return true;
}

QStringList declaredLayouts() { return registry().declaredNames; }

void Report::registerTestLayout(const QString& name, Factory factory) {
    registry().registered[key(name)] = std::move(factory);
}

Report& instance(const QString& name) {
    Registry& reg = registry();
    auto it = reg.reports.find(key(name));
    if (it != reg.reports.end()) return *it->second;
    const Factory* make = nullptr;
    if (auto f = reg.registered.find(key(name)); f != reg.registered.end())
        make = &f->second;
    else if (auto d = reg.declared.find(key(name)); d != reg.declared.end())
        make = &d->second;
    if (!make) throw vb::Error(ErrSubscript, QStringLiteral("No report layout named %1").arg(name));
    static const bool cleanup = [] {
        qAddPostRoutine(closePreviews);
        return true;
    }();
    Q_UNUSED(cleanup);
    // a layout whose names fail its check leaves no report behind: the next use fails the same way
    std::unique_ptr<Report> made(new Report((*make)()));
    Report& r = *made;
    reg.reports[key(name)] = std::move(made);
    return r;
}

void resetReports() {
    Registry& reg = registry();
    reg.reports.clear();  // each report deletes its preview, and with it a layout still pending
    reg.registered.clear();
}

}  // namespace report
