// Printing: a window printed as a page, failed jobs, and a preview whose layout fails.
#include "admin/frmLogin2.h"
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "support/ReportAccess.h"
#include "platform/sys/Files.h"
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
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>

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

// A report shown in its preview, as the clerk exports or prints it.
class PdfFileTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        r.setDataSource(names({"Sunil Perera", "Kamala Silva"}));
        r.Show();
        QCoreApplication::processEvents();
        ASSERT_NE(r.preview(), nullptr);
        // the print job's own file is made in the temporary folder: this one, to see it is gone after
        savedTmpDir = qgetenv("TMPDIR");
        qputenv("TMPDIR", temps.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("TMPDIR", savedTmpDir);
        sys::failNextWholeWrite(0);
        if (r.preview()) r.preview()->close();
        PrintingTest::TearDown();
    }

    // "Export to PDF..." with this name typed in its dialog.
    bool exportTo(const QString& typed) {
        auto& ask = report::PreviewWindow::pdfFileNameAsker();
        const auto saved = ask;
        ask = [&](QWidget*, const QString&) { return typed; };
        const bool done = r.preview()->exportPdf();
        ask = saved;
        return done;
    }
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const QString& path, const QByteArray& data) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(data), data.size());
    }
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }
    // A PDF of the report, whole.
    static void expectWholeReport(const QString& path) {
        const QByteArray data = bytes(path);
        EXPECT_TRUE(data.startsWith("%PDF-")) << path.toStdString();
        EXPECT_TRUE(data.right(16).contains("%%EOF")) << path.toStdString();
        EXPECT_TRUE(pdfText(path).contains("Kamala Silva")) << path.toStdString();
    }

    // The two ways the report becomes a PDF file, each writing folder/job1.pdf: "Export to PDF..." and the
    // print dialog's "Print to File (PDF)"; what a failure says when the disk fills (a mid-write failure).
    struct Way {
        const char* name;
        bool (*write)(PdfFileTest&, const QString& folder);
        QString (*failure)(const QString& file);
        QString title;
    };
    static const Way ways[2];

    const std::unique_ptr<report::Report> madeForTest = report::TestAccess::make(nameList());
    report::Report& r = *madeForTest;
    QTemporaryDir temps;
    QByteArray savedTmpDir;
    const QByteArray earlier = "%PDF-1.4\nthe clerk's earlier file\n%%EOF\n";
};

