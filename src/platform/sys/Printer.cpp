#include "platform/sys/Printer.h"

#include "platform/sys/Files.h"
#include "platform/vb/Value.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <cstdio>

namespace sys {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPixel = 15.0;  // a window's pixel on paper
constexpr double kTwipsPerPoint = kTwipsPerInch / 72.0;

QRectF twips(const QRectF& points) {
    return QRectF(points.x() * kTwipsPerPoint, points.y() * kTwipsPerPoint, points.width() * kTwipsPerPoint,
                  points.height() * kTwipsPerPoint);
}

// Draws pages from..to on a painter started on dev, each in twips; false when the device refuses a page.
bool paintPages(QPagedPaintDevice& dev, QPainter& p, int from, int to, const QRectF& printable,
                const PagePainter& paint) {
    const double scale = dev.logicalDpiX() / kTwipsPerInch;
    for (int i = from; i <= to; ++i) {
        if (i > from && !dev.newPage()) return false;
        p.save();
        p.scale(scale, scale);
        paint(p, i, printable);
        p.restore();
    }
    return true;
}

// Draws pages from..to on dev; *printable gets the area its page layout can reach.
enum class Drawn { Whole, NotStarted, Failed };
Drawn drawPages(QPagedPaintDevice& dev, int from, int to, const PagePainter& paint, QRectF* printableOut) {
    QPainter p;
    if (!p.begin(&dev)) return Drawn::NotStarted;
    QPageLayout layout = dev.pageLayout();
    layout.setUnits(QPageLayout::Point);
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    const QRectF printable = twips(layout.paintRect(QPageLayout::Point));
    if (printableOut) *printableOut = printable;
    const bool painted = paintPages(dev, p, from, to, printable, paint);
    return p.end() && painted ? Drawn::Whole : Drawn::Failed;
}
}  // namespace

QString writePdf(const QString& path, const QString& title, const QPageLayout& layout, int resolution, int from,
                 int to, const PagePainter& paint, QRectF* printable) {
    return writeWhole(path, [&](QIODevice& out) {
        QPdfWriter pdf(&out);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Tarvo"));
        pdf.setResolution(resolution);
        pdf.setPageLayout(layout);
        return drawPages(pdf, from, to, paint, printable) == Drawn::Whole;
    });
}

Printer& printer() {
    static Printer p;
    return p;
}

void Printer::setOrientation(int orientation) {
    if (orientation != Portrait && orientation != Landscape)
        throw vb::Error(380, QStringLiteral("Invalid property value"));
    orientation_ = orientation;
}

void Printer::failNextJob(const QString& reason) { nextFailure_ = reason; }

void Printer::resetRecording() {
    pending_ = Pending{};
    nextFailure_.clear();
    pdfFolder_.clear();
}

PrintResult Printer::fail(const QString& title, const QString& why) {
    const QString what = QStringLiteral("The print job \"%1\" failed.").arg(title);
    if (notice_) notice_(what, why);
    else std::fprintf(stderr, "%s\n%s\n", qPrintable(what), qPrintable(why));
    return PrintResult::Failed;
}

void Printer::PrintForm(QWidget* window, const QString& jobName, int orientation) {
    if (!window) return;
    if (pending_.windows.isEmpty()) {
        pending_.title = jobName.isEmpty() ? window->windowTitle() : jobName;
        pending_.orientation = orientation == Portrait || orientation == Landscape ? orientation : orientation_;
    }
    pending_.windows.append(window);
    if (recording_) pending_.images.append(window->grab().toImage());
}

