// The schedules of "Full Details": the two bank loan lists (DR15, DR151), the headings box with the
// welfare (DR1) and all-details (DR6) schedules, and the individual schedule (DR16).
#include "summaries/FullDetailsFixture.h"

#include "platform/report/Preview.h"
#include "platform/sys/Printer.h"
#include "summaries/Layouts.h"

#include "support/PdfText.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <map>

using report::Document;

namespace {

class SchedulesTest : public FullDetailsTest {
protected:
    static inline const QString kPhone = QStringLiteral("0812223344");

    void SetUp() override {
        FullDetailsTest::SetUp();
        setCities();
        program->exec(QStringLiteral("UPDATE Bank SET tn = '%1'").arg(kPhone));
        for (report::Report* r : reports())
            if (r->preview()) r->preview()->setDocument({});
    }
    void TearDown() override {
        for (report::Report* r : reports())
            if (r->preview()) r->preview()->close();
        FullDetailsTest::TearDown();
    }
    static std::vector<report::Report*> reports() { return {&DR15(), &DR151(), &DR1(), &DR6(), &DR16()}; }

    frmFull* openFull() {
        frmFull* f = FullDetailsTest::openFull();
        forms::form<frmMain>()->lblYear->setCaption("2009");
        forms::form<frmMain>()->lblMonth->setCaption("December");
        return f;
    }

    // What the report's preview shows once the handler has returned; empty when it was not shown.
    static Document shown(report::Report& r) {
        QCoreApplication::processEvents();
        if (!r.preview() || !r.preview()->isVisible()) return {};
        return r.preview()->document();
    }
    // The text of a control on the page, each row's when it is a detail control.
    static QString joined(const report::Page& p, const char* control) { return p.texts(control).join(','); }
};

// ---- Bank loan schedules ----

class SchedulesLoanTest : public SchedulesTest {
protected:
    void SetUp() override {
        SchedulesTest::SetUp();
        teacher(1, {{"loanBank", "Commercial"}, {"loanAcc", "C-100"}, {"LoanSchIII", 100},
                    {"loanBank1", "BOC"}, {"loanAcc1", "B-9"}, {"LoanSchIV", 40}, {"Title", "Mrs. "}});
        teacher(2, {{"loanBank", "commercial"}, {"loanAcc", "C-200"}, {"LoanSchIII", 0},
                    {"loanBank1", "None"}, {"LoanSchIV", 0}});
        teacher(3, {{"loanBank", "BOC"}, {"loanAcc", "B-300"}, {"LoanSchIII", 25.5},
                    {"loanBank1", "Commercial"}, {"loanAcc1", "C-3"}, {"LoanSchIV", 10}});
        teacher(4, {{"loanBank", "None"}, {"LoanSchIII", 0}, {"loanBank1", "Regional D.B"}, {"LoanSchIV", 5}});
        teacher(5, {{"loanBank", "Other"}, {"LoanSchIII", 7}, {"loanBank1", "Other"}, {"LoanSchIV", 0}});
    }
    static int item(const char* text) {
        for (int i = 0; i < 15; ++i)
            if (forms::form<frmFull>()->cmbLoanBank3->List(i) == text) return i;
        ADD_FAILURE() << "no item " << text;
        return 0;
    }
};

// Each item lists its teachers in teacher-number order ("All": an instalment above 0; a bank: its
// lending bank in any letter case, an instalment of 0 included), with the bank's name, its branch city,
// the school's letter heading and the total of the instalments.
TEST_F(SchedulesLoanTest, EachItemListsItsTeachersUnderItsBank) {
    const struct {
        bool loanII;
        const char* item;
        const char* teachers;
        const char* bankName;
        const char* city;
        const char* total;
    } cases[] = {
        {false, "All", "1,3,5", "Bank Loan I All Banks Details", "", "132.50"},
        {false, "Commercial", "1,2", "Commercial Bank", "Kandy", "100.00"},
        {false, "BOC", "3", "Bank of Ceylon", "Katugastota", "25.50"},
        {false, "Other", "5", "", "", "7.00"},
        {false, "Sampath", "", "Sampath Bank", "Digana", "0.00"},
        {true, "All", "1,3,4", "Bank Loan II All Banks Details", "", "55.00"},
        {true, "Regional D.B", "4", "Regional Development Bank", "Nawalapitiya", "5.00"},
        {true, "Commercial", "3", "Commercial Bank", "Kandy", "10.00"},
        {true, "Other", "5", "", "", "0.00"},
    };
    frmFull* f = openFull();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.loanII ? "loan II " : "loan I ") + c.item);
        report::Report& r = c.loanII ? DR151() : DR15();
        if (r.preview()) r.preview()->setDocument({});
        sys::printer().setOrientation(sys::Printer::Landscape);
        pick(c.loanII ? f->cmbLoanBank4 : f->cmbLoanBank3, item(c.item));
        const Document doc = shown(r);
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(doc.orientation, sys::Printer::Portrait);
        EXPECT_EQ(doc.title, c.loanII ? "Bank Loan 2" : "Bank Loan");
        const report::Page& p = doc.pages[0];
        EXPECT_EQ(joined(p, "Text4"), c.teachers);
        EXPECT_EQ(p.text("Label11"), c.bankName);
        EXPECT_EQ(p.text("Label24"), c.city);
        EXPECT_EQ(p.text("Label15"), kSchool);
        EXPECT_EQ(p.text("Label17"), kAddress);
        EXPECT_EQ(p.text("Label22"), "T.P - " + kPhone);
        EXPECT_EQ(p.text("Function1"), c.total);
    }
    // the query names the item as the list holds it
    EXPECT_EQ(f->FullRecordset.Source(),
              "SELECT Teano,PSNo,Title, Name, loanAcc1, Loanbank1, LoanSchIV FROM SP WHERE Loanbank1 Like 'Other'ORDER BY TeaNo;");
}

