// The 18 payee totals of "Full Details", the "Bank Report" panel and the bank summary DR19.
#include "summaries/FullDetailsFixture.h"

#include "admin/frmLogin.h"
#include "platform/report/Preview.h"
#include "platform/sys/Printer.h"
#include "summaries/Layouts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

using report::Document;

namespace {

class FullDetailsPayeesTest : public FullDetailsTest {
protected:
    void SetUp() override {
        FullDetailsTest::SetUp();
        setCities();
    }
    // "Report Print", then the page the preview shows once the handler has returned.
    Document reportPrint(frmFull* f) {
        if (DR19().preview()) DR19().preview()->setDocument({});
        if (!f->Frame8->Visible()) click(f->Command8);
        click(f->Command4);
        QCoreApplication::processEvents();
        EXPECT_TRUE(DR19().preview() && DR19().preview()->isVisible());
        return DR19().preview() ? DR19().preview()->document() : Document{};
    }
};

}  // namespace

TEST_F(FullDetailsPayeesTest, EachPayeeTotalsItsOwnRows) {
    salary(1, "BOC", 100.25);
    salary(2, "Seylan", 50);
    salary(3, "Seylan", -50);
    salary(4, "Sampath", 0.5);
    salary(5, "Commercial", 1234.5, {{"Gurusetha", 12}, {"Gurubank", "None"}});
    salary(6, "NSB", 1234567.25);
    // a bank outside the list counts in no bank total, but its deductions count in the funds
    salary(7, "Xyz", 999, {{"Gurusetha", 10}, {"LoanSchIII", 20}, {"LoanSchIV", 30}, {"Welfare", 5}, {"LoanSchI", 1.5}});
    salary(8, "cheque", 70, {{"loanBank", "Other"}, {"LoanSchIII", 2}});
    salary(9, "none", 80);
    salary(10, "Return", 90.126);
    salary(11, "Nation Trust", 11);
    salary(12, "dfcc", 12);
    salary(13, "HNB", 13);
    salary(14, "Regional D.B", 14);
    salary(15, "Peoples", 15);
    // the welfare loan is Null in every row: the other three welfare columns still count
    open();  // the main window shows no record with a Null amount
    program->exec("UPDATE SP SET WelfareLoan = NULL");

    frmFull* f = openFull();
    const struct {
        forms::TextBox* box;
        const char* shown;
    } cases[] = {
        {f->Text6, "1234.50"}, {f->Text7, "0.00"},  {f->Text8, "100.25"},  {f->Text9, "15.00"},
        {f->Text10, ".00"},    {f->Text11, "1234567.25"}, {f->Text12, "14.00"}, {f->Text13, ".50"},
        {f->Text14, "22.00"},  {f->Text15, "13.00"}, {f->Text16, "6.50"},   {f->Text17, "22.00"},
        {f->Text18, "70.00"},  {f->Text1, "80.00"},  {f->Text2, "30.00"},   {f->Text26, "12.00"},
        {f->Text25, "11.00"},  {f->Text27, "90.13"},
    };
    double sum = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.box->Text(), c.shown) << c.box->Name().toStdString();
        sum += QString(c.shown).toDouble();
    }
    EXPECT_EQ(f->Text19->Text(), QString::number(sum, 'f', 2));
    EXPECT_EQ(f->Text19->Text(), "1236288.13");
    // every result is kept by the window, on the statement as written
    EXPECT_EQ(f->PayeeRecordsets[2].Source(), "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='boc'))");
    EXPECT_EQ(f->PayeeRecordsets[17].Source(), "SELECT Sum([SP]![famount])FROM SP WHERE (((SP.Bank)='Return'))");
}

TEST_F(FullDetailsPayeesTest, WelfareSocietyReadsZeroOnlyWhenAllFourColumnsAreNull) {
    salary(1, "BOC", 10, {{"Welfare", 3}});
    open();
    program->exec("UPDATE SP SET WelfareLoan = NULL, Welfare = NULL, LoanSchI = NULL, LoanSchII = NULL");
    frmFull* f = openFull();
    EXPECT_EQ(f->Text16->Text(), "0.00");
    EXPECT_EQ(f->Text19->Text(), "10.00");
}

