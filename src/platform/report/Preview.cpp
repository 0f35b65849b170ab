#include "platform/report/Preview.h"

#include "platform/forms/Failure.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/Render.h"
#include "platform/vb/Value.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace report {

// Draws the current page at the window's zoom.
class PageView : public QWidget {
public:
    explicit PageView(PreviewWindow* owner) : owner_(owner) {}

    double pixelsPerTwip() const { return owner_->zoom() * logicalDpiX() / 1440.0; }
    void updateSize() {
        const QSize paper = owner_->document().paper;
        setFixedSize(qRound(paper.width() * pixelsPerTwip()) + 2 * kGap, qRound(paper.height() * pixelsPerTwip()) + 2 * kGap);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        const Document& doc = owner_->document();
        const double s = pixelsPerTwip();
        const QRectF paper(kGap, kGap, doc.paper.width() * s, doc.paper.height() * s);
        p.fillRect(paper.translated(3, 3), Qt::black);
        p.fillRect(paper, Qt::white);
        if (owner_->currentPage() >= int(doc.pages.size())) {
            if (!owner_->failure().isEmpty()) {
                p.setPen(Qt::black);
                p.drawText(paper.adjusted(24, 24, -24, -24), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
                           QStringLiteral("The report could not be laid out.\n\n") + owner_->failure());
            }
            return;
        }
        p.translate(kGap, kGap);
        p.scale(s, s);
        p.setClipRect(QRect(QPoint(0, 0), doc.paper));
        renderPage(p, doc.pages[owner_->currentPage()]);
    }

private:
    static constexpr int kGap = 12;
    PreviewWindow* owner_;
};

std::function<QString(QWidget*, const QString&)>& PreviewWindow::pdfFileNameAsker() {
    static std::function<QString(QWidget*, const QString&)> ask = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Export to PDF"), suggested,
                                            QStringLiteral("PDF files (*.pdf)"));
    };
    return ask;
}

PreviewWindow::PreviewWindow(const QString& title) : QWidget(nullptr, Qt::Window) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("ReportPreview"));
    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& text, const char* name, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    first_ = button(QStringLiteral("|<"), "cmdFirst", [this] { showPage(0); });
    prev_ = button(QStringLiteral("<"), "cmdPrevious", [this] { showPage(page_ - 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    pageLabel_->setMinimumWidth(110);
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageLabel_);
    next_ = button(QStringLiteral(">"), "cmdNext", [this] { showPage(page_ + 1); });
    last_ = button(QStringLiteral(">|"), "cmdLast", [this] { showPage(int(doc_->pages.size()) - 1); });
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("cboZoom"));
    for (int z : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    zoomBox_->setCurrentIndex(2);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int i) { setZoom(zoomBox_->itemData(i).toDouble()); });
    bar->addWidget(zoomBox_);
    bar->addStretch();
    print_ = button(QStringLiteral("Print..."), "cmdPrint", [this] { print(); });
    export_ = button(QStringLiteral("Export to PDF..."), "cmdExport", [this] { exportPdf(); });
    button(QStringLiteral("Close"), "cmdClose", [this] { close(); });

    view_ = new PageView(this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* box = new QVBoxLayout(this);
    box->addLayout(bar);
    box->addWidget(scroll_, 1);

    const QRect avail = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(qMin(avail.width(), 920), qMin(avail.height(), 1000));
    refresh();
}

void PreviewWindow::setDocument(Document doc) {
    doc_ = std::make_shared<const Document>(std::move(doc));
    laidOut_ = true;
    failure_.clear();
    page_ = 0;
    refresh();
}

void PreviewWindow::clear(const QString& failure) {
    doc_ = std::make_shared<const Document>();
    laidOut_ = false;
    failure_ = failure;
    page_ = 0;
    refresh();
}

void PreviewWindow::showPage(int page) {
    if (doc_->pages.empty()) return;
    page_ = qBound(0, page, int(doc_->pages.size()) - 1);
    refresh();
}

void PreviewWindow::setZoom(double zoom) {
    zoom_ = qBound(0.1, zoom, 8.0);
    refresh();
}

void PreviewWindow::refresh() {
    const int n = int(doc_->pages.size());
    pageLabel_->setText(n                      ? QStringLiteral("Page %1 of %2").arg(page_ + 1).arg(n)
                        : failure_.isEmpty() ? QString()
                                             : QStringLiteral("Not laid out"));
    first_->setEnabled(page_ > 0);
    prev_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < n);
    last_->setEnabled(page_ + 1 < n);
    print_->setEnabled(n > 0);
    export_->setEnabled(n > 0);
    view_->updateSize();
}

sys::PrintResult PreviewWindow::print() {
    if (doc_->pages.empty()) return sys::PrintResult::Cancelled;
    return printDocument(doc_, this);
}

bool PreviewWindow::exportPdf() {
    if (doc_->pages.empty()) return false;
    const QString suggested = QDir::home().filePath(doc_->title + QStringLiteral(".pdf"));
    QString path = pdfFileNameAsker()(this, suggested);
    if (path.isEmpty()) return false;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        // The dialog asked about the name as typed; a file of the name it is given here is asked about now.
        path += QStringLiteral(".pdf");
        if (!forms::replaceAsked(path, windowTitle())) return false;
    }
    try {
        writePdf(*doc_, path);
    } catch (const vb::Error& e) {
        forms::report({.what = QStringLiteral("The file could not be written."), .why = e.description(),
                       .title = windowTitle(), .icon = forms::vbExclamation});
        return false;
    }
    return true;
}

void PreviewWindow::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (!e->isAccepted()) return;
    clear();
#if defined(__GLIBC__)
    // The heap keeps what a large report freed for itself; hand it back.
    malloc_trim(0);
#endif
}

void PreviewWindow::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageDown: showPage(page_ + 1); break;
    case Qt::Key_PageUp: showPage(page_ - 1); break;
    case Qt::Key_Home: showPage(0); break;
    case Qt::Key_End: showPage(int(doc_->pages.size()) - 1); break;
    default: QWidget::keyPressEvent(e);
    }
}

}  // namespace report