// A row shows the teacher's own loan: title and name apart, bank, account and instalment.
TEST_F(SchedulesLoanTest, RowsShowEachLoansOwnColumns) {
    frmFull* f = openFull();
    pick(f->cmbLoanBank3, item("Commercial"));
    const report::Page p1 = shown(DR15()).pages.at(0);
    EXPECT_EQ(joined(p1, "Text6"), "Mrs. ,Mr. ");
    EXPECT_EQ(joined(p1, "Text2"), "Teacher 1,Teacher 2");
    EXPECT_EQ(joined(p1, "Text5"), "Commercial,commercial");
    EXPECT_EQ(joined(p1, "Text3"), "C-100,C-200");
    EXPECT_EQ(joined(p1, "Text7"), "100.00,0.00");
    EXPECT_EQ(QStringList({p1.text("Label18"), p1.text("Label14"), p1.text("Label21"), p1.text("Label20")}).join(' '),
              "Page 1 of 1");

    pick(f->cmbLoanBank4, item("BOC"));
    const report::Page p2 = shown(DR151()).pages.at(0);
    EXPECT_EQ(joined(p2, "Text5"), "BOC");
    EXPECT_EQ(joined(p2, "Text3"), "B-9");
    EXPECT_EQ(joined(p2, "Text7"), "40.00");
}

// "Cheque" after "Commercial" names no bank; the two schedules keep their own captions; an arrow key
// in the list shows the next item's schedule; text typed into the list prints nothing.
TEST_F(SchedulesLoanTest, LabelsNeverShowAnotherChoicesBank) {
    frmFull* f = openFull();
    pick(f->cmbLoanBank3, item("Commercial"));
    ASSERT_EQ(shown(DR15()).pages.at(0).text("Label11"), "Commercial Bank");
    for (const char* notABank : {"Cheque", "Financial Co.", "Other"}) {
        pick(f->cmbLoanBank3, item("Commercial"));
        pick(f->cmbLoanBank3, item(notABank));
        const report::Page p = shown(DR15()).pages.at(0);
        EXPECT_EQ(p.text("Label11"), "") << notABank;
        EXPECT_EQ(p.text("Label24"), "") << notABank;
    }
    pick(f->cmbLoanBank4, item("Cheque"));
    const report::Page loanII = shown(DR151()).pages.at(0);
    EXPECT_EQ(loanII.text("Label11"), "");
    EXPECT_EQ(loanII.text("Label24"), "");

    pick(f->cmbLoanBank3, item("Peoples"));
    ASSERT_NE(DR15().preview(), nullptr);
    DR15().preview()->setDocument({});
    pressKey(f->cmbLoanBank3, forms::vbKeyDown);
    const report::Page next = shown(DR15()).pages.at(0);
    EXPECT_EQ(next.text("Label11"), "Bank of Ceylon");
    EXPECT_EQ(next.text("Label24"), "Katugastota");
    EXPECT_EQ(joined(next, "Text4"), "3");

    DR15().preview()->close();
    const QString source = f->FullRecordset.Source();
    type(f->cmbLoanBank3, "x");
    f->cmbLoanBank3->setText("Rural");
    EXPECT_FALSE(DR15().preview()->isVisible());
    EXPECT_EQ(f->FullRecordset.Source(), source);
}

