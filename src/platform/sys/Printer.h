#pragma once
// The program-wide printer: one orientation setting for every print, windows printed as pages,
// and the report engine's pages. Every job ends printed, cancelled (the user closed the print
// dialog) or failed; a failure is told through the failure notice (the window runtime shows it
// in a message box), a cancel is silent.
//
// In recording mode (tests) nothing reaches a real printer: every job is kept with what it held
// and the orientation it printed in, and can also be printed to a PDF file through the same printer
// set-up the print dialog would be shown (only the dialog skipped); the next job can be made to fail.

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <functional>

class QPageLayout;
class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace sys {

enum class PrintResult { Printed, Cancelled, Failed };

// Draws one page of a job: paint(painter, page, printable) in twips from the paper's top-left corner;
// printable is the area the printer can reach.
using PagePainter = std::function<void(QPainter&, int page, const QRectF& printable)>;

struct PrintJob {
    QString title;          // document name
    int orientation = 1;    // 1 portrait, 2 landscape
    int pages = 0;
    QList<QImage> forms;    // the window images of a PrintForm job, one per page
    QString pdf;            // the PDF written of the job (recording with a PDF folder), else empty
    // Recording with a PDF folder: what drew the pages on the printer, and the area it could reach, so
    // that the pages can be drawn again on another device (a PrintForm job's windows must still be open).
    PagePainter paint;
    QRectF printable;
};

// Writes pages from..to (0-based) of a job to a PDF file, each drawn by paint as on a printer of that page
// layout and resolution; the file is replaced only once whole (writeWhole). Returns why it failed, or the
// empty text. *printable gets the area a printer of that layout could reach.
QString writePdf(const QString& path, const QString& title, const QPageLayout& layout, int resolution, int from,
                 int to, const PagePainter& paint, QRectF* printable = nullptr);

class Printer {
public:
    enum { Portrait = 1, Landscape = 2 };

    // 1 portrait, 2 landscape; any other value fails with error 380 (invalid property value).
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);

    // Adds the window as a page of the current job: its controls drawn at the printer's resolution
    // with their texts kept as text, at the window's size on screen (15 twips a pixel) from the top
    // left corner the printer can reach. The first page names the job (the window's title when
    // jobName is empty) and gives its orientation (the printer's Orientation when 0).
    void PrintForm(QWidget* window, const QString& jobName = QString(), int orientation = 0);
    // Sends the current job (asks for the printer first). Cancelled without a page.
    PrintResult EndDoc(QWidget* parent = nullptr);

    // Prints pageCount A4 pages in the given orientation, each drawn by paint. Asks for the printer
    // unless recording.
    PrintResult printPages(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                           QWidget* parent = nullptr);

    // Shows a failure: what names the failed job, why says what failed. The window runtime installs a
    // message box; without a notice the two lines go to the standard error.
    using FailureNotice = std::function<void(const QString& what, const QString& why)>;
    void setFailureNotice(FailureNotice notice) { notice_ = std::move(notice); }

    // Recording mode: jobs are kept in jobs() instead of printed.
    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }
    const QList<PrintJob>& jobs() const { return jobs_; }
    void clearJobs() { jobs_.clear(); }
    // Recording: the next job fails with this reason (and is not kept).
    void failNextJob(const QString& reason = QStringLiteral("The printer is not ready."));
    // Recording: every job is also printed to a PDF file in this folder (empty: none), through the
    // printer object set up as for the print dialog and left as its "Print to File (PDF)" leaves it;
    // the job's pdf names the file. A folder that cannot be written to fails the job.
    void setPdfFolder(const QString& folder) { pdfFolder_ = folder; }
    // Forgets the pending pages, the failure to come and the PDF folder.
    void resetRecording();

private:
    PrintResult fail(const QString& title, const QString& why);
    PrintResult record(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                       QList<QImage> forms);
    PrintResult printOnPaper(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                             QWidget* parent);
    // Sets up an A4 printer for the job, lets choose (the print dialog, or recording's PDF file) pick the
    // printer and pages, and prints them; cancelled when choose returns false. *printable gets the area
    // the printer could reach.
    PrintResult printThrough(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                             const std::function<bool(QPrinter&)>& choose, QRectF* printable = nullptr);

    int orientation_ = Portrait;
    bool recording_ = false;
    QList<PrintJob> jobs_;
    QString nextFailure_;
    QString pdfFolder_;
    FailureNotice notice_;

    struct Pending {
        QString title;
        int orientation = Portrait;
        QList<QPointer<QWidget>> windows;
        QList<QImage> images;
    } pending_;  // PrintForm pages not yet sent by EndDoc
};

Printer& printer();

}  // namespace sys
