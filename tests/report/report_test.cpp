// The report engine: paging, filling, the program-wide report objects, the preview, printing and PDF.
#include "platform/db/Connection.h"
#include "data/ConnectionStrings.h"
#include "platform/db/Recordset.h"
#include "platform/report/Preview.h"
#include "platform/db/RecordsetRows.h"
#include "platform/report/Report.h"
#include "support/ReportAccess.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Printer.h"
#include "platform/vb/Format.h"
#include "printed/Recording.h"
#include "support/PdfText.h"
#include "support/QtMessages.h"
#include "support/TempProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A layout of the test's own, known until the test ends, and its report object.
Report& registered(const QString& name, const Factory& layout) {
    registerLayout(name, layout);
    return instance(name);
}

// An example layout with the band sizes of a one-sheet-per-teacher print; detailHeight 285 makes
// it a list with one line per teacher.
Layout example(const QString& name, int detailHeight) {
    Layout l{name, "Example", 9225, {1440, 1440, 500, 500}};
    l.sections = {
        {"Section4", 600,
         {label("Label1", "Salary List", 2000, 0, 5000, 420).font({"Arial", 14.25, true}).center(),
          label("Label19", "%D", 0, 0, 3450, 285), label("Label20", "Printed %d", 0, 285, 3450, 285)}},
        {"Section2", 1695,
         {image("Image1", 0, 0, 1290, 1440).mode(SizeMode::Zoom),
          label("Label48", "", 1440, 0, 7632, 288).font({"Century Schoolbook", 18, true}).center()}},
        {"Section1", detailHeight,
         {text("Text20", "Name", 0, 0, 3456, 285), label("Label12", "Rs.", 5616, 0, 435, 285),
          text("Text1", "Famount", 6000, 0, 1155, 285).format("#,##0.00").right(),
          text("Text19", "PSNo", 7300, 0, 900, 285), line("Line11", 0, 285, 9075)},
         Font{"Arial", 9.75, true}},
        {"Section3", 465,
         {line("Line14", 144, 0, 8925), label("Label15", "Page", 3456, 144, 585, 285),
          label("Label14", "%p", 4032, 144, 585, 240), label("Label24", "of", 4320, 144, 285, 285),
          label("Label23", "%P", 4608, 144, 585, 240), label("Label57", "", 5200, 144, 3000, 285).center()},
         Font{"Arial", 8.25, false, true}},
        {"Section5", 600,
         {line("Line4", 5616, 0, 2000), sum("Function1", "Famount", 6000, 144, 1155, 285).format("#,##0.00").right()}},
    };
    l.written = {{"Section2", "Label48"}, {"Section2", "Image1"}, {"Section3", "Label57"}};
    return l;
}

Rows teachers(int n) {
    Rows r;
    r.names = {"TeaNo", "Name", "PSNo", "FAmount"};
    for (int i = 0; i < n; ++i)
        r.data.push_back({vb::Value(i + 1), vb::Value(QStringLiteral("Teacher %1").arg(i + 1)), vb::Value((i + 1) * 10),
                          vb::Value(1234.5 + i)});
    return r;
}

QStringList allTexts(const Document& doc, const QString& control) {
    QStringList out;
    for (const Page& p : doc.pages) out += p.texts(control);
    return out;
}

// Runs what Show left for after the handler, then returns what the preview shows.
const Document& shown(Report& r) {
    QCoreApplication::processEvents();
    static const Document none;
    EXPECT_TRUE(r.preview() && r.preview()->laidOut());
    return r.preview() ? r.preview()->document() : none;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys::printer().setRecording(true);
        sys::printer().clearJobs();
        sys::printer().resetRecording();
        sys::printer().setOrientation(1);
        sys::setFixedNow(QDateTime(QDate(2009, 12, 31), QTime(10, 0)));
    }
    void TearDown() override {
        sys::setFixedNow(QDateTime());
        sys::printer().setOrientation(1);
    }
    QTemporaryDir tmp;
};

}  // namespace

