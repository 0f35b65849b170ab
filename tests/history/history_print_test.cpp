// The history viewer's "Salary Detail": the salary particulars of every teacher of the backup month,
// with the school details of the current database's options and the backup's month.
#include "HistoryFixture.h"

#include "admin/frmLogin.h"
#include "platform/report/Preview.h"
#include "summaries/Layouts.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <functional>

using namespace forms;
using report::Document;
using report::Page;

namespace {

// The current database's options row: the details a backup month's print uses.
const QString kSchool = "Lake View Vidyalaya";
const QString kAddress = "Lake Road, Kurunegala";
const QString kPhone = "037-2221100";
const QString kFax = "037-2221101";
const QString kMail = "lakeview@school.lk";

const char* const kSeven[] = {"Label48", "Label49", "Label50", "Label51", "Label52", "Label57", "Label62"};

class HistoryPrintTest : public HistoryFixture {
protected:
    QString logo;
    frmMain11* w = nullptr;

    void SetUp() override {
        HistoryFixture::SetUp();
        logo = at("logo.png");
        QImage img(64, 64, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        ASSERT_TRUE(img.save(logo));
        // The options row holds the details the print uses; the Bank row's are others.
        program->exec(QString("UPDATE Custom SET Schoolname = '%1', Schooladdress = '%2', Schooltel = '%3', "
                              "Schoolfax = '%4', Schoolemail = '%5'")
                          .arg(kSchool, kAddress, kPhone, kFax, kMail));
        program->exec("UPDATE Bank SET sn = 'Bank Name', sa = 'Bank Address', Pic = '" + logo + "'");
        forms::form<frmLogin>()->Unload();  // the holder reads Bank again at the next read
        teacher(3, {{"Name", "Ananda Thero"}, {"BS", 9800}});
        teacher(1, {{"Name", "Sunil Perera"}, {"BS", 12500}});
        teacher(2, {{"Name", "Kamala Silva"}, {"BS", 15000.5}});
        backup("2009-December.mdb");
        program->exec("DELETE FROM SP");
        program->exec("UPDATE Bank SET Year1 = '2012', Month1 = 'June'");
        w = load("2009-December.mdb");
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        if (report::PreviewWindow* p = DR17().preview()) p->close();
        HistoryFixture::TearDown();
    }

    // "Print ...", then what the preview shows once the handler has returned.
    Document print() {
        if (DR17().preview()) DR17().preview()->setDocument({});
        click(w->Command4);
        QCoreApplication::processEvents();
        EXPECT_TRUE(DR17().preview() && DR17().preview()->isVisible());
        return DR17().preview() ? DR17().preview()->document() : Document{};
    }
    QList<TextBox*> details() const { return {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5}; }

    static void expectBlankPaper(const Page& p) {
        const std::pair<const char*, QString> seven[] = {
            {"Label48", kSchool},           {"Label49", kAddress},          {"Label50", "Tel: No :   " + kPhone},
            {"Label51", "Fax No :   " + kFax}, {"Label52", "Email :   " + kMail}, {"Label57", kSchool},
            {"Label62", "2009 December"}};
        for (const auto& [label, text] : seven) EXPECT_EQ(p.text(label), text) << label;
        ASSERT_TRUE(p.find("Image1"));
        EXPECT_EQ(p.find("Image1")->kind, report::Item::Picture);
    }
    // Letter head: the paper carries the heading and footer; each statement still names the backup's month.
    static void expectLetterHead(const Page& p) {
        for (const char* label : kSeven)
            EXPECT_EQ(p.text(label), QLatin1String(label) == QLatin1String("Label62") ? "2009 December" : "") << label;
        EXPECT_FALSE(p.find("Image1"));
    }
};

}  // namespace

// "Salary Detail" opens the panel on the options' details and the logo, boxes open for typing (no
// "Edit"); "Print ..." previews one portrait sheet per backup teacher with the backup's month.
TEST_F(HistoryPrintTest, BlankPaperPrintsEveryBackupTeacher) {
    sys::printer().setOrientation(2);  // as a cheque print leaves it
    EXPECT_FALSE(w->Frame5->isVisibleTo(w));
    click(w->cmdPrint);
    EXPECT_TRUE(w->Frame5->isVisibleTo(w));
    const QStringList stored{kSchool, kAddress, kPhone, kFax, kMail};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(details()[i]->Text(), stored[i]);
        EXPECT_FALSE(details()[i]->Locked());
    }
    EXPECT_EQ(w->control("Command8"), nullptr);
    EXPECT_TRUE(w->Option2->Value());
    EXPECT_EQ(focusOf(w), w->Text1);
    EXPECT_EQ(w->txtPicture->Text(), logo);
    EXPECT_TRUE(w->Image4->hasPicture());
    for (int i = 0; i < 5; ++i) {
        pressKey(details()[i], vbKeyReturn);
        EXPECT_EQ(focusOf(w), details()[std::min(i + 1, 4)]) << i;
    }

