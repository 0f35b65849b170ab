// Printing: a window printed as a page, failed jobs, and a preview whose layout fails.
#include "admin/frmLogin2.h"
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "support/PdfText.h"
#include "support/WindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

namespace {

report::Layout nameList() {
    using namespace report;
    Layout l{"T_NAMES", "Name List", 9225, {1440, 1440, 500, 500}};
    l.sections = {{"Section1", 285, {text("Text1", "Name", 0, 0, 3456, 285)}}};
    return l;
}

report::Rows names(const QStringList& list, const QString& column = "Name") {
    report::Rows r;
    r.names = {column};
    for (const QString& n : list) r.data.push_back({vb::Value(n)});
    return r;
}

class PrintingTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        program->exec("UPDATE Bank SET sn = 'Green Hill College', tn = '081-2223344', Year1 = '2012', Month1 = 'June'");
        w = forms::form<frmLogin2>();
        w->Show();
    }
    frmLogin2* w = nullptr;
    QTemporaryDir tmp;
};

}  // namespace

// The window's controls are drawn with their texts as text, on landscape A4, under the caller's job name.
TEST_F(PrintingTest, PrintedWindowKeepsItsTexts) {
    sys::printer().setPdfFolder(tmp.path());
    sys::printer().PrintForm(w, "Pay Period", sys::Printer::Landscape);
    EXPECT_EQ(sys::printer().EndDoc(), sys::PrintResult::Printed);
    ASSERT_EQ(printJobs().size(), 1);
    const sys::PrintJob& job = printJobs()[0];
    EXPECT_EQ(job.title, "Pay Period");
    EXPECT_EQ(job.orientation, 2);
    EXPECT_EQ(job.pages, 1);
    ASSERT_TRUE(QFileInfo::exists(job.pdf));
    const QString text = pdfText(job.pdf);
    for (const char* s : {"School Name :", "Green Hill College", "081-2223344", "Click Change Button", "2012", "June",
                          "Apply", "Next"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << " in:\n" << text.toStdString();
    EXPECT_TRUE(pdfInfo(job.pdf).contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")));
    // not one picture of the window: an image in the PDF is no more than a control's face
    for (const QSize& image : pdfImageSizes(job.pdf)) {
        EXPECT_LT(image.width(), w->width() / 2);
        EXPECT_LT(image.height(), w->height() / 2);
    }

    // without a job name or orientation: the window's title and the printer's orientation
    sys::printer().setPdfFolder(QString());
    sys::printer().PrintForm(w);
    EXPECT_EQ(sys::printer().EndDoc(), sys::PrintResult::Printed);
    ASSERT_EQ(printJobs().size(), 2);
    EXPECT_EQ(printJobs()[1].title, "New Entry");
    EXPECT_EQ(printJobs()[1].orientation, 1);
    EXPECT_TRUE(printJobs()[1].pdf.isEmpty());
}

// A job that cannot be printed is said in a box naming it and what failed, and is not reported as printed;
// the printer then prints again.
TEST_F(PrintingTest, FailedJobIsSaidAndNothingPrinted) {
    report::Report r(nameList());
    r.setDataSource(names({"Sunil Perera", "Kamala Silva"}));
    r.Show();
    QCoreApplication::processEvents();
    ASSERT_NE(r.preview(), nullptr);
    ASSERT_EQ(r.preview()->document().pages.size(), 1u);
    const struct {
        const char* what;
        QString job;
        std::function<sys::PrintResult()> print;
    } cases[] = {
        {"window", "New Entry",
         [&] {
             sys::printer().PrintForm(w);
             return sys::printer().EndDoc();
         }},
        {"report preview", "Name List", [&] { return r.preview()->print(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sys::printer().clearJobs();
        sys::printer().failNextJob("The printer is out of paper.");
        expectMsgBox("The print job \"" + c.job + "\" failed.\nThe printer is out of paper.", forms::vbExclamation, "Print");
        EXPECT_EQ(c.print(), sys::PrintResult::Failed);
        verifyMsgBoxes();
        EXPECT_TRUE(printJobs().isEmpty());

        // "Print to File (PDF)" into a folder that does not exist, and into a file that fails while it is
        // written (a full disk: the job's file leads to /dev/full).
        QDir(tmp.path()).mkpath("full");
        QFile::remove(tmp.filePath("full/job1.pdf"));
        ASSERT_TRUE(QFile::link("/dev/full", tmp.filePath("full/job1.pdf")));
        for (const char* folder : {"no-such-folder", "full"}) {
            sys::printer().setPdfFolder(tmp.filePath(folder));
            expectMsgBox("The print job \"" + c.job + "\" failed.\nThe PDF file \"" + tmp.filePath(folder) +
                             "/job1.pdf\" could not be written.",
                         forms::vbExclamation, "Print");
            EXPECT_EQ(c.print(), sys::PrintResult::Failed) << folder;
            verifyMsgBoxes();
            EXPECT_TRUE(printJobs().isEmpty());
        }
        sys::printer().setPdfFolder(QString());

        EXPECT_EQ(c.print(), sys::PrintResult::Printed) << "only the one job failed";
        ASSERT_EQ(printJobs().size(), 1);
        EXPECT_EQ(printJobs()[0].title, c.job);
    }
    // nothing to print is no failure, and says nothing
    EXPECT_EQ(sys::printer().EndDoc(), sys::PrintResult::Cancelled);
    r.preview()->close();
}

// A layout that fails after Show leaves the preview empty and saying so, not showing the earlier pages.
TEST_F(PrintingTest, PreviewWhoseLayoutFailsIsCleared) {
    report::Report r(nameList());
    r.setDataSource(names({"Sunil Perera", "Kamala Silva"}));
    r.Show();
    QCoreApplication::processEvents();
    report::PreviewWindow* preview = r.preview();
    ASSERT_TRUE(preview->laidOut());
    ASSERT_EQ(preview->document().pages.size(), 1u);

    r.Show();
    EXPECT_TRUE(preview->document().pages.empty()) << "no earlier pages while the new layout waits";
    r.setDataSource(names({"Ananda Thero"}, "Title"));  // rows bound after Show lack the layout's field
    expectMsgBoxContaining("Run-time error '3265'");
    QCoreApplication::processEvents();
    verifyMsgBoxes();
    EXPECT_FALSE(preview->laidOut());
    EXPECT_TRUE(preview->document().pages.empty());
    EXPECT_FALSE(preview->failure().isEmpty());
    EXPECT_EQ(preview->findChild<QLabel*>("lblPage")->text(), "Not laid out");
    EXPECT_FALSE(preview->findChild<QPushButton*>("cmdPrint")->isEnabled());
    EXPECT_EQ(preview->print(), sys::PrintResult::Cancelled);
    EXPECT_TRUE(printJobs().isEmpty());

    // sound rows again: laid out, the note gone
    r.setDataSource(names({"Ananda Thero"}));
    r.Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(preview->laidOut());
    EXPECT_EQ(preview->document().pages.at(0).text("Text1"), "Ananda Thero");
    EXPECT_EQ(preview->findChild<QLabel*>("lblPage")->text(), "Page 1 of 1");
    preview->close();
}