// ---- The headings box ----

class SchedulesHeadingsTest : public SchedulesTest {};

TEST_F(SchedulesHeadingsTest, EachOptionOpensTheBoxAtItsHeightAndMode) {
    frmFull* f = openFull();
    const struct {
        forms::OptionButton* option;
        double height;
        const char* mode;
    } cases[] = {{f->optWF, 1335, "1"}, {f->Option1, 2535, "2"}, {f->optWF, 1335, "1"}, {f->optWF, 1335, "1"}};
    for (const auto& c : cases) {
        f->Frame8->setVisible(true);
        f->Frame5->setVisible(true);
        click(c.option);
        EXPECT_TRUE(f->Frame6->Visible());
        EXPECT_EQ(f->Frame6->Height(), c.height);
        EXPECT_EQ(f->Text24->Text(), c.mode);
        EXPECT_FALSE(f->Frame8->Visible());
        EXPECT_FALSE(f->Frame5->Visible());
        // the option is cleared, so that it can be clicked again
        EXPECT_TRUE(f->Option3->Value());
        EXPECT_FALSE(c.option->Value());
        EXPECT_EQ(focusOf(f), f->Text20);
        EXPECT_EQ(f->Text20->SelLength(), f->Text20->Text().size());
    }
    EXPECT_EQ(f->Text20->Text(), "Welfare Loan I (Rs.)");
    EXPECT_EQ(f->Text21->Text(), "Welfare Loan II (Rs.)");
    EXPECT_EQ(f->Text23->Text(), "B Loan I (Rs.)");
    EXPECT_EQ(f->Text22->Text(), "B Loan II (Rs.)");
}

// Welfare: Enter leads Loan I, Loan II and prints. All details: Loan I, Loan II, Bank Loan I,
// Bank Loan II, "OK", which Enter presses.
TEST_F(SchedulesHeadingsTest, EnterLeadsThroughTheRowsOfTheMode) {
    teacher(1);
    frmFull* f = openFull();
    click(f->optWF);
    pressKey(f->Text20, forms::vbKeyReturn);
    EXPECT_EQ(focusOf(f), f->Text21);
    EXPECT_EQ(f->Text21->SelLength(), f->Text21->Text().size());
    pressKey(f->Text21, forms::vbKeyReturn);
    EXPECT_EQ(shown(DR1()).pages.size(), 1u);
    EXPECT_FALSE(f->Frame6->Visible());
    EXPECT_EQ(focusOf(f), f->Command1);

    click(f->Option1);
    const std::pair<forms::TextBox*, forms::Control*> chain[] = {
        {f->Text20, f->Text21}, {f->Text21, f->Text23}, {f->Text23, f->Text22}, {f->Text22, f->Command23}};
    for (auto [from, to] : chain) {
        pressKey(from, forms::vbKeyReturn);
        EXPECT_EQ(focusOf(f), to) << from->Name().toStdString();
        EXPECT_TRUE(f->Frame6->Visible());
    }
    EXPECT_EQ(f->Text23->SelLength(), f->Text23->Text().size());
    EXPECT_FALSE(DR6().preview() && DR6().preview()->isVisible());
    pressKey(f->Command23, forms::vbKeyReturn);
    EXPECT_EQ(shown(DR6()).orientation, sys::Printer::Landscape);
    EXPECT_FALSE(f->Frame6->Visible());
    EXPECT_TRUE(f->Option3->Value());
}

// "Cancel" closes the box and keeps mode and headings; typed headings last until the window is
// opened again.
TEST_F(SchedulesHeadingsTest, HeadingsLastUntilTheWindowIsOpenedAgain) {
    frmFull* f = openFull();
    click(f->Option1);
    type(f->Text20, "Death Aid (Rs.)");
    click(f->Command22);
    EXPECT_FALSE(f->Frame6->Visible());
    EXPECT_EQ(f->Text24->Text(), "2");
    EXPECT_EQ(f->Text20->Text(), "Death Aid (Rs.)");
    click(f->optWF);
    EXPECT_EQ(f->Text20->Text(), "Death Aid (Rs.)");
    EXPECT_FALSE(DR1().preview() && DR1().preview()->isVisible());

    click(f->Command1);
    f = openFull();
    EXPECT_EQ(f->Text20->Text(), "Welfare Loan I (Rs.)");
    EXPECT_EQ(f->Text24->Text(), "");
    EXPECT_FALSE(f->Frame6->Visible());
}