TEST_F(ReportTest, PagingPlacesBandsOnEveryPage) {
    struct Case {
        int detailHeight, rows;
        std::vector<int> perPage;  // detail blocks on each page
    } cases[] = {
        {12585, 3, {1, 1, 1}},   // a sheet per teacher
        {285, 100, {45, 47, 8}}, // a list
        {285, 0, {0}},           // no rows: headers, footers and a zero sum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.detailHeight << " x " << c.rows);
        const auto madeForTest = report::TestAccess::make(example("PAGING", c.detailHeight));
        report::Report& r = *madeForTest;
        r.setDataSource(teachers(c.rows));
        const Document doc = r.paginate();
        ASSERT_EQ(doc.pages.size(), c.perPage.size());
        const QString pages = QString::number(doc.pages.size());
        for (size_t i = 0; i < doc.pages.size(); ++i) {
            const Page& p = doc.pages[i];
            EXPECT_EQ(int(p.texts("Text20").size()), c.perPage[i]);
            EXPECT_TRUE(p.find("Label48")) << "page header on page " << i + 1;
            EXPECT_EQ(p.text("Label14"), QString::number(i + 1));
            EXPECT_EQ(p.text("Label23"), pages);
            EXPECT_EQ(bool(p.find("Label1")), i == 0) << "report header on the first page only";
            EXPECT_EQ(bool(p.find("Function1")), i + 1 == doc.pages.size()) << "report footer after the last row";
            // the page footer stands above the bottom margin, the same on every page
            EXPECT_EQ(p.find("Label15")->rect.y(), kA4Height - 500 - 465 + 144);
        }
        QStringList names, amounts;
        for (int i = 0; i < c.rows; ++i) {
            names << QStringLiteral("Teacher %1").arg(i + 1);
            amounts << vb::Format(1234.5 + i, "#,##0.00");
        }
        EXPECT_EQ(allTexts(doc, "Text20"), names);
        EXPECT_EQ(allTexts(doc, "Text1"), amounts);  // field "Famount" binds column "FAmount"
        double total = 0;
        for (int i = 0; i < c.rows; ++i) total += 1234.5 + i;
        EXPECT_EQ(doc.pages.back().text("Function1"), vb::Format(total, "#,##0.00"));
    }
}

TEST_F(ReportTest, FieldFormatsAndSums) {
    Layout l{"FORMATS", "Formats", 9000, {1440, 1440, 1000, 1000}};
    l.sections = {{"Section1", 285,
                   {text("Text1", "amount", 0, 0, 1000, 285), text("Text2", "AMOUNT", 1000, 0, 1000, 285).format("0.00"),
                    text("Text3", "Amount", 2000, 0, 1000, 285).format("#,##0.00")}},
                  {"Section5", 285,
                   {sum("Function1", "Amount", 0, 0, 1000, 285), sum("Function2", "Amount", 1000, 0, 1000, 285).format("0.00"),
                    sum("Function3", "Amount", 2000, 0, 1000, 285).format("#,##0.00")}}};
    struct Case {
        vb::Value value;
        QString general, plain, grouped;
    } cases[] = {
        {1234.5, "1234.5", "1234.50", "1,234.50"},     {0.0, "0", "0.00", "0.00"},
        {1234.567, "1234.567", "1234.57", "1,234.57"}, {0.5, "0.5", "0.50", "0.50"},
        {2500, "2500", "2500.00", "2,500.00"},         {vb::Value::null(), "", "", ""},
        {"Return", "Return", "Return", "Return"},
    };
    Rows rows;
    rows.names = {"Amount"};
    for (const Case& c : cases) rows.data.push_back({c.value});
    const auto madeForTest = report::TestAccess::make(l);
    report::Report& r = *madeForTest;
    r.setDataSource(rows);
    const Page page = r.paginate().pages.at(0);
    QStringList general, plain, grouped;
    for (const Case& c : cases) general << c.general, plain << c.plain, grouped << c.grouped;
    EXPECT_EQ(page.texts("Text1"), general);
    EXPECT_EQ(page.texts("Text2"), plain);
    EXPECT_EQ(page.texts("Text3"), grouped);
    // the sums count every numeric row and nothing else
    EXPECT_EQ(page.text("Function1"), "4969.567");
    EXPECT_EQ(page.text("Function2"), "4969.57");
    EXPECT_EQ(page.text("Function3"), "4,969.57");
}

