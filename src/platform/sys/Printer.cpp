#include "platform/sys/Printer.h"

#include "platform/vb/Value.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace sys {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPixel = 15.0;  // a window's pixel on paper
}  // namespace

Printer& printer() {
    static Printer p;
    return p;
}

void Printer::setOrientation(int orientation) {
    if (orientation != Portrait && orientation != Landscape)
        throw vb::Error(380, QStringLiteral("Invalid property value"));
    orientation_ = orientation;
}

void Printer::PrintForm(QWidget* window) {
    if (!window) return;
    if (pending_.pages == 0) {
        pending_.title = window->windowTitle();
        pending_.orientation = orientation_;
    }
    pending_.forms.append(window->grab().toImage());
    ++pending_.pages;
}

void Printer::EndDoc() {
    PrintJob job = std::move(pending_);
    pending_ = PrintJob{};
    if (job.pages == 0) return;
    if (recording_) {
        jobs_.append(job);
        return;
    }
    printPages(job.title, job.orientation, job.pages, [&job](QPainter& p, int page, const QRectF& printable) {
        const QImage& img = job.forms.at(page);
        p.drawImage(QRectF(printable.topLeft(), img.deviceIndependentSize() * kTwipsPerPixel), img);
    });
}

bool Printer::printPages(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                         QWidget* parent) {
    if (pageCount <= 0) return false;
    if (recording_) {
        jobs_.append(PrintJob{title, orientation, pageCount, {}});
        return true;
    }
    QPrinter qp(QPrinter::HighResolution);
    qp.setDocName(title);
    qp.setPageSize(QPageSize(QPageSize::A4));
    qp.setPageOrientation(orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    qp.setFullPage(true);
    qp.setFromTo(1, pageCount);
    QPrintDialog dialog(&qp, parent);
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted) return false;

    int from = 0, to = pageCount - 1;
    if (qp.printRange() == QPrinter::PageRange && qp.fromPage() > 0) {
        from = qp.fromPage() - 1;
        to = std::min(pageCount, qp.toPage()) - 1;
    }
    QPainter p;
    if (!p.begin(&qp)) return false;
    QPageLayout layout = qp.pageLayout();
    layout.setUnits(QPageLayout::Point);
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    const QRectF pts = layout.paintRect(QPageLayout::Point);
    const double ptTwips = kTwipsPerInch / 72.0;
    const QRectF printable(pts.x() * ptTwips, pts.y() * ptTwips, pts.width() * ptTwips, pts.height() * ptTwips);
    const double scale = qp.resolution() / kTwipsPerInch;
    for (int i = from; i <= to; ++i) {
        if (i > from) qp.newPage();
        p.save();
        p.scale(scale, scale);
        paint(p, i, printable);
        p.restore();
    }
    return p.end();
}

}  // namespace sys