// ---- Welfare and all-details schedules ----

class SchedulesWelfareTest : public SchedulesTest {
protected:
    void SetUp() override {
        SchedulesTest::SetUp();
        teacher(2, {{"Welfare", 50}, {"WelfareLoan", 1000}, {"LoanSchI", 250.25}, {"LoanSchII", 0}, {"WFTot", 1300.25},
                    {"LoanSchIII", 400}, {"LoanSchIV", 0}, {"Gurusetha", 75}, {"BLTot", 475}, {"Dedu1", 1775.25},
                    {"Dedu2", 30000}, {"FAmount", 28224.75}, {"Title", "Miss. "}});
        teacher(1, {{"Welfare", 50}, {"WelfareLoan", 0}, {"LoanSchI", 0}, {"LoanSchII", 120}, {"WFTot", 170},
                    {"LoanSchIII", 0}, {"LoanSchIV", 300}, {"Gurusetha", 0}, {"BLTot", 300}, {"Dedu1", 470},
                    {"Dedu2", 1234.5}, {"FAmount", 764.5}});
    }
    // Types the four headings and prints a schedule with them.
    void print(frmFull* f, forms::OptionButton* option) {
        click(option);
        const std::pair<forms::TextBox*, const char*> headings[] = {
            {f->Text20, "Death Aid (Rs.)"}, {f->Text21, "Books (Rs.)"}, {f->Text23, "Housing"}, {f->Text22, ""}};
        for (auto [box, heading] : headings) box->setText(heading);
        click(f->Command23);
    }
};

TEST_F(SchedulesWelfareTest, WelfareScheduleCarriesTheTypedHeadingsAndThePayMonth) {
    frmFull* f = openFull();
    sys::printer().setOrientation(sys::Printer::Landscape);
    print(f, f->optWF);
    const Document doc = shown(DR1());
    EXPECT_EQ(doc.title, "Welfare");
    EXPECT_EQ(doc.orientation, sys::Printer::Portrait);
    ASSERT_EQ(doc.pages.size(), 1u);
    const report::Page& p = doc.pages[0];
    EXPECT_EQ(p.text("Label21"), kSchool);
    EXPECT_EQ(p.text("Label22"), kAddress);
    EXPECT_EQ(p.text("Label6"), "2009 December");
    EXPECT_EQ(p.text("Label4"), "Death Aid (Rs.)");
    EXPECT_EQ(p.text("Label9"), "Death Aid (Rs.)");
    EXPECT_EQ(p.text("Label18"), "Books (Rs.)");
    EXPECT_EQ(p.text("Label14"), "Books (Rs.)");
    EXPECT_EQ(joined(p, "Text2"), "Teacher 1,Teacher 2");
    EXPECT_EQ(joined(p, "Text7"), "0.00,1,000.00");
    EXPECT_EQ(joined(p, "Text9"), "170.00,1,300.25");
    const std::pair<const char*, const char*> sums[] = {
        {"Function3", "100.00"}, {"Function2", "1000.00"}, {"Function1", "250.25"}, {"Function4", "120.00"},
        {"Function11", "1470.25"}, {"Function8", "100.00"}, {"Function7", "1000.00"}, {"Function10", "250.25"},
        {"Function9", "120.00"}, {"Function12", "1470.25"}};
    for (auto [function, total] : sums) EXPECT_EQ(p.text(function), total) << function;
    EXPECT_EQ(p.text("Label5"), "Welfare Fee");
    EXPECT_EQ(p.text("Label12"), "Total Deduction");
    EXPECT_EQ(focusOf(f), f->Command1);
    EXPECT_FALSE(f->Frame6->Visible());
    EXPECT_TRUE(f->Option3->Value());
}