TEST_F(ReportTest, PlaceholdersTakeTheDateOfPrinting) {
    const auto madeForTest = report::TestAccess::make(example("DATES", 285));
    report::Report& r = *madeForTest;
    const Page p = r.paginate().pages.at(0);
    EXPECT_EQ(p.text("Label19"), "Thursday, December 31, 2009");
    EXPECT_EQ(p.text("Label20"), "Printed 12/31/2009");
}

TEST_F(ReportTest, CaptionsSetBeforeOrAfterShowGiveTheSamePreview) {
    std::vector<QStringList> previews;
    for (bool afterShow : {false, true}) {
        SCOPED_TRACE(afterShow ? "after Show" : "before Show");
        const QString name = afterShow ? "T_AFTER" : "T_BEFORE";
        Report& r = registered(name, [name] { return example(name, 12585); });
        r.setDataSource(teachers(2));
        auto fill = [&r] {
            r.control({"Section2", "Label48"}).setCaption("Green Hill College");
            r.control({"Section3", "Label57"}).setCaption("Green Hill College");
        };
        if (!afterShow) fill();
        r.Show();
        ASSERT_NE(r.preview(), nullptr);
        EXPECT_FALSE(r.preview()->laidOut()) << "laid out only after the handler returns";
        if (afterShow) fill();
        const Document& doc = shown(r);
        EXPECT_EQ(r.preview()->windowTitle(), "Example");
        ASSERT_EQ(doc.pages.size(), 2u);
        EXPECT_EQ(allTexts(doc, "Label48"), QStringList({"Green Hill College", "Green Hill College"}));
        EXPECT_EQ(allTexts(doc, "Label57"), QStringList({"Green Hill College", "Green Hill College"}));
        QStringList texts;
        for (const Page& p : doc.pages) texts += p.texts();
        previews.push_back(texts);
        r.preview()->close();
    }
    EXPECT_EQ(previews[0], previews[1]);
}

TEST_F(ReportTest, CaptionsAndPicturesStayForLaterPrints) {
    const QString logo = tmp.filePath("logo.png");
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(logo));

    auto make = [] { return example("T_PERSIST", 12585); };
    Report& first = registered("T_PERSIST", make);
    first.setDataSource(teachers(2));
    EXPECT_EQ(first.paginate().pages[0].text("Label48"), "") << "the layout's own caption at first";
    EXPECT_FALSE(first.paginate().pages[0].find("Image1")) << "no picture at first";

    // a blank-paper print writes the letterhead, a later letter-head print only the footer
    first.control({"Section2", "Label48"}).setCaption("Green Hill College");
    first.control({"Section2", "Image1"}).setPicture(logo);
    first.control({"Section3", "Label57"}).setCaption("Green Hill College");
    first.paginate();
    Report& again = instance("t_persist");
    EXPECT_EQ(&again, &first) << "one report object per layout";
    again.control({"Section3", "Label57"}).setCaption("Hill Side School");
    again.setDataSource(teachers(3));
    const Document doc = again.paginate();
    ASSERT_EQ(doc.pages.size(), 3u);
    for (const Page& p : doc.pages) {
        EXPECT_EQ(p.text("Label48"), "Green Hill College");
        EXPECT_EQ(p.text("Label57"), "Hill Side School");
        const Item* pic = p.find("Image1");
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->image.size(), QSize(40, 20));
    }
    again.control({"Section2", "Image1"}).setPicture(QString());
    EXPECT_FALSE(again.paginate().pages[0].find("Image1")) << "the empty path gives no picture";
}

