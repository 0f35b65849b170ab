#pragma once
// The program-wide printer: one orientation setting for every print, a window's image printed
// as a page, and the report engine's pages. In recording mode (tests) nothing reaches a real
// printer; every job is kept with what it held and the orientation it printed in.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace sys {

struct PrintJob {
    QString title;          // document name
    int orientation = 1;    // 1 portrait, 2 landscape
    int pages = 0;
    QList<QImage> forms;    // the window images of a PrintForm job, one per page
};

class Printer {
public:
    enum { Portrait = 1, Landscape = 2 };

    // 1 portrait, 2 landscape; any other value fails with error 380 (invalid property value).
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);

    // Adds the window's image, at its size on screen, as a page of the current job.
    void PrintForm(QWidget* window);
    // Sends the current job (asks for the printer first); nothing happens without a page.
    void EndDoc();

    // Prints pageCount A4 pages in the given orientation. paint(painter, page, printable) draws
    // one page in twips from the paper's top-left corner; printable is the area the printer can
    // reach. Asks for the printer unless recording; false when the user cancels or it fails.
    using PagePainter = std::function<void(QPainter&, int page, const QRectF& printable)>;
    bool printPages(const QString& title, int orientation, int pageCount, const PagePainter& paint,
                    QWidget* parent = nullptr);

    // Recording mode: jobs are kept in jobs() instead of printed.
    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }
    const QList<PrintJob>& jobs() const { return jobs_; }
    void clearJobs() { jobs_.clear(); }

private:
    int orientation_ = Portrait;
    bool recording_ = false;
    QList<PrintJob> jobs_;
    PrintJob pending_;  // PrintForm pages not yet sent by EndDoc
};

Printer& printer();

}  // namespace sys