const PdfFileTest::Way PdfFileTest::ways[2] = {
    {"export", [](PdfFileTest& t, const QString& folder) { return t.exportTo(folder + "/job1.pdf"); },
     [](const QString& file) {
         return "The file could not be written.\nPath/File access error: " + file + " (No space left on device)";
     },
     "Name List"},
    {"print_to_file",
     [](PdfFileTest& t, const QString& folder) {
         sys::printer().clearJobs();
         sys::printer().setPdfFolder(folder);
         const sys::PrintResult printed = t.r.preview()->print();
         sys::printer().setPdfFolder(QString());
         return printed == sys::PrintResult::Printed;
     },
     [](const QString& file) {
         return "The print job \"Name List\" failed.\nThe PDF file \"" + file +
                "\" could not be written: No space left on device.";
     },
     "Print"},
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
    const auto madeForTest = report::TestAccess::make(nameList());
    report::Report& r = *madeForTest;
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
        const struct {
            const char* folder;
            const char* reason;
        } files[] = {{"no-such-folder", "No such file or directory"}, {"full", "No space left on device"}};
        for (const auto& [folder, reason] : files) {
            sys::printer().setPdfFolder(tmp.filePath(folder));
            expectMsgBox("The print job \"" + c.job + "\" failed.\nThe PDF file \"" + tmp.filePath(folder) +
                             "/job1.pdf\" could not be written: " + reason + ".",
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
    const auto madeForTest = report::TestAccess::make(nameList());
    report::Report& r = *madeForTest;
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

// A write that fails on the way (the disk fills) says so and leaves the earlier file byte for byte, with no
// new file beside it or in the temporary folder; with the disk working again the file is replaced whole and
// keeps its permissions.
TEST_F(PdfFileTest, EarlierFileIsReplacedOnlyByAWholeOne) {
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const QString folder = tmp.filePath(way.name), file = folder + "/job1.pdf";
        ASSERT_TRUE(QDir().mkpath(folder));
        writeBytes(file, earlier);
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions mode = QFile::permissions(file);

        sys::failNextWholeWrite(ENOSPC);
        expectMsgBox(way.failure(file), forms::vbExclamation, way.title);
        EXPECT_FALSE(way.write(*this, folder));
        verifyMsgBoxes();
        EXPECT_EQ(bytes(file), earlier);
        EXPECT_EQ(entries(folder), QStringList{"job1.pdf"});
        EXPECT_EQ(entries(temps.path()), QStringList{});

        EXPECT_TRUE(way.write(*this, folder)) << "the one write failed, and it was the one armed";
        verifyMsgBoxes();
        expectWholeReport(file);
        EXPECT_EQ(QFile::permissions(file), mode);
        EXPECT_EQ(entries(folder), QStringList{"job1.pdf"});
        EXPECT_EQ(entries(temps.path()), QStringList{});
    }
}

// The PDF is made where every write is seen: with files limited to 2 KiB (a disk that fills while the
// document is written), both ways fail saying why and leave the earlier file byte for byte, never a short
// PDF called printed; with the temporary folder gone, both still write the file whole.
TEST_F(PdfFileTest, WriteThatFailsOnTheWayIsAFailure) {
    const auto limitFiles = [](rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit before = limit;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        return before;
    };
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails, nothing more
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const QString folder = tmp.filePath(way.name), file = folder + "/job1.pdf";
        ASSERT_TRUE(QDir().mkpath(folder));
        writeBytes(file, earlier);

        QString failure = way.failure(file);
        failure.replace("No space left on device", "File too large");
        expectMsgBox(failure, forms::vbExclamation, way.title);
        const rlimit before = limitFiles(2048);
        const bool written = way.write(*this, folder);
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_FALSE(written);
        verifyMsgBoxes();
        EXPECT_EQ(bytes(file), earlier);
        EXPECT_EQ(entries(folder), QStringList{"job1.pdf"});

        qputenv("TMPDIR", tmp.filePath("no-such-folder").toLocal8Bit());
        EXPECT_TRUE(way.write(*this, folder));
        qputenv("TMPDIR", temps.path().toLocal8Bit());
        verifyMsgBoxes();
        expectWholeReport(file);
        EXPECT_EQ(entries(folder), QStringList{"job1.pdf"});
    }
    std::signal(SIGXFSZ, savedSignal);
}

// Through a symbolic link the file the link names is written and the link stays; a link to a device
// (/dev/full: a full disk) fails, and neither the link nor the device becomes a file.
TEST_F(PdfFileTest, LinkStaysALinkAndItsFileIsWritten) {
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const QString folder = tmp.filePath(way.name), link = folder + "/job1.pdf", named = folder + "/kept/named.pdf";
        ASSERT_TRUE(QDir().mkpath(folder + "/kept"));
        writeBytes(named, earlier);
        ASSERT_TRUE(QFile::link(named, link));
        EXPECT_TRUE(way.write(*this, folder));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), named);
        expectWholeReport(named);
        EXPECT_EQ(entries(folder), QStringList({"job1.pdf", "kept"}));
        EXPECT_EQ(entries(folder + "/kept"), QStringList{"named.pdf"});

        ASSERT_TRUE(QFile::remove(link));
        ASSERT_TRUE(QFile::link("/dev/full", link));
        expectMsgBox(way.failure(link), forms::vbExclamation, way.title);
        EXPECT_FALSE(way.write(*this, folder));
        verifyMsgBoxes();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), "/dev/full");
        EXPECT_TRUE(QFileInfo::exists("/dev/full"));
        EXPECT_FALSE(QFileInfo("/dev/full").isFile());
        EXPECT_EQ(entries(folder), QStringList({"job1.pdf", "kept"}));
    }
}

// A name typed without ".pdf" is given it; when that file exists the clerk is asked first, as the dialog
// asks of a name it sees: No writes nothing, Yes replaces it.
TEST_F(PdfFileTest, ExportAsksBeforeReplacingTheFileItAddsPdfTo) {
    const QString file = tmp.filePath("schedule.pdf");
    writeBytes(file, earlier);
    const QString question = "The file " + file + " already exists.\nDo you want to replace it?";

    expectMsgBox(question, forms::vbYesNo + forms::vbExclamation, "Name List", forms::vbNo);
    EXPECT_FALSE(exportTo(tmp.filePath("schedule")));
    verifyMsgBoxes();
    EXPECT_EQ(bytes(file), earlier);

    expectMsgBox(question, forms::vbYesNo + forms::vbExclamation, "Name List", forms::vbYes);
    EXPECT_TRUE(exportTo(tmp.filePath("schedule")));
    verifyMsgBoxes();
    expectWholeReport(file);
    EXPECT_EQ(entries(tmp.path()), QStringList{"schedule.pdf"});
}
