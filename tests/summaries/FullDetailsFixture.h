#pragma once
// "Full Details" over a temporary copy of the delivered database: the main window is open (as the
// administrator), the school has a name and its branch cities are set unless a test says otherwise.

#include "platform/report/Preview.h"
#include "records/MainFixture.h"
#include "summaries/Layouts.h"
#include "summaries/frmFull.h"

#include <QProcess>
#include <QTemporaryDir>

class FullDetailsTest : public MainWindowTest {
protected:
    static inline const QString kSchool = QStringLiteral("Green Hill College");
    static inline const QString kAddress = QStringLiteral("No. 12, Temple Road, Kandy");

    void SetUp() override {
        MainWindowTest::SetUp();
        program->exec(QStringLiteral("UPDATE Bank SET sn = '%1', sa = '%2'").arg(kSchool, kAddress));
    }

    void TearDown() override {
        if (report::PreviewWindow* p = DR19().preview()) p->close();  // "Report Print" opened it
        MainWindowTest::TearDown();
    }

    // Adds a teacher paid into bank with net pay net.
    void salary(int no, const char* bank, double net, QVariantMap more = {}) {
        more.insert("Bank", bank);
        more.insert("FAmount", net);
        teacher(no, more);
    }

    // Gives every bank a real city, so that the load asks for nothing.
    void setCities() {
        program->exec("UPDATE Bank SET CB = 'Kandy', RB = 'Peradeniya', BOC = 'Katugastota', PB = 'Gampola', "
                      "SB = 'Matale', NSB = 'Kegalle', RDB = 'Nawalapitiya', SAM = 'Digana', GS = 'Kandy City', "
                      "HNB = 'Akurana', DFCC = 'Wattegama', NT = 'Pilimatalawa'");
    }

    // The main window shown, then its "Full Details".
    frmFull* openFull() {
        frmMain* w = open();
        w->Show();
        click(w->cmdFuDetail);
        return forms::form<frmFull>();
    }

    static forms::TextBox* box(forms::Form* f, const QString& name) {
        auto* b = f->control<forms::TextBox>(name);
        EXPECT_TRUE(b) << name.toStdString();
        return b;
    }
    static QString text(forms::Form* f, const QString& name) {
        auto* b = box(f, name);
        return b ? b->Text() : QString();
    }

    // "Export to PDF" of a preview, the file dialog answered with pdf; false (failing the test) when
    // nothing was exported.
    static bool exportPdf(report::PreviewWindow* preview, const QString& pdf) {
        auto& ask = report::PreviewWindow::pdfFileNameAsker();
        const auto saved = ask;
        ask = [&](QWidget*, const QString&) { return pdf; };
        const bool exported = preview->exportPdf();
        ask = saved;
        EXPECT_TRUE(exported);
        return exported;
    }

    // "Export to PDF" of a preview, the file dialog answered with a temporary file; the text of its pages
    // up to lastPage (0: all) as pdftotext reads it, "" when nothing was exported.
    static QString exportedPdfText(report::PreviewWindow* preview, int lastPage = 0) {
        QTemporaryDir dir;
        const QString pdf = dir.path() + "/report.pdf";
        if (!exportPdf(preview, pdf)) return {};
        QStringList args{"-layout"};
        if (lastPage > 0) args << "-l" << QString::number(lastPage);
        QProcess p;
        p.start("pdftotext", args << pdf << "-");
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};
