// The "Printing Paper" panel of the main window and the salary particulars it prints through DR17.
#include "records/MainFixture.h"

#include "admin/frmLogin.h"
#include "platform/report/Preview.h"
#include "summaries/Layouts.h"
#include "support/PdfText.h"
#include "support/QtMessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

using report::Document;
using report::Page;

namespace {

const QString kSchool = "Green Hill College";
const QString kAddress = "No. 12, Temple Road, Kandy";
const QString kPhone = "081-2223344";
const QString kFax = "081-2223345";
const QString kMail = "office@greenhill.lk";

// The page header's run-time labels with what blank paper prints in them.
const std::pair<const char*, QString> kHeading[] = {
    {"Label48", kSchool},
    {"Label49", kAddress},
    {"Label50", "Tel: No :   " + kPhone},
    {"Label51", "Fax No :   " + kFax},
    {"Label52", "Email :   " + kMail},
};

class PrintPanelTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        logo = program->folder() + "/logo.png";
        QImage img(64, 64, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        ASSERT_TRUE(img.save(logo));
        program->exec(QString("UPDATE Bank SET sn = '%1', sa = '%2', tn = '%3', fn = '%4', ea = '%5', Pic = '%6'")
                          .arg(kSchool, kAddress, kPhone, kFax, kMail, logo));
        // stored out of teacher-number order
        teacher(3, {{"Title", "Rev. "}, {"Name", "Ananda Thero"}, {"PSNo", "1203"}, {"BS", 9800}, {"Total", 9800},
                    {"Dedu2", 9800}});
        teacher(1, {{"Title", "Mr. "}, {"Name", "Sunil Perera"}, {"PSNo", "1187"}, {"BS", 12500},
                    {"Incre", 1234.567}, {"LoanCom", 2500}, {"Stamp", 5}, {"Total", 13734.57}, {"Dedu", 2505},
                    {"Dedu2", 11229.57}});
        teacher(2, {{"Title", "Mrs. "}, {"Name", "Kamala Silva"}, {"PSNo", "1190"}, {"BS", 15000.5},
                    {"Total", 15000.5}, {"Dedu", 1000}, {"Dedu2", 14000.5}});
        w = open();
        w->lblYear->setCaption("2009");
        w->lblMonth->setCaption("December");
    }
    void TearDown() override {
        if (report::PreviewWindow* p = DR17().preview()) p->close();
        MainWindowTest::TearDown();
    }

    // "Salary Particulars" from the pop-out command panel.
    void openPanel() {
        click(w->Command11);
        click(w->cmdPrint);
    }
    // "Print ...", then what the preview shows once the handler has returned.
    Document print() {
        if (DR17().preview()) DR17().preview()->setDocument({});
        click(w->Command4);
        return shown();
    }
    static Document shown() {
        QCoreApplication::processEvents();
        EXPECT_TRUE(DR17().preview() && DR17().preview()->isVisible());
        return DR17().preview() ? DR17().preview()->document() : Document{};
    }
    static void expectBlankPaper(const Page& p, const QString& school = kSchool) {
        for (const auto& [label, text] : kHeading) EXPECT_EQ(p.text(label), label == QString("Label48") ? school : text) << label;
        EXPECT_EQ(p.text("Label62"), "2009 December");
        EXPECT_EQ(p.text("Label57"), school);
        ASSERT_TRUE(p.find("Image1"));
        EXPECT_EQ(p.find("Image1")->kind, report::Item::Picture);
    }
    static void expectLetterHead(const Page& p) {
        for (const auto& [label, text] : kHeading) EXPECT_EQ(p.text(label), "") << label;
        // the pay month belongs to each teacher's statement, not to the heading
        EXPECT_EQ(p.text("Label62"), "2009 December");
        EXPECT_EQ(p.text("Label57"), kSchool);
        EXPECT_FALSE(p.find("Image1"));
    }

    frmMain* w = nullptr;
    QString logo;
};

}  // namespace