    const Document doc = print();
    EXPECT_EQ(doc.orientation, 1);
    ASSERT_EQ(doc.pages.size(), 3u);
    const char* names[] = {"Sunil Perera", "Kamala Silva", "Ananda Thero"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(doc.pages[i].text("Text20"), names[i]);
        expectBlankPaper(doc.pages[i]);
    }
    EXPECT_EQ(doc.pages[1].text("Text1"), "15,000.50");
    EXPECT_EQ(w->BackupRecords.AbsolutePosition(), 1);
    EXPECT_TRUE(w->Frame5->isVisibleTo(w)) << "printing leaves the panel open";

    click(w->Command7);
    EXPECT_FALSE(w->Frame5->isVisibleTo(w));
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// Letter head clears the heading, the footer and the logo a blank-paper print left and keeps the month
// line; the option outlives
// "Exit" and a new "Salary Detail", which opens the boxes and shows the logo.
TEST_F(HistoryPrintTest, LetterHeadAfterBlankPaper) {
    click(w->cmdPrint);
    w->Text1->setText("");
    type(w->Text1, "Hill Top");
    const Page blank = print().pages.at(0);
    EXPECT_EQ(blank.text("Label48"), "Hill Top");
    EXPECT_EQ(blank.text("Label57"), "Hill Top");
    EXPECT_TRUE(blank.find("Image1"));
    click(w->Option1);
    for (TextBox* box : details()) EXPECT_TRUE(box->Locked());
    EXPECT_EQ(w->txtPicture->Text(), "");
    EXPECT_FALSE(w->Image4->hasPicture());
    for (const Page& p : print().pages) expectLetterHead(p);

    click(w->Command7);
    click(w->cmdPrint);
    EXPECT_TRUE(w->Option1->Value());
    EXPECT_EQ(w->Text1->Text(), kSchool) << "read afresh, the typed text gone";
    EXPECT_FALSE(w->Text1->Locked());
    EXPECT_TRUE(w->Image4->hasPicture());
    expectLetterHead(print().pages.at(0));
    click(w->Option2);
    expectBlankPaper(print().pages.at(0));
}

// A Null detail shows empty; details that cannot be read are said, and the open boxes take typing.
TEST_F(HistoryPrintTest, NullOrUnreadableDetails) {
    program->exec("UPDATE Custom SET Schoolfax = NULL");
    click(w->cmdPrint);
    EXPECT_EQ(w->Text4->Text(), "");
    EXPECT_EQ(print().pages.at(0).text("Label51"), "Fax No :   ");
    click(w->Command7);

    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"no options row", [&] { program->exec("DELETE FROM Custom"); }},
        {"no current database", [&] { ASSERT_TRUE(QFile::remove(program->databasePath())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        expectMsgBoxContaining("The school details could not be read from the database.");
        click(w->cmdPrint);
        verifyMsgBoxes();
        EXPECT_TRUE(msgBoxes().last().text.endsWith("\nType them for this print."));
        EXPECT_TRUE(w->Frame5->isVisibleTo(w));
        EXPECT_FALSE(w->Text1->Locked());
        w->Text1->setText("");
        type(w->Text1, "Typed School");
        const Page p = print().pages.at(0);
        EXPECT_EQ(p.text("Label48"), "Typed School");
        EXPECT_EQ(p.text("Label62"), "2009 December");
        click(w->Command7);
    }
}

// "N/A" is no logo and no message; a logo that cannot be loaded is said, and the sheets print without it.
TEST_F(HistoryPrintTest, LogoPaths) {
    program->exec("UPDATE Bank SET Pic = 'N/A'");
    forms::form<frmLogin>()->Unload();  // the holder reads Bank again at the next read
    click(w->cmdPrint);
    EXPECT_EQ(w->txtPicture->Text(), "N/A");
    EXPECT_FALSE(w->Image4->hasPicture());
    Document doc = print();
    EXPECT_EQ(w->txtPicture->Text(), "");
    EXPECT_FALSE(doc.pages.at(0).find("Image1"));
    EXPECT_EQ(doc.pages.at(0).text("Label48"), kSchool);
    EXPECT_TRUE(msgBoxes().isEmpty());

    const QString missing = at("missing.png");
    program->exec("UPDATE Bank SET Pic = '" + missing + "'");
    forms::form<frmLogin>()->Unload();
    expectMsgBoxContaining("cannot be shown");  // the holder's own reload says it once
    click(w->cmdPrint);
    verifyMsgBoxes();
    EXPECT_FALSE(w->Image4->hasPicture());
    expectMsgBox("The school logo \"" + missing +
                     "\" cannot be printed: the file is missing or is not a picture.\n"
                     "The salary particulars print without a logo.",
                 vbExclamation, "School Logo");
    doc = print();
    verifyMsgBoxes();
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_FALSE(doc.pages.at(0).find("Image1"));
    EXPECT_EQ(doc.pages.at(0).text("Label62"), "2009 December");
}