// "Bank Summary" opens the panel on the totals of the last computation; "Report Print" refreshes them.
TEST_F(FullDetailsPayeesTest, BankSummaryShowsTheLastComputationReportPrintRefreshes) {
    salary(1, "BOC", 100);
    frmFull* f = openFull();
    f->Frame5->setVisible(true);
    click(f->Command8);
    EXPECT_TRUE(f->Frame8->Visible());
    EXPECT_FALSE(f->Frame5->Visible());
    EXPECT_FALSE(f->Frame6->Visible());
    EXPECT_TRUE(f->Option19->Value());
    for (forms::TextBox* b : {f->Text1, f->Text2, f->Text6, f->Text14, f->Text19, f->Text25, f->Text26, f->Text27})
        EXPECT_TRUE(b->Locked()) << b->Name().toStdString();
    f->Option5->setValue(true);

    salary(2, "BOC", 50);  // saved in the main window meanwhile
    click(f->Command20);
    EXPECT_FALSE(f->Frame8->Visible());
    click(f->Command8);
    EXPECT_EQ(f->Text8->Text(), "100.00");
    EXPECT_TRUE(f->Option19->Value());
    EXPECT_FALSE(f->Option5->Value());

    const Document doc = reportPrint(f);
    EXPECT_EQ(f->Text8->Text(), "150.00");
    EXPECT_EQ(f->Text19->Text(), "150.00");
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages[0].text("Label17"), "150.00");
    EXPECT_EQ(doc.pages[0].text("Label28"), "150.00");
}

// The summary: one page with the school, the pay month, the 19 amounts as the panel shows them and
// "Page 1 of 1", in the portrait orientation it was shown with; its PDF holds the Full Amount.
TEST_F(FullDetailsPayeesTest, BankSummaryReport) {
    salary(1, "Commercial", 1234.5);
    salary(2, "HNB", 99.99, {{"Gurusetha", 25}, {"LoanSchIV", 7.5}});
    frmFull* f = openFull();
    forms::form<frmMain>()->lblYear->setCaption("2009");
    forms::form<frmMain>()->lblMonth->setCaption("December");
    sys::printer().setOrientation(sys::Printer::Landscape);

    if (DR19().preview()) DR19().preview()->setDocument({});
    click(f->Command8);
    click(f->Command4);
    // a cheque sets landscape before the preview lays out
    sys::printer().setOrientation(sys::Printer::Landscape);
    QCoreApplication::processEvents();
    ASSERT_NE(DR19().preview(), nullptr) << "the print showed no preview";
    const Document doc = DR19().preview()->document();
    EXPECT_EQ(doc.title, "DataReport1");
    EXPECT_EQ(doc.orientation, sys::Printer::Portrait);
    ASSERT_EQ(doc.pages.size(), 1u);
    const report::Page& p = doc.pages[0];
    EXPECT_EQ(p.text("Label29"), kSchool);
    EXPECT_EQ(p.text("Label30"), kAddress);
    EXPECT_EQ(p.text("Label31"), "Banks Details (Summary)");
    EXPECT_EQ(p.text("Label32"), "2009");
    EXPECT_EQ(p.text("Label33"), "December");
    EXPECT_EQ(QStringList({p.text("Label36"), p.text("Label35"), p.text("Label38"), p.text("Label37")}).join(' '),
              "Page 1 of 1");
    const std::pair<const char*, forms::TextBox*> amounts[] = {
        {"Label15", f->Text6},  {"Label16", f->Text7},  {"Label17", f->Text8},  {"Label18", f->Text9},
        {"Label19", f->Text10}, {"Label20", f->Text11}, {"Label21", f->Text12}, {"Label22", f->Text13},
        {"Label24", f->Text15}, {"Label47", f->Text26}, {"Label48", f->Text25}, {"Label23", f->Text14},
        {"Label25", f->Text16}, {"Label26", f->Text17}, {"Label44", f->Text2},  {"Label50", f->Text27},
        {"Label27", f->Text18}, {"Label42", f->Text1},  {"Label28", f->Text19}};
    for (auto [label, box] : amounts) EXPECT_EQ(p.text(label), box->Text()) << label;
    EXPECT_EQ(p.text("Label15"), "1234.50");
    EXPECT_EQ(p.text("Label23"), "25.00");
    EXPECT_EQ(p.text("Label28"), "1366.99");
    EXPECT_EQ(p.text("Label3"), "Bank of Ceylon");
    EXPECT_EQ(p.text("Label14"), "Full Amount");
    // every item inside the paper
    for (const report::Item& i : p.items) EXPECT_LE(i.rect.right(), doc.paper.width()) << i.name.toStdString();

    const QString t = exportedPdfText(DR19().preview());
    EXPECT_TRUE(t.contains("1366.99")) << t.toStdString();
    EXPECT_TRUE(t.contains("Banks Details (Summary)"));
    EXPECT_TRUE(t.contains(kSchool));

    ASSERT_EQ(DR19().preview()->print(), sys::PrintResult::Printed);
    ASSERT_FALSE(printJobs().isEmpty());
    EXPECT_EQ(printJobs().last().orientation, sys::Printer::Portrait);
    EXPECT_EQ(printJobs().last().pages, 1);
}
