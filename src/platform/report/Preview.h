#pragma once
// The report's preview window: one page at a time, page turning, zoom, Print and Export to PDF. It
// keeps the pages it has laid out while it stays open; closing it lets them go.

#include "platform/report/Page.h"
#include "platform/sys/Printer.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace report {

class PageView;

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(const QString& title);

    // Shows a laid-out document from its first page.
    void setDocument(Document doc);
    // Shows no pages: the report is being laid out again, or (with a reason) its layout failed,
    // which the window then says on its blank paper.
    void clear(const QString& failure = QString());
    const Document& document() const { return *doc_; }
    bool laidOut() const { return laidOut_; }
    QString failure() const { return failure_; }

    int currentPage() const { return page_; }  // 0-based
    void showPage(int page);
    double zoom() const { return zoom_; }
    void setZoom(double zoom);  // 1.0 is the paper's own size

    // The buttons' actions: print through the program's printer (a failure is shown by the printer's
    // notice; Cancelled when there is nothing to print); ask for a file and write a PDF, replacing an
    // earlier file only once the new one is whole (a name given ".pdf" here whose file exists is asked
    // about first; a file that cannot be written is said; false then and when the user says no or cancels).
    sys::PrintResult print();
    bool exportPdf();

    // Asks for the PDF file name (a save dialog); tests may replace it. Empty: cancelled.
    static std::function<QString(QWidget* parent, const QString& suggested)>& pdfFileNameAsker();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Closing drops the pages and gives their memory back to the system.
    void closeEvent(QCloseEvent* e) override;

private:
    void refresh();

    // Shared with the print jobs of it, which keep drawing it after the preview has shown other pages.
    std::shared_ptr<const Document> doc_ = std::make_shared<const Document>();
    bool laidOut_ = false;
    QString failure_;
    int page_ = 0;
    double zoom_ = 1.0;
    PageView* view_;
    QScrollArea* scroll_;
    QLabel* pageLabel_;
    QComboBox* zoomBox_;
    QPushButton *first_, *prev_, *next_, *last_, *print_, *export_;
};

}  // namespace report