TEST_F(PrintPanelTest, OpensWithTheStoredDetailsAndCloses) {
    sys::printer().setOrientation(2);
    EXPECT_FALSE(w->Frame5->isVisibleTo(w));
    openPanel();
    EXPECT_TRUE(w->Frame5->isVisibleTo(w));
    const QStringList stored{kSchool, kAddress, kPhone, kFax, kMail};
    const QList<forms::TextBox*> boxes{w->Text1, w->Text2, w->Text3, w->Text4, w->Text5};
    for (int i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i]->Text(), stored[i]);
        EXPECT_TRUE(boxes[i]->Locked());
    }
    EXPECT_EQ(w->txtPicture->Text(), logo);
    EXPECT_TRUE(w->Image4->hasPicture());
    EXPECT_TRUE(w->Command8->isEnabled());
    EXPECT_TRUE(w->Option2->Value());
    EXPECT_EQ(focusOf(w), w->Text1);
    EXPECT_EQ(sys::printer().Orientation(), 1);
    // the pop-out command panel has closed
    EXPECT_TRUE(w->Command11->isVisibleTo(w));
    EXPECT_FALSE(w->Command12->isVisibleTo(w));
    EXPECT_FALSE(w->Frame13->isVisibleTo(w));

    click(w->Command7);
    EXPECT_FALSE(w->Frame5->isVisibleTo(w));
    EXPECT_EQ(w->Text1->Text(), kSchool) << "Exit changes nothing else";
}

TEST_F(PrintPanelTest, EnterMovesThroughTheDetailsAndStopsAtEmail) {
    openPanel();
    const std::pair<forms::TextBox*, forms::TextBox*> moves[] = {
        {w->Text1, w->Text2}, {w->Text2, w->Text3}, {w->Text3, w->Text4}, {w->Text4, w->Text5}, {w->Text5, w->Text5}};
    for (auto [from, to] : moves) {
        pressKey(from, forms::vbKeyReturn);
        EXPECT_EQ(focusOf(w), to) << from->Name().toStdString();
    }
}

// Blank paper prints the heading, logo and pay period; letter head prints the pay period and clears the
// heading and logo that the blank-paper print left in the report; blank paper brings them back.
TEST_F(PrintPanelTest, BlankPaperAndLetterHead) {
    openPanel();
    Document doc = print();
    ASSERT_EQ(doc.pages.size(), 3u);
    for (const Page& p : doc.pages) expectBlankPaper(p);
    // the report keeps them for every later rendering
    expectBlankPaper(DR17().paginate().pages.at(1));

    click(w->Option1);
    EXPECT_EQ(w->txtPicture->Text(), "");
    EXPECT_FALSE(w->Image4->hasPicture());
    EXPECT_FALSE(w->Command8->isEnabled());
    doc = print();
    ASSERT_EQ(doc.pages.size(), 3u);
    for (const Page& p : doc.pages) expectLetterHead(p);

    // the option outlives Exit and a new opening, which shows the blank-paper set-up
    click(w->Command7);
    openPanel();
    EXPECT_TRUE(w->Option1->Value());
    EXPECT_TRUE(w->Image4->hasPicture());
    EXPECT_TRUE(w->Command8->isEnabled());
    expectLetterHead(print().pages.at(0));

    click(w->Option2);
    for (const Page& p : print().pages) expectBlankPaper(p);
}

TEST_F(PrintPanelTest, EditedDetailsServeOnePrintAndAreNotStored) {
    openPanel();
    click(w->Command8);
    EXPECT_FALSE(w->Text1->Locked());
    EXPECT_EQ(focusOf(w), w->Text1);
    EXPECT_EQ(w->Text1->SelLength(), kSchool.length());
    type(w->Text1, "Hill Top School");
    pressKey(w->Text1, forms::vbKeyReturn);
    pressKey(w->Text2, forms::vbKeyEnd);
    type(w->Text2, ", Matale");
    click(w->Option2);  // an option click locks again and keeps the texts
    EXPECT_TRUE(w->Text1->Locked());
    EXPECT_EQ(w->Text1->Text(), "Hill Top School");

    const Page p = print().pages.at(0);
    EXPECT_EQ(p.text("Label48"), "Hill Top School");
    EXPECT_EQ(p.text("Label49"), kAddress + ", Matale");
    EXPECT_EQ(p.text("Label57"), "Hill Top School");
    EXPECT_EQ(program->value("SELECT sn FROM Bank"), kSchool);

    click(w->Command7);
    openPanel();
    EXPECT_EQ(w->Text1->Text(), kSchool);
    EXPECT_EQ(w->Text2->Text(), kAddress);
}