TEST_F(ReportTest, NamesTheLayoutLacksFail) {
    const QString notPicture = tmp.filePath("note.png");
    QFile f(notPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    Report& r = registered("T_NAMES", [] { return example("T_NAMES", 285); });
    Rows wrong;
    wrong.names = {"Name", "PSNo"};  // no FAmount
    struct Case {
        const char* what;
        std::function<void()> act;
        int number;
    } cases[] = {
        {"unknown section", [&] { r.Sections("Section9"); }, 9},
        {"unknown control", [&] { r.Sections("Section2").Controls("Label99"); }, 9},
        {"control of another band", [&] { r.Sections("Section1").Controls("Label48"); }, 9},
        {"caption of an image", [&] { r.control({"Section2", "Image1"}).setCaption("x"); }, 438},
        {"missing picture file", [&] { r.control({"Section2", "Image1"}).setPicture(tmp.filePath("none.png")); }, 53},
        {"file that is no picture", [&] { r.control({"Section2", "Image1"}).setPicture(notPicture); }, 481},
        {"unknown layout", [] { instance("NO_SUCH_LAYOUT"); }, 9},
        {"field the rows lack", [&] { r.setDataSource(wrong); r.Show(); }, 3265},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act();
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.number) << e.description().toStdString();
        }
    }
    EXPECT_FALSE(r.preview()) << "a failed Show opens nothing";
}

// A layout's names are checked when it loads, before any print: a name given twice, a control the
// program writes that the band lacks or that has no caption or picture. The error names the layout and
// the name, and the next use fails the same way.
TEST_F(ReportTest, LayoutNamesAreCheckedWhenItLoads) {
    struct Case {
        const char* what;
        std::function<void(Layout&)> slip;
        const char* said;
    } cases[] = {
        {"two controls of one name", [](Layout& l) { l.section("Section1")->controls.push_back(label("Label15", "x", 0, 0, 9, 9)); },
         "two controls are named Label15"},
        {"names that differ in case only",
         [](Layout& l) { l.section("Section5")->controls.push_back(label("label57", "", 0, 0, 9, 9)); },
         "two controls are named label57"},
        {"two bands of one name", [](Layout& l) { l.sections.push_back({"Section5", 0}); }, "two bands are named Section5"},
        {"a written control the band lacks", [](Layout& l) { l.written = {{"Section2", "Label99"}}; },
         "the program writes Label99 in Section2, which is no control of that band"},
        {"a written control of another band", [](Layout& l) { l.written = {{"Section1", "Label48"}}; },
         "the program writes Label48 in Section1, which is no control of that band"},
        {"a written band the layout lacks", [](Layout& l) { l.written = {{"Section9", "Label48"}}; },
         "the program writes Label48 in Section9, which is no control of that band"},
        {"a written text box", [](Layout& l) { l.written = {{"Section2", "Image1"}, {"Section1", "Text1"}}; },
         "the program writes Text1 in Section1, which is neither a label nor an image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetReports();
        const auto slip = c.slip;
        const Factory layout = [slip] {
            Layout l = example("T_SLIP", 285);
            slip(l);
            return l;
        };
        for (int use = 0; use < 2; ++use) {
            try {
                registered("T_SLIP", layout);
                ADD_FAILURE() << "the layout loaded";
            } catch (const std::logic_error& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("T_SLIP: ") + c.said);
            }
        }
    }
    resetReports();
    // a control the layout does not list is never written, though the band has it
    Report& listed = registered("T_LISTED", [] { return example("T_LISTED", 285); });
    for (Written w : {Written{"Section2", "Label99"}, Written{"Section4", "Label1"}, Written{"Section3", "Label48"}}) {
        try {
            listed.control(w).setCaption("x");
            ADD_FAILURE() << w.name << " was written";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("T_LISTED: the program writes %1 in %2, which the layout does not list as written")
                          .arg(QLatin1String(w.name), QLatin1String(w.section)));
        }
    }
    EXPECT_EQ(listed.paginate().pages.at(0).text("Label1"), "Salary List");
    EXPECT_NO_THROW(listed.control({"section3", "LABEL57"}).setCaption("x")) << "names without regard to case";
    resetReports();
    Layout fine = example("T_FINE", 285);
    fine.written = {{"Section2", "Image1"}, {"Section3", "label57"}};
    EXPECT_NO_THROW(TestAccess::make(fine));
}