PrintResult Printer::EndDoc(QWidget* parent) {
    Pending job = std::move(pending_);
    pending_ = Pending{};
    if (job.windows.isEmpty()) return PrintResult::Cancelled;
    for (int i = 0; i < job.windows.size(); ++i)
        if (!job.windows[i])
            return fail(job.title, QStringLiteral("The window of page %1 was closed before the job was sent.").arg(i + 1));
    const auto windows = job.windows;
    const PagePainter paint = [windows](QPainter& p, int page, const QRectF& printable) {
        // Recorded as drawing commands, then played on the page: a window rendered straight onto a
        // printer goes through a pixmap, and its texts and lines would print as one picture.
        // Playing scales by the device's resolution over the recording's, which the pixel's size in
        // twips already holds.
        QPicture drawing;
        windows[page]->render(&drawing);
        p.save();
        p.translate(printable.topLeft());
        p.scale(kTwipsPerPixel * drawing.logicalDpiX() / p.device()->logicalDpiX(),
                kTwipsPerPixel * drawing.logicalDpiY() / p.device()->logicalDpiY());
        p.drawPicture(0, 0, drawing);
        p.restore();
    };
    if (recording_) return record(job.title, job.orientation, int(job.windows.size()), paint, std::move(job.images));
    return printOnPaper(job.title, job.orientation, int(job.windows.size()), paint, parent);
}

PrintResult Printer::printPages(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                                QWidget* parent) {
    if (pageCount <= 0) return PrintResult::Cancelled;
    if (recording_) return record(title, orientation, pageCount, paint, {});
    return printOnPaper(title, orientation, pageCount, paint, parent);
}

PrintResult Printer::record(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                            QList<QImage> forms) {
    if (!nextFailure_.isEmpty()) {
        const QString why = std::exchange(nextFailure_, QString());
        return fail(title, why);
    }
    PrintJob job{title, orientation, pageCount, std::move(forms), QString(), {}, {}};
    if (!pdfFolder_.isEmpty()) {
        job.pdf = QDir(pdfFolder_).filePath(QStringLiteral("job%1.pdf").arg(jobs_.size() + 1));
        // The printer as the print dialog leaves it after "Print to File (PDF)", every page chosen.
        const auto toFile = [&job](QPrinter& qp) {
            qp.setOutputFormat(QPrinter::PdfFormat);
            qp.setOutputFileName(job.pdf);
            return true;
        };
        const PrintResult r = printThrough(title, orientation, pageCount, paint, toFile, &job.printable);
        if (r != PrintResult::Printed) return r;
        job.paint = paint;
    }
    jobs_.append(job);
    return PrintResult::Printed;
}

PrintResult Printer::printOnPaper(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                                  QWidget* parent) {
    const auto ask = [parent, pageCount](QPrinter& qp) {
        QPrintDialog dialog(&qp, parent);
        dialog.setMinMax(1, pageCount);
        return dialog.exec() == QDialog::Accepted;
    };
    return printThrough(title, orientation, pageCount, paint, ask);
}

PrintResult Printer::printThrough(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                                  const std::function<bool(QPrinter&)>& choose, QRectF* printableOut) {
    QPrinter qp(QPrinter::HighResolution);
    qp.setDocName(title);
    qp.setCreator(QStringLiteral("Tarvo"));
    qp.setPageSize(QPageSize(QPageSize::A4));
    qp.setPageOrientation(orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    qp.setFullPage(true);
    qp.setFromTo(1, pageCount);
    if (!choose(qp)) return PrintResult::Cancelled;

    int from = 0, to = pageCount - 1;
    if (qp.printRange() == QPrinter::PageRange && qp.fromPage() > 0) {
        from = qp.fromPage() - 1;
        to = std::min(pageCount, qp.toPage()) - 1;
    }
    const QString chosenFile = qp.outputFileName();
    if (!chosenFile.isEmpty()) {
        // The printer's own PDF engine does not tell a write that fails (a full disk): the pages go to a PDF
        // writer set up as the printer is, straight into the file that replaces the chosen one once whole.
        const QString why =
            writePdf(chosenFile, qp.docName(), qp.pageLayout(), qp.resolution(), from, to, paint, printableOut);
        if (!why.isEmpty())
            return fail(title, QStringLiteral("The PDF file \"%1\" could not be written: %2.").arg(chosenFile, why));
        return PrintResult::Printed;
    }
    const QString device = QStringLiteral("The printer \"%1\"").arg(qp.printerName());
    const Drawn drawn = drawPages(qp, from, to, paint, printableOut);
    if (drawn == Drawn::NotStarted) return fail(title, device + QStringLiteral(" could not start the job."));
    if (drawn == Drawn::Failed || qp.printerState() == QPrinter::Error)
        return fail(title, device + QStringLiteral(" could not finish the job."));
    return PrintResult::Printed;
}

}  // namespace sys