TEST_F(SchedulesWelfareTest, AllDetailsScheduleIsLandscapeWithFourHeadingsAndBlockTotals) {
    frmFull* f = openFull();
    print(f, f->Option1);
    const Document doc = shown(DR6());
    EXPECT_EQ(doc.title, "Full Details");
    EXPECT_EQ(doc.orientation, sys::Printer::Landscape);
    ASSERT_EQ(doc.pages.size(), 1u);
    const report::Page& p = doc.pages[0];
    const std::pair<const char*, const char*> headings[] = {
        {"Label4", "Death Aid (Rs.)"}, {"Label9", "Death Aid (Rs.)"}, {"Label18", "Books (Rs.)"},
        {"Label14", "Books (Rs.)"},    {"Label20", "Housing"},        {"Label10", "Housing"},
        {"Label30", ""},               {"Label31", ""}};
    for (auto [label, text] : headings) EXPECT_EQ(p.text(label), text) << label;
    EXPECT_EQ(joined(p, "Text6"), "Mr. ,Miss. ");
    EXPECT_EQ(joined(p, "Text8"), "0.00,400.00");
    EXPECT_EQ(joined(p, "Text11"), "764.50,28,224.75");
    const std::pair<const char*, const char*> blocks[] = {
        {"Label12", "Welfare Deduction"}, {"Function12", "1470.25"}, {"Label13", "School Bank Loan"},
        {"Function13", "775.00"},        {"Label11", "Gross Salary"}, {"Function9", "31234.50"},
        {"Label24", "Net Salary"},       {"Function21", "28989.25"},  {"Function10", "2245.25"}};
    for (auto [control, text] : blocks) EXPECT_EQ(p.text(control), text) << control;
    // no school name or pay month, nothing outside the landscape paper
    EXPECT_FALSE(p.texts().contains(kSchool));
    for (const report::Item& i : p.items) EXPECT_LE(i.rect.right(), doc.paper.width()) << i.name.toStdString();
    EXPECT_TRUE(f->Option3->Value());
    EXPECT_FALSE(f->Option1->Value());
}

// Each preview keeps the orientation it was shown with, and prints with it.
TEST_F(SchedulesWelfareTest, EachPreviewKeepsItsOwnOrientation) {
    frmFull* f = openFull();
    print(f, f->Option1);
    print(f, f->optWF);
    QCoreApplication::processEvents();
    EXPECT_EQ(DR6().preview()->document().orientation, sys::Printer::Landscape);
    EXPECT_EQ(DR1().preview()->document().orientation, sys::Printer::Portrait);
    ASSERT_EQ(DR6().preview()->print(), sys::PrintResult::Printed);
    EXPECT_EQ(printJobs().last().orientation, sys::Printer::Landscape);

    print(f, f->Option1);
    QCoreApplication::processEvents();
    ASSERT_EQ(DR1().preview()->print(), sys::PrintResult::Printed);
    EXPECT_EQ(printJobs().last().orientation, sys::Printer::Portrait);
}