// One sheet per teacher in teacher-number order, amounts as money; the main window stays on its record.
TEST_F(PrintPanelTest, OneSheetPerTeacherWithAmountsAsMoney) {
    w->cmdNext_Click();
    ASSERT_EQ(w->txtName->Text(), "Kamala Silva");
    openPanel();
    const Document doc = print();
    EXPECT_EQ(doc.orientation, 1);
    ASSERT_EQ(doc.pages.size(), 3u);
    const struct {
        const char *name, *basic, *arrears, *stamp, *gross, *deductions, *net;
    } sheets[] = {
        {"Sunil Perera", "12,500.00", "1,234.57", "5.00", "13,734.57", "2,505.00", "11,229.57"},
        {"Kamala Silva", "15,000.50", "0.00", "0.00", "15,000.50", "1,000.00", "14,000.50"},
        {"Ananda Thero", "9,800.00", "0.00", "0.00", "9,800.00", "0.00", "9,800.00"},
    };
    for (size_t i = 0; i < std::size(sheets); ++i) {
        SCOPED_TRACE(sheets[i].name);
        const Page& p = doc.pages[i];
        EXPECT_EQ(p.texts("Text20"), QStringList{sheets[i].name});
        EXPECT_EQ(p.text("Text1"), sheets[i].basic);
        EXPECT_EQ(p.text("Text2"), sheets[i].arrears);
        EXPECT_EQ(p.text("Text12"), sheets[i].stamp);
        EXPECT_EQ(p.text("Text7"), sheets[i].gross);
        EXPECT_EQ(p.text("Text24"), sheets[i].deductions);
        EXPECT_EQ(p.text("Text25"), sheets[i].net);
        EXPECT_EQ(p.text("Label55"), QString::number(i + 1));
    }
    EXPECT_EQ(w->rs.AbsolutePosition(), 2);
    EXPECT_EQ(w->txtName->Text(), "Kamala Silva");
    EXPECT_EQ(counter(w), "2 of 3");
}