TEST_F(ReportTest, BindingCopiesTheRecordsetWithoutMovingIt) {
    TempProgram program;
    for (int i = 1; i <= 3; ++i)
        program.insertSP({{"TeaNo", i}, {"Name", QStringLiteral("Teacher %1").arg(i)}, {"FAmount", 1000 * i + 0.5}, {"PSNo", "P" + QString::number(i)}});
    db::Connection cn;
    cn.Open(data::backupConnectionString(program.databasePath()));
    db::Recordset rs;
    rs.setCursorLocation(db::adUseClient);
    rs.Open("SELECT * FROM SP ORDER BY TeaNo", cn, db::adOpenStatic, db::adLockOptimistic);
    rs.MoveNext();

    Report& r = registered("T_BIND", [] { return example("T_BIND", 12585); });
    r.setDataSource(db::RecordsetRows(rs));
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_EQ(rs.Fields("Name").Value().toString(), "Teacher 2");
    r.Show();
    QCoreApplication::processEvents();
    rs.Close();  // the window may reopen its recordset while the preview stays open
    ASSERT_NE(r.preview(), nullptr);
    const Document& doc = r.preview()->document();
    EXPECT_EQ(allTexts(doc, "Text20"), QStringList({"Teacher 1", "Teacher 2", "Teacher 3"}));
    EXPECT_EQ(allTexts(doc, "Text1"), QStringList({"1,000.50", "2,000.50", "3,000.50"}));
    EXPECT_EQ(allTexts(doc, "Text19"), QStringList({"P1", "P2", "P3"}));
    r.preview()->close();
}

// The preview keeps its pages while it is open; closing it lets them go, and the next Show lays the
// report out again. A preview closed before its layout ran lays nothing out.
TEST_F(ReportTest, ClosingThePreviewLetsItsPagesGo) {
    Report& r = registered("T_CLOSE", [] { return example("T_CLOSE", 12585); });
    r.setDataSource(teachers(3));
    r.Show();
    ASSERT_EQ(shown(r).pages.size(), 3u);
    PreviewWindow* preview = r.preview();
    preview->close();
    EXPECT_FALSE(preview->laidOut());
    EXPECT_TRUE(preview->document().pages.empty());

    r.Show();
    EXPECT_EQ(allTexts(shown(r), "Text20"), QStringList({"Teacher 1", "Teacher 2", "Teacher 3"}));
    EXPECT_EQ(r.preview(), preview) << "one preview per report";

    r.Show();
    preview->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(preview->laidOut());
    EXPECT_TRUE(preview->document().pages.empty());
}

// A print job draws the pages it printed: drawn again after its preview was closed and the report shown
// over other rows, and after that preview was closed too.
TEST_F(ReportTest, PrintJobDrawsThePagesItPrinted) {
    Report& r = registered("T_JOB", [] { return example("T_JOB", 285); });
    r.setDataSource(teachers(3));
    r.Show();
    ASSERT_EQ(shown(r).pages.size(), 1u);
    sys::printer().setPdfFolder(tmp.path());
    ASSERT_EQ(r.preview()->print(), sys::PrintResult::Printed);
    const sys::PrintJob job = sys::printer().jobs().back();
    ASSERT_TRUE(job.paint);
    const auto replayed = [&job] {
        QStringList texts;
        for (const printed::Drawn& d : printed::replay(job).texts) texts << d.text;
        return texts.join(" | ").toStdString();
    };
    const std::string printed = replayed();
    ASSERT_NE(printed.find("Teacher 3"), std::string::npos) << printed;

    r.preview()->close();
    Rows other = teachers(1);
    other.data[0][1] = vb::Value(QStringLiteral("Another Teacher"));
    r.setDataSource(other);
    r.Show();
    ASSERT_EQ(allTexts(shown(r), "Text20"), QStringList({"Another Teacher"}));
    // (an assertion: a job that drew the preview's pages would next read a closed preview's)
    ASSERT_EQ(replayed(), printed) << "the job draws the pages it printed, not the ones the preview shows now";
    r.preview()->close();
    EXPECT_EQ(replayed(), printed);
}