// The sums of the all-details schedule at 1,000 teachers print whole and apart on their row, though
// their boxes overlap (the right-aligned sums stand 1152 twips apart).
TEST_F(SchedulesTest, AllDetailsSumsAtAThousandTeachersPrintApart) {
    program->fillSalaryRows(1000);
    program->exec("UPDATE SP SET Gurusetha = 2084.93 + (TeaNo = 1) * 7, Dedu1 = 56351.42 + (TeaNo = 1) * 4.13, "
                  "Dedu2 = 54266.48 + (TeaNo = 1) * 7.13");
    frmFull* f = openFull();
    click(f->Option1);
    click(f->Command23);
    const Document doc = shown(DR6());
    ASSERT_FALSE(doc.pages.empty());
    const QStringList sums = {"2084937.00", "56351424.13", "54266487.13"};
    const QStringList functions = {"Function18", "Function19", "Function15"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(doc.pages.back().text(functions[i]), sums[i]) << functions[i].toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(exportPdf(DR6().preview(), dir.filePath("dr6.pdf")));
    const int lastPage = int(doc.pages.size());
    std::map<int, QStringList> rows;  // the last page's words by line
    for (const PdfWord& w : pdfWords(dir.filePath("dr6.pdf")))
        if (w.page == lastPage) rows[qRound(w.box.top())] << w.text;
    bool sumRow = false;
    for (const auto& [top, words] : rows) {
        for (const QString& w : words)
            for (const QString& s : sums) EXPECT_TRUE(!w.contains(s) || w == s) << w.toStdString() << " runs into " << s.toStdString();
        sumRow = sumRow || (words.contains(sums[0]) && words.contains(sums[1]) && words.contains(sums[2]));
    }
    EXPECT_TRUE(sumRow) << "the three sums apart on one line";
}

// ---- The individual schedule ----

class SchedulesIndividualTest : public SchedulesTest {};

TEST_F(SchedulesIndividualTest, ABlockPerTeacherFiveToAPage) {
    for (int no = 1; no <= 11; ++no)
        teacher(no, {{"BS", 20000 + no}, {"LoanSchIII", 100 * no}, {"LoanSchIV", 7}, {"LoanSchI", 999},
                     {"Dedu1", 5 * no}, {"FAmount", 18000.5 + no}});
    frmFull* f = openFull();
    sys::printer().setOrientation(sys::Printer::Landscape);
    click(f->optSD);
    EXPECT_TRUE(f->Option3->Value());
    EXPECT_FALSE(f->optSD->Value());
    const Document doc = shown(DR16());
    EXPECT_EQ(doc.title, "Individual");
    EXPECT_EQ(doc.orientation, sys::Printer::Portrait);
    ASSERT_EQ(doc.pages.size(), 3u);
    const int blocks[] = {5, 5, 1};
    for (int page = 0; page < 3; ++page) {
        const report::Page& p = doc.pages[page];
        EXPECT_EQ(p.texts("Label35"), QStringList(blocks[page], "2009 December")) << page;
        EXPECT_EQ(QStringList({p.text("Label15"), p.text("Label14"), p.text("Label24"), p.text("Label23")}).join(' '),
                  QStringLiteral("Page %1 of 3").arg(page + 1));
        for (const report::Item& i : p.items) {
            EXPECT_LE(i.rect.right(), doc.paper.width()) << i.name.toStdString();
            EXPECT_LE(i.rect.bottom(), doc.paper.height()) << i.name.toStdString();
        }
    }
    const report::Page& first = doc.pages[0];
    EXPECT_EQ(joined(first, "Text31"), "1,2,3,4,5");
    EXPECT_EQ(first.texts("Text10").first(), "20,001.00");
    // "Loan I" is the school bank loan, not the welfare-society loan
    EXPECT_EQ(first.texts("Label25").first(), "Loan I");
    EXPECT_EQ(joined(first, "Text25"), "100.00,200.00,300.00,400.00,500.00");
    EXPECT_EQ(joined(first, "Text34"), "5.00,10.00,15.00,20.00,25.00");
    EXPECT_EQ(joined(doc.pages[2], "Text11"), "18,011.50");

    const QString t = exportedPdfText(DR16().preview());
    EXPECT_TRUE(t.contains("Teacher 11")) << t.toStdString();
    EXPECT_TRUE(t.contains("18,011.50"));
    EXPECT_TRUE(t.contains("2009 December"));

    // clicked again, it prints again
    DR16().preview()->setDocument({});
    click(f->optSD);
    EXPECT_EQ(shown(DR16()).pages.size(), 3u);
}

// ---- Failures ----

// A schedule whose query fails is said; no option stays chosen and the box is closed, so the same
// choice works again.
TEST_F(SchedulesTest, AScheduleThatCannotBeReadIsSaid) {
    teacher(1, {{"loanBank", "BOC"}});
    frmFull* f = openFull();
    program->exec("ALTER TABLE SP RENAME COLUMN Welfare TO WelfareFee");
    program->exec("ALTER TABLE SP RENAME COLUMN loanAcc TO LoanAccount");

    expectMsgBoxContaining("The welfare schedule could not be made.");
    click(f->optWF);
    click(f->Command23);
    verifyMsgBoxes();
    EXPECT_FALSE(f->Frame6->Visible());
    EXPECT_TRUE(f->Option3->Value());

    expectMsgBoxContaining("The individual schedule could not be made.");
    click(f->optSD);
    verifyMsgBoxes();
    EXPECT_TRUE(f->Option3->Value());
    EXPECT_FALSE(f->optSD->Value());

    expectMsgBoxContaining("The bank loan schedule could not be made.");
    pick(f->cmbLoanBank3, 5);
    verifyMsgBoxes();
    EXPECT_FALSE(DR15().preview() && DR15().preview()->isVisible());

    // the window still closes
    click(f->Command1);
    EXPECT_FALSE(f->isVisible());
}

}  // namespace