// The preview prints and exports what it shows.
TEST_F(PrintPanelTest, PreviewPrintsAndExportsPdf) {
    openPanel();
    const Document doc = print();
    ASSERT_EQ(doc.pages.size(), 3u);
    report::PreviewWindow* preview = DR17().preview();
    EXPECT_EQ(preview->print(), sys::PrintResult::Printed);
    ASSERT_EQ(printJobs().size(), 1);
    EXPECT_EQ(printJobs()[0].pages, 3);
    EXPECT_EQ(printJobs()[0].orientation, 1);

    const QString path = "/tmp/print_panel.pdf";
    QFile::remove(path);
    auto& ask = report::PreviewWindow::pdfFileNameAsker();
    const auto saved = ask;
    ask = [&](QWidget*, const QString&) { return path; };
    const bool exported = preview->exportPdf();
    ask = saved;
    ASSERT_TRUE(exported);
    const QString text = pdfText(path);
    for (QString s : {kSchool, kPhone, QString("2009 December"), QString("Sunil Perera"),
                      QString("11,229.57"), QString("Kamala Silva"), QString("14,000.50")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << " in:\n" << text.toStdString();
    EXPECT_EQ(text.count(QChar('\f')), 3) << "three pages";

    // a file that cannot be made, or that fails while it is written (a full disk), is said, not
    // reported as done
    const QString full = program->folder() + "/full.pdf";
    ASSERT_TRUE(QFile::link("/dev/full", full));
    for (const QString& chosen : {program->folder() + "/no-such-folder/particulars.pdf", full}) {
        SCOPED_TRACE(chosen.toStdString());
        ask = [&](QWidget*, const QString&) { return chosen; };
        expectMsgBoxContaining("The file could not be written.");
        const bool failed = !preview->exportPdf();
        ask = saved;
        verifyMsgBoxes();
        EXPECT_TRUE(failed);
        ASSERT_FALSE(msgBoxes().isEmpty());
        EXPECT_EQ(msgBoxes().back().title, "DataReport1");
        EXPECT_EQ(msgBoxes().back().icon(), forms::vbExclamation);
        EXPECT_TRUE(msgBoxes().back().text.contains(chosen)) << msgBoxes().back().text.toStdString();
    }
}

// A report keeps the orientation in force when it was shown; the sheet is shown portrait whatever
// another window set after the panel opened.
TEST_F(PrintPanelTest, OrientationIsTheOneInForceAtShow) {
    openPanel();
    sys::printer().setOrientation(2);  // e.g. the all-details schedule in between
    click(w->Command4);
    EXPECT_EQ(sys::printer().Orientation(), 1);
    sys::printer().setOrientation(2);  // a later window, before the preview lays out and prints
    const Document doc = shown();
    EXPECT_EQ(doc.orientation, 1);
    EXPECT_EQ(doc.paper, QSize(report::kA4Width, report::kA4Height));
    EXPECT_EQ(doc.pages.size(), 3u);
    ASSERT_NE(DR17().preview(), nullptr);
    ASSERT_EQ(DR17().preview()->print(), sys::PrintResult::Printed);
    ASSERT_EQ(printJobs().size(), 1);
    EXPECT_EQ(printJobs()[0].orientation, 1);
}

TEST_F(PrintPanelTest, CaptionsSetAfterShowAppear) {
    openPanel();
    click(w->Command4);
    DR17().control({"Section3", "Label57"}).setCaption("Written after Show");
    const Document doc = shown();
    ASSERT_NE(DR17().preview(), nullptr);
    EXPECT_TRUE(DR17().preview()->laidOut());
    ASSERT_EQ(doc.pages.size(), 3u);
    for (const Page& p : doc.pages) EXPECT_EQ(p.text("Label57"), "Written after Show");
}

// "N/A" is no logo; a missing file or one that is no picture prints without a logo and says so.
TEST_F(PrintPanelTest, LogoPaths) {
    QFile notPicture(program->folder() + "/notes.png");
    ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("not a picture");
    notPicture.close();
    const struct {
        QString path;
        bool warns;
    } cases[] = {{"N/A", false}, {program->folder() + "/missing.png", true}, {notPicture.fileName(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        program->exec("UPDATE Bank SET Pic = '" + c.path + "'");
        forms::form<frmLogin>()->Unload();  // the holder reloads from Bank at the next read, and warns itself
        const qsizetype before = msgBoxes().size();
        if (c.warns) expectMsgBoxContaining("cannot be shown");
        openPanel();
        verifyMsgBoxes();
        EXPECT_EQ(msgBoxes().size() - before, c.warns ? 1 : 0) << "one box for one problem";
        EXPECT_EQ(w->txtPicture->Text(), c.path);
        EXPECT_FALSE(w->Image4->hasPicture());

        if (c.warns)
            expectMsgBox("The school logo \"" + c.path +
                             "\" cannot be printed: the file is missing or is not a picture.\n"
                             "The salary particulars print without a logo.",
                         forms::vbExclamation, "School Logo");
        const Document doc = print();
        verifyMsgBoxes();
        ASSERT_EQ(doc.pages.size(), 3u);
        EXPECT_FALSE(doc.pages[0].find("Image1"));
        EXPECT_EQ(doc.pages[0].text("Label48"), kSchool);
        EXPECT_EQ(w->txtPicture->Text(), c.warns ? c.path : "");

        // the holder loaded: an option click on blank paper tells again
        if (c.warns) expectMsgBoxContaining("cannot be shown");
        click(w->Option2);
        verifyMsgBoxes();
        click(w->Command7);
    }
}

// The school details cannot be read: the panel says so and stays usable; a Null detail prints empty.
TEST_F(PrintPanelTest, UnreadableOrNullSchoolDetails) {
    program->exec("UPDATE Bank SET fn = NULL");
    openPanel();
    EXPECT_EQ(w->Text4->Text(), "");
    EXPECT_EQ(print().pages.at(0).text("Label51"), "Fax No :   ");
    click(w->Command7);

    program->exec("DELETE FROM Bank");
    expectMsgBoxContaining("The school details could not be read from the database.");
    openPanel();
    verifyMsgBoxes();
    EXPECT_TRUE(w->Frame5->isVisibleTo(w));
    click(w->Command8);
    type(w->Text1, "Typed School");
    EXPECT_EQ(print().pages.at(0).text("Label48"), "Typed School");
}

TEST_F(PrintPanelTest, NothingToPrintWithoutTheSalaryRecords) {
    w->rs.Close();
    openPanel();
    expectMsgBox("The salary records are not open: there is nothing to print.", forms::vbExclamation,
                 "Salary Particulars");
    click(w->Command4);
    QCoreApplication::processEvents();
    EXPECT_FALSE(DR17().preview() && DR17().preview()->isVisible());
    EXPECT_TRUE(w->Frame5->isVisibleTo(w));
}