TEST_F(ReportTest, OrientationIsTheOneInForceAtShow) {
    Report& r = registered("T_ORIENT", [] { return example("T_ORIENT", 285); });
    r.setDataSource(teachers(60));
    sys::printer().setOrientation(2);
    r.Show();
    sys::printer().setOrientation(1);  // another window turns the printer back
    const Document& doc = shown(r);
    EXPECT_EQ(doc.orientation, 2);
    EXPECT_EQ(doc.paper, QSize(kA4Height, kA4Width));
    EXPECT_EQ(doc.pages.size(), 3u) << "a landscape page holds fewer lines";

    ASSERT_NE(r.preview(), nullptr);
    r.preview()->findChild<QPushButton*>("cmdPrint")->click();
    ASSERT_EQ(sys::printer().jobs().size(), 1);
    EXPECT_EQ(sys::printer().jobs()[0].orientation, 2);
    EXPECT_EQ(sys::printer().jobs()[0].pages, 3);
    EXPECT_EQ(sys::printer().jobs()[0].title, "Example");

    r.Show();  // shown again: laid out afresh in the orientation now in force
    EXPECT_EQ(shown(r).orientation, 1);
    EXPECT_EQ(shown(r).pages.size(), 2u);
    r.preview()->close();
}

TEST_F(ReportTest, BandTallerThanThePageIsCutAndTheReportGoesOn) {
    Layout l = example("TALL", 20000);
    l.section("Section1")->controls.push_back(label("Label90", "below the page", 0, 18000, 2000, 285));
    l.section("Section1")->controls.push_back(shape("Shape1", 0, 12000, 9000, 2500));
    const auto madeForTest = report::TestAccess::make(l);
    report::Report& r = *madeForTest;
    r.setDataSource(teachers(3));
    const Document doc = r.paginate();
    // the first page has too little room left under the report header; each sheet then starts a
    // page of its own, is cut at the page footer, and the report footer follows on a page of its own
    ASSERT_EQ(doc.pages.size(), 5u);
    EXPECT_TRUE(doc.pages[0].find("Label1"));
    EXPECT_FALSE(doc.pages[0].find("Text20"));
    const int footerTop = kA4Height - 500 - 465;
    for (int i = 1; i <= 3; ++i) {
        const Page& p = doc.pages[i];
        EXPECT_EQ(p.text("Text20"), QStringLiteral("Teacher %1").arg(i));
        EXPECT_FALSE(p.find("Label90"));
        const Item* band = p.find("Shape1");
        ASSERT_TRUE(band);
        EXPECT_EQ(band->clip.y() + band->clip.height(), footerTop);
        EXPECT_EQ(p.text("Label14"), QString::number(i + 1));
    }
    EXPECT_EQ(doc.pages[4].text("Function1"), "3,706.50");
    EXPECT_EQ(doc.pages[4].text("Label23"), "5");
}

TEST_F(ReportTest, PdfHoldsTheFormattedValues) {
    Report& r = registered("T_PDF", [] { return example("T_PDF", 285); });
    r.setDataSource(teachers(3));
    r.control({"Section2", "Label48"}).setCaption("Green Hill College");
    const QString path = tmp.filePath("list.pdf");
    r.exportPdf(path);
    const QString text = pdfText(path);
    for (const char* s : {"Green Hill College", "Teacher 3", "1,234.50", "1,236.50", "3,706.50", "Thursday, December 31, 2009"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << " in:\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Page\\s+1\\s+of\\s+1")));

    // the preview's Export asks for a file name and writes what it shows
    r.Show();
    shown(r);
    QString asked;
    auto& asker = PreviewWindow::pdfFileNameAsker();
    const auto realAsker = asker;
    asker = [&](QWidget*, const QString& suggested) {
        asked = suggested;
        return tmp.filePath("from-preview");
    };
    ASSERT_NE(r.preview(), nullptr);
    r.preview()->findChild<QPushButton*>("cmdExport")->click();
    asker = realAsker;
    EXPECT_TRUE(asked.endsWith("Example.pdf"));
    EXPECT_TRUE(pdfText(tmp.filePath("from-preview.pdf")).contains("1,235.50"));
    r.preview()->close();

    try {
        r.exportPdf(tmp.filePath("no-such-folder/list.pdf"));
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 75);
    }
}

