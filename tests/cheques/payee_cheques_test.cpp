// The bank and fund cheques of "Full Details": "Cheque Print" on a line of the "Bank Report" panel, the
// payee box of the funds, and what each cheque reads when it opens.
#include "cheques/PayeeCheques.h"
#include "summaries/FullDetailsFixture.h"
#include "support/PdfText.h"

#include <QTemporaryDir>

namespace {

using Line = forms::OptionButton* frmFull::*;

class ChequeFullTest : public FullDetailsTest {
protected:
    static inline const QString kZone = QStringLiteral("Kandy Zonal Office");

    void SetUp() override {
        FullDetailsTest::SetUp();
        setCities();
        program->exec(QStringLiteral("UPDATE Bank SET zo = '%1'").arg(kZone));
        setNow(QDateTime(QDate(2010, 3, 5), QTime(9, 0)));
    }
    // "Full Details" for the pay month 2009 December, with its "Bank Summary" panel open.
    frmFull* bankSummary() {
        frmMain* w = open();
        w->lblYear->setCaption("2009");
        w->lblMonth->setCaption("December");
        w->Show();
        click(w->cmdFuDetail);
        frmFull* f = forms::form<frmFull>();
        click(f->Command8);
        return f;
    }
    // A line of the panel, then "Cheque Print".
    void chequePrint(frmFull* f, Line line) {
        click(f->*line);
        click(f->Command12);
    }
    static std::vector<cheques::Cheque*> loadedCheques();
};

template <class F> cheques::Cheque* cheque() { return forms::form<F>(); }
template <class F> bool loaded() { return forms::isLoaded<F>(); }

struct ChequeCase {
    Line line;
    cheques::Cheque* (*window)();
    bool (*isLoaded)();
    bool fund;  // through the payee box's "OK"
    const char* counterfoil;
    const char* payee;
    double middleLineHeight;
    const char* figures;
    const char* words;
};

// The cheques over the rows seeded in ChequeFullTest.EveryLineItsCheque.
const ChequeCase kCheques[] = {
    {&frmFull::Option2, &cheque<frmCBCheque>, &loaded<frmCBCheque>, false, "The Manager, Commercial  Bank, Kandy",
     "The Manager, Commercial  Bank, Kandy", 975, "1,234.50", "One Thousand, Two Hundred Thirty Four and Fifty cents"},
    {&frmFull::Option4, &cheque<frmRBCheque>, &loaded<frmRBCheque>, false, "The Manager, Rural Bank, Peradeniya",
     "The Manager, Rural Bank, Peradeniya", 735, "25,000.00", "Twenty Five Thousand and zero cents"},
    {&frmFull::Option5, &cheque<frmBOCCheque>, &loaded<frmBOCCheque>, false, "The Manager, BOC, Katugastota",
     "The Manager, BOC, Katugastota", 255, "100.25", "One Hundred and Twenty Five cents"},
    {&frmFull::Option6, &cheque<frmPBCheque>, &loaded<frmPBCheque>, false, "The Manager, People's Bank, Gampola",
     "The Manager, People's Bank, Gampola", 735, "15.00", "Fifteen and zero cents"},
    {&frmFull::Option7, &cheque<frmSBCheque>, &loaded<frmSBCheque>, false, "The Manager, Seylan Bank, Matale",
     "The Manager, Seylan Bank, Matale", 615, "2,500,000.00", "Two Million, Five Hundred Thousand and zero cents"},
    {&frmFull::Option8, &cheque<frmNSBCheque>, &loaded<frmNSBCheque>, false, "The Manager, NSB, Kegalle",
     "The Manager, NSB, Kegalle", 735, "1,001,000.00", "One Million, One Thousand and zero cents"},
    {&frmFull::Option9, &cheque<frmRDBCheque>, &loaded<frmRDBCheque>, false, "The Manager, Regional DB, Nawalapitiya",
     "The Manager, Regional DB, Nawalapitiya", 735, ".01", "zero and One cent"},
    {&frmFull::Option10, &cheque<frmSamCheque>, &loaded<frmSamCheque>, false, "The Manager, Sampath Bank, Digana",
     "The Manager, Sampath Bank, Digana", 735, "1.01", "One and One cent"},
    {&frmFull::Option11, &cheque<frmHNBCheque>, &loaded<frmHNBCheque>, false, "The Manager, HNB, Akurana",
     "The Manager, HNB, Akurana", 735, "100.99", "One Hundred and Ninety Nine cents"},
    {&frmFull::Option12, &cheque<frmDFCC>, &loaded<frmDFCC>, false, "The Manager, DFCC, Wattegama",
     "The Manager, DFCC, Wattegama", 735, "12.00", "Twelve and zero cents"},
    {&frmFull::Option13, &cheque<frmNT>, &loaded<frmNT>, false, "The Manager, Nation Trust, Pilimatalawa",
     "The Manager, Nation Trust, Pilimatalawa", 615, "11.00", "Eleven and zero cents"},
    {&frmFull::Option14, &cheque<frmGSCheque>, &loaded<frmGSCheque>, false,
     "The Manager, People's Bank, Kandy City (Gurusetha) ", "The Manager, People's Bank, Kandy City", 615, "250.00",
     "Two Hundred Fifty and zero cents"},
    {&frmFull::Option15, &cheque<frmWFCheque>, &loaded<frmWFCheque>, true,
     "Welfare Society, No. 12, Temple Road, Kandy", "Welfare Society, No. 12, Temple Road, Kandy", 615, "520.00",
     "Five Hundred Twenty and zero cents"},
    {&frmFull::Option16, &cheque<frmSchBank>, &loaded<frmSchBank>, true,
     "Bank Loan I (School), No. 12, Temple Road, Kandy", "Bank Loan I (School), No. 12, Temple Road, Kandy", 735,
     "300.00", "Three Hundred and zero cents"},
    {&frmFull::Option17, &cheque<frmSchBank1>, &loaded<frmSchBank1>, true,
     "Bank Loan II (School), No. 12, Temple Road, Kandy", "Bank Loan II (School), No. 12, Temple Road, Kandy", 735,
     "400.00", "Four Hundred and zero cents"},
    {&frmFull::Option18, &cheque<frmReturn>, &loaded<frmReturn>, true,
     "The Director, Zonal Education Office, Kandy Zonal Office",
     "The Director, Zonal Education Office, Kandy Zonal Office", 615, "90.13", "Ninety and Thirteen cents"},
};

std::vector<cheques::Cheque*> ChequeFullTest::loadedCheques() {
    std::vector<cheques::Cheque*> open;
    for (const ChequeCase& c : kCheques)
        if (c.isLoaded()) open.push_back(c.window());
    return open;
}

class ChequeBankLinesTest : public ChequeFullTest {};
class ChequePayeeBoxTest : public ChequeFullTest {};
class ChequeFullEdgeTest : public ChequeFullTest {};

}  // namespace