// A one-line box too narrow for its text prints it narrowed, down to 70 %, and cuts only beyond that;
// the PDF keeps it as text. Widths are the words' extents in the PDF, in twips.
TEST_F(ReportTest, OneLineTextNarrowsBeforeItIsElided) {
    struct Case {
        const char* name;
        Align align;
        int width;              // of the box
        const char* field;
        double scale;           // expected, of the text's natural width; 0: narrowed to its box; -1: elided in it
    } cases[] = {
        {"Text1", Align::Left, 570, "PSNo", 0},
        {"Text2", Align::Right, 570, "PSNo", 0},
        {"Text3", Align::Center, 570, "PSNo", 0},
        {"Text4", Align::Left, 1440, "PSNo", 1},       // fits: as it is
        {"Text5", Align::Left, 570, "Twice", -1},      // too wide even at 70 %: no figure, so elided
    };
    Layout l{"NARROW", "Narrow", 9000, {1440, 1440, 1000, 1000}};
    std::vector<Control> boxes;
    int top = 0;
    for (const Case& c : cases) {
        Control t = text(c.name, c.field, 0, top, c.width, 285);
        t.align = c.align;
        boxes.push_back(t);
        top += 570;
    }
    boxes.push_back(text("Text9", "Twice", 0, top, 4000, 285));  // the long text at its own width
    l.sections = {{"Section1", top + 285, boxes, Font{"Arial", 9}}};
    const auto madeForTest = report::TestAccess::make(l);
    report::Report& r = *madeForTest;
    r.setDataSource(Rows({"PSNo", "Twice"}, {{vb::Value("PS1010"), vb::Value("PS1010 PS1010")}}));
    const Document doc = r.paginate();
    const QString path = tmp.filePath("narrow.pdf");
    r.exportPdf(path);

    // the words of each box, by their line on the page
    const std::vector<PdfWord> words = pdfWords(path);
    auto extent = [&](const Item& box) {
        QRectF all;
        for (const PdfWord& w : words)
            if (std::abs(w.box.center().y() - (box.rect.y() + 142)) < 142) all = all.isNull() ? w.box : all.united(w.box);
        return all;
    };
    const Page& page = doc.pages.at(0);
    const double psNatural = extent(*page.find("Text4")).width(), twiceNatural = extent(*page.find("Text9")).width();
    ASSERT_GT(psNatural, 600) << "PS1010 is wider than 570 twips in Arial 9";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Item& box = *page.find(c.name);
        const QRectF drawn = extent(box);
        QStringList texts;
        for (const PdfWord& w : words)
            if (drawn.contains(w.box.center())) texts << w.text;
        if (c.scale < 0) {
            const QString shown = texts.join(' ');
            EXPECT_TRUE(shown.endsWith(u'\u2026') && box.text.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_GE(drawn.left(), box.rect.left() - 2);
            EXPECT_LE(drawn.right(), box.rect.left() + box.rect.width() + 2);
            continue;
        }
        EXPECT_EQ(texts.join(' '), box.text) << "every character stays text in the PDF";
        const double natural = QLatin1String(c.field) == QLatin1String("PSNo") ? psNatural : twiceNatural;
        if (c.scale == 0) {
            EXPECT_GE(drawn.left(), box.rect.left() - 2);
            EXPECT_LE(drawn.right(), box.rect.left() + box.rect.width() + 2);
            EXPECT_NEAR(drawn.width(), box.rect.width(), 20) << "narrowed just enough";
        } else {
            EXPECT_NEAR(drawn.width(), natural * c.scale, 10);
        }
    }
}

TEST_F(ReportTest, PrinterRecordsWindowsAndOrientation) {
    QWidget w;
    w.setWindowTitle("Cheque");
    w.resize(300, 120);
    sys::printer().setOrientation(2);
    sys::printer().EndDoc();  // nothing printed: no job
    sys::printer().PrintForm(&w);
    sys::printer().setOrientation(1);
    sys::printer().EndDoc();
    ASSERT_EQ(sys::printer().jobs().size(), 1);
    const sys::PrintJob& job = sys::printer().jobs()[0];
    EXPECT_EQ(job.orientation, 2) << "the orientation when the page was printed";
    EXPECT_EQ(job.title, "Cheque");
    ASSERT_EQ(job.forms.size(), 1);
    EXPECT_EQ(job.forms[0].deviceIndependentSize().toSize(), QSize(300, 120));

    EXPECT_THROW(sys::printer().setOrientation(3), vb::Error);
    EXPECT_EQ(sys::printer().Orientation(), 1);
}