// Every line of the panel opens its own cheque, filled from the panel's total, caption and branch city
// or from the payee box, for the pay month, dated today, printing landscape.
TEST_F(ChequeBankLinesTest, EveryLineItsCheque) {
    salary(1, "Commercial", 1234.5);
    salary(2, "Rural", 25000);
    salary(3, "BOC", 100.25);
    salary(4, "Peoples", 15);
    salary(5, "Seylan", 2500000);
    salary(6, "NSB", 1001000);
    salary(7, "Regional D.B", 0.01);
    salary(8, "Sampath", 1.01);
    salary(9, "HNB", 100.99);
    salary(10, "DFCC", 12);
    salary(11, "Nation Trust", 11);
    salary(12, "Return", 90.126);
    salary(13, "Cheque", 70, {{"Gurusetha", 250}, {"Welfare", 500}, {"WelfareLoan", 20}, {"LoanSchIII", 300},
                              {"LoanSchIV", 400}});
    frmFull* f = bankSummary();
    for (const ChequeCase& c : kCheques) {
        SCOPED_TRACE(c.counterfoil);
        sys::printer().setOrientation(sys::Printer::Portrait);  // a report shown before
        chequePrint(f, c.line);
        EXPECT_EQ(sys::printer().Orientation(), sys::Printer::Landscape);
        if (c.fund) {
            ASSERT_TRUE(f->Frame3->Visible());
            EXPECT_FALSE(c.isLoaded());
            click(f->Command7);
            EXPECT_FALSE(f->Frame3->Visible());
        }
        ASSERT_TRUE(c.isLoaded());
        cheques::Cheque* q = c.window();
        EXPECT_TRUE(q->Visible());
        EXPECT_EQ(loadedCheques().size(), 1u);
        EXPECT_EQ(q->Label3->Caption(), QString::fromUtf8(c.counterfoil));
        EXPECT_EQ(q->Label5->Caption(), QString::fromUtf8(c.payee));
        EXPECT_EQ(q->Label2->Caption(), "2009 December");
        EXPECT_EQ(q->Label2->Height(), c.middleLineHeight);
        EXPECT_EQ(q->Label1->Caption(), "2010/03/05");
        EXPECT_EQ(q->Label4->Caption(), QString::fromUtf8(c.figures));
        EXPECT_EQ(q->txtValue->Text(), "***" + QString::fromUtf8(c.figures));
        EXPECT_EQ(q->rtbMoney->Text(), "***" + QString::fromUtf8(c.words) + "*****");
        EXPECT_EQ(q->yearDigitBox()->Name(), "Text4");
        EXPECT_EQ(q->printOrientation(), sys::Printer::Landscape);
        EXPECT_EQ(focusOf(q), q->Command1);
        click(q->Command2);
        EXPECT_FALSE(c.isLoaded());
    }
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// With nothing chosen "Cheque Print" asks for a line and opens nothing, the printer set landscape anyway.
TEST_F(ChequeBankLinesTest, NothingChosen) {
    salary(1, "BOC", 100);
    frmFull* f = bankSummary();
    ASSERT_TRUE(f->Option19->Value());
    sys::printer().setOrientation(sys::Printer::Portrait);
    expectMsgBox("Please Select Bank", forms::vbOKOnly, "Bank");
    click(f->Command12);
    verifyMsgBoxes();
    EXPECT_EQ(sys::printer().Orientation(), sys::Printer::Landscape);
    EXPECT_TRUE(loadedCheques().empty());
    EXPECT_FALSE(f->Frame3->Visible());

    // "Bank Summary" again clears an earlier choice
    chequePrint(f, &frmFull::Option5);
    click(forms::form<frmBOCCheque>()->Command2);
    click(f->Command8);
    expectMsgBox("Please Select Bank", forms::vbOKOnly, "Bank");
    click(f->Command12);
    verifyMsgBoxes();
    EXPECT_TRUE(loadedCheques().empty());
}

// "Done when": the BOC cheque printed to PDF, landscape, with its payee, figures and words as text.
TEST_F(ChequeBankLinesTest, PrintedLandscapeWithItsWords) {
    salary(1, "BOC", 100.25);
    frmFull* f = bankSummary();
    chequePrint(f, &frmFull::Option5);
    sys::printer().setOrientation(sys::Printer::Portrait);  // a report shown meanwhile
    QTemporaryDir pdfs;
    sys::printer().setPdfFolder(pdfs.path());
    click(forms::form<frmBOCCheque>()->Command1);
    ASSERT_EQ(printJobs().size(), 1);
    const sys::PrintJob& job = printJobs()[0];
    EXPECT_EQ(job.title, "frmBOCCheque");
    EXPECT_EQ(job.orientation, sys::Printer::Landscape);
    const QString text = pdfText(job.pdf);
    for (const char* s : {"The Manager, BOC, Katugastota", "2009 December", "2010/03/05", "***100.25",
                          "***One Hundred and Twenty Five cents*****"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << " in:\n" << text.toStdString();
}

// The payee box offers the fund's payee; Return offers the zonal office and the education zone.
TEST_F(ChequePayeeBoxTest, Offers) {
    const struct {
        Line line;
        const char* mode;
        const char* name;
        QString second;
    } cases[] = {
        {&frmFull::Option15, "1", "Welfare Society", kAddress},
        {&frmFull::Option16, "2", "Bank Loan I (School)", kAddress},
        {&frmFull::Option17, "3", "Bank Loan II (School)", kAddress},
        {&frmFull::Option18, "4", "The Director, Zonal Education Office", kZone},
    };
    frmFull* f = bankSummary();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chequePrint(f, c.line);
        EXPECT_TRUE(f->Frame3->Visible());
        EXPECT_EQ(f->Text5->Text(), c.mode);
        EXPECT_EQ(f->Text4->Text(), c.name);
        EXPECT_EQ(f->Text3->Text(), c.second);
        EXPECT_EQ(focusOf(f), f->Text4);
        EXPECT_EQ(f->Text4->SelText(), c.name);
        EXPECT_TRUE(loadedCheques().empty());
    }
    click(f->Command7);
    EXPECT_TRUE(forms::isLoaded<frmReturn>());
    EXPECT_EQ(forms::form<frmReturn>()->Label5->Caption(), "The Director, Zonal Education Office, " + kZone);
}

// An edited name reaches the welfare cheque by Enter, Enter, Enter; the next fund choice offers afresh.
TEST_F(ChequePayeeBoxTest, EditedNameByTheKeyboard) {
    teacher(1, {{"Welfare", 75}});
    frmFull* f = bankSummary();
    chequePrint(f, &frmFull::Option15);
    type(f->Text4, "Green Hill Teachers' Welfare Society");
    EXPECT_EQ(f->Text4->Text(), "Green Hill Teachers' Welfare Society");
    pressKey(f->Text4, forms::vbKeyReturn);
    EXPECT_EQ(focusOf(f), f->Text3);
    EXPECT_EQ(f->Text3->SelText(), kAddress);
    pressKey(f->Text3, forms::vbKeyReturn);
    EXPECT_EQ(focusOf(f), f->Command7);
    EXPECT_TRUE(loadedCheques().empty());
    sys::printer().setOrientation(sys::Printer::Portrait);
    pressKey(f->Command7, forms::vbKeyReturn);
    EXPECT_FALSE(f->Frame3->Visible());
    ASSERT_TRUE(forms::isLoaded<frmWFCheque>());
    frmWFCheque* q = forms::form<frmWFCheque>();
    EXPECT_EQ(q->Label3->Caption(), "Green Hill Teachers' Welfare Society, " + kAddress);
    EXPECT_EQ(q->Label5->Caption(), "Green Hill Teachers' Welfare Society, " + kAddress);
    EXPECT_EQ(q->txtValue->Text(), "***75.00");
    EXPECT_EQ(q->printOrientation(), sys::Printer::Landscape);

    // the next fund choice rewrites all three lines
    chequePrint(f, &frmFull::Option16);
    EXPECT_EQ(f->Text5->Text(), "2");
    EXPECT_EQ(f->Text4->Text(), "Bank Loan I (School)");
    EXPECT_EQ(f->Text3->Text(), kAddress);

    // an open cheque is only brought back: another payee in the box does not reach it
    chequePrint(f, &frmFull::Option15);
    f->Text4->setText("Someone Else");
    click(f->Command7);
    EXPECT_EQ(forms::form<frmWFCheque>()->Label5->Caption(), "Green Hill Teachers' Welfare Society, " + kAddress);
}

// The payee mode is the program's alone: not shown, passed by Tab both ways, reached by no key; so "OK"
// opens the cheque of the line chosen, with that line's amount.
TEST_F(ChequePayeeBoxTest, ModeTakesNoKeys) {
    teacher(1, {{"Welfare", 75}, {"LoanSchIII", 300}});
    frmFull* f = bankSummary();
    chequePrint(f, &frmFull::Option15);
    EXPECT_FALSE(f->Text5->isVisibleTo(f));
    EXPECT_FALSE(f->Text5->SetFocus());
    EXPECT_EQ(focusOf(f), f->Text4);
    pressKey(forms::vbKeyTab);
    EXPECT_EQ(focusOf(f), f->Text3);
    pressKey(forms::vbKeyTab);
    EXPECT_EQ(focusOf(f), f->Command7);
    type(focusOf(f), "2");
    pressKey(forms::vbKeyTab, forms::vbShiftMask);
    EXPECT_EQ(focusOf(f), f->Text3);
    EXPECT_EQ(f->Text5->Text(), "1");
    click(f->Command7);
    EXPECT_FALSE(forms::isLoaded<frmSchBank>());
    ASSERT_TRUE(forms::isLoaded<frmWFCheque>());
    EXPECT_EQ(forms::form<frmWFCheque>()->txtValue->Text(), "***75.00");
    EXPECT_EQ(forms::form<frmWFCheque>()->Label5->Caption(), "Welfare Society, " + kAddress);
}

// "Cancel" and the panel's "Close" hide the box with its texts; a bank line leaves it as it is.
TEST_F(ChequePayeeBoxTest, CancelAndClose) {
    frmFull* f = bankSummary();
    chequePrint(f, &frmFull::Option17);
    f->Text4->setText("Edited");
    chequePrint(f, &frmFull::Option5);  // a bank's cheque: the box stays shown and unchanged
    EXPECT_TRUE(forms::isLoaded<frmBOCCheque>());
    EXPECT_TRUE(f->Frame3->Visible());
    EXPECT_EQ(f->Text4->Text(), "Edited");
    click(forms::form<frmBOCCheque>()->Command2);

    click(f->Command21);
    EXPECT_FALSE(f->Frame3->Visible());
    EXPECT_EQ(f->Text5->Text(), "3");
    EXPECT_EQ(f->Text4->Text(), "Edited");
    EXPECT_TRUE(loadedCheques().empty());

    chequePrint(f, &frmFull::Option18);
    click(f->Command20);
    EXPECT_FALSE(f->Frame3->Visible());
    EXPECT_FALSE(f->Frame8->Visible());
    EXPECT_EQ(f->Text4->Text(), "The Director, Zonal Education Office");
    EXPECT_TRUE(loadedCheques().empty());
}

// Empty lines: the payee keeps its commas.
TEST_F(ChequeFullEdgeTest, EmptyBranchAndPayeeLines) {
    program->exec("UPDATE Bank SET BOC = ''");
    frmFull* f = bankSummary();
    chequePrint(f, &frmFull::Option5);
    EXPECT_EQ(forms::form<frmBOCCheque>()->Label3->Caption(), "The Manager, BOC, ");
    EXPECT_EQ(forms::form<frmBOCCheque>()->Label5->Caption(), "The Manager, BOC, ");

    chequePrint(f, &frmFull::Option16);
    f->Text4->setText({});
    f->Text3->setText({});
    click(f->Command7);
    EXPECT_EQ(forms::form<frmSchBank>()->Label3->Caption(), ", ");
    EXPECT_EQ(forms::form<frmSchBank>()->Label5->Caption(), ", ");
}

// A fund with nothing deducted: no rows ("0.00") or rows of zero (".00") give a cheque of zero.
TEST_F(ChequeFullEdgeTest, NothingDeducted) {
    for (bool rows : {false, true}) {
        SCOPED_TRACE(rows ? "rows of zero" : "no rows");
        if (rows) teacher(1);
        frmFull* f = bankSummary();
        EXPECT_EQ(f->Text16->Text(), rows ? ".00" : "0.00");
        chequePrint(f, &frmFull::Option15);
        click(f->Command7);
        frmWFCheque* q = forms::form<frmWFCheque>();
        EXPECT_EQ(q->txtValue->Text(), "***.00");
        EXPECT_EQ(q->Label4->Caption(), ".00");
        EXPECT_EQ(q->rtbMoney->Text(), "***zero and zero cents*****");
        click(q->Command2);
        click(f->Command1);  // "Exit": the next opening reads the rows again
    }
}

// A negative bank total is no amount for a cheque: "Bad Number", the focus in the figures, no words.
TEST_F(ChequeFullEdgeTest, NegativeTotal) {
    salary(1, "Seylan", -50);
    frmFull* f = bankSummary();
    ASSERT_EQ(f->Text10->Text(), "-50.00");
    expectMsgBox("The value must be a numeric currency (Rs.) value", forms::vbCritical, "Bad Number");
    chequePrint(f, &frmFull::Option7);
    verifyMsgBoxes();
    frmSBCheque* q = forms::form<frmSBCheque>();
    EXPECT_EQ(q->txtValue->Text(), "-50.00");
    EXPECT_EQ(q->rtbMoney->Text(), "");
    EXPECT_EQ(focusOf(q), q->txtValue);
}

// The same bank chosen again keeps the amount it opened with until its "Exit".
TEST_F(ChequeFullEdgeTest, ReopenedKeepsItsFirstAmount) {
    salary(1, "BOC", 100);
    frmFull* f = bankSummary();
    chequePrint(f, &frmFull::Option5);
    salary(2, "BOC", 50);
    click(f->Command4);  // "Report Print" sums the payee totals again
    ASSERT_EQ(f->Text8->Text(), "150.00");
    chequePrint(f, &frmFull::Option5);
    EXPECT_EQ(forms::form<frmBOCCheque>()->txtValue->Text(), "***100.00");
    click(forms::form<frmBOCCheque>()->Command2);
    chequePrint(f, &frmFull::Option5);
    EXPECT_EQ(forms::form<frmBOCCheque>()->txtValue->Text(), "***150.00");
    EXPECT_EQ(forms::form<frmBOCCheque>()->rtbMoney->Text(), "***One Hundred Fifty and zero cents*****");
}
