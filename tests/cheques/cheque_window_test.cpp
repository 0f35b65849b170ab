// The cheque window: filling at load, the amount in figures and in words, "Bad Number", Print and Exit.
#include "cheques/ChequeFixture.h"

#include "support/PdfText.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {


class ChequeSalaryTest : public ChequeTest {};
class ChequeAmountTest : public ChequeTest {};
class ChequePrintTest : public ChequeTest {};

const char* const kBad = nullptr;

}  // namespace

// "Salary Cheque": a borderless true-size cheque for the teacher on screen, for the pay month, dated today.
TEST_F(ChequeSalaryTest, FilledFromTheMainWindow) {
    teacher(1, {{"Name", "Sunil Perera"}, {"BS", 25000}, {"Total", 25000}, {"Dedu2", 25000}, {"FAmount", 25000}});
    frmMain* w = mainWindow();
    ASSERT_EQ(w->txtFAmount->Text(), "25000");
    panelButton(&frmMain::cmdCheque);
    EXPECT_EQ(sys::printer().Orientation(), sys::Printer::Landscape);
    EXPECT_FALSE(w->Frame13->Visible());

    frmCheque* c = forms::form<frmCheque>();
    ASSERT_TRUE(c->Visible());
    EXPECT_TRUE(c->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(c->Caption(), " ");
    EXPECT_EQ(c->size(), QSize(1010, 579));
    EXPECT_EQ(c->Label1->Caption(), "2010/03/05");
    EXPECT_EQ(c->Label2->Caption(), "2009 December");
    EXPECT_EQ(c->Label2->Height(), 735);
    EXPECT_EQ(c->Label3->Caption(), "Sunil Perera");
    EXPECT_EQ(c->Label5->Caption(), "Sunil Perera");
    EXPECT_EQ(c->Label4->Caption(), "25,000.00");
    EXPECT_EQ(c->txtValue->Text(), "***25,000.00");
    EXPECT_EQ(c->rtbMoney->Text(), "***Twenty Five Thousand and zero cents*****");
    QStringList digits;
    for (forms::TextBox* b : {c->Text1, c->Text12, c->Text11, c->Text10, c->control<forms::TextBox>("Text4"), c->Text6}) digits << b->Text();
    EXPECT_EQ(digits, QStringList({"0", "5", "0", "3", "1", "0"}));
    EXPECT_EQ(c->control("Text7"), nullptr);
    EXPECT_DOUBLE_EQ(c->Label3->font().pointSizeF(), 9.75);
    EXPECT_EQ(focusOf(c), c->Command1);
    // the words box: read-only, no scroll bars, 1.8 lines from one line to the next
    EXPECT_TRUE(c->rtbMoney->Locked());
    EXPECT_EQ(c->rtbMoney->editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_DOUBLE_EQ(c->rtbMoney->lineSpacingInLines(), 1.8);
    // the main window is only read
    EXPECT_EQ(w->txtFAmount->Text(), "25000");
    EXPECT_EQ(w->txtName->Text(), "Sunil Perera");
}

// A loaded cheque is only brought back: the teacher it was opened for stays until "Exit".
TEST_F(ChequeSalaryTest, ReopenedKeepsTheFirstTeacherUntilExit) {
    teacher(1, {{"Name", "Sunil Perera"}, {"BS", 25000}});
    teacher(2, {{"Name", "Kamala Silva"}, {"BS", 1234.5}});
    frmMain* w = mainWindow();
    panelButton(&frmMain::cmdCheque);
    click(w->cmdNext);
    ASSERT_EQ(w->txtName->Text(), "Kamala Silva");
    panelButton(&frmMain::cmdCheque);
    EXPECT_EQ(forms::form<frmCheque>()->Label5->Caption(), "Sunil Perera");
    EXPECT_EQ(forms::form<frmCheque>()->txtValue->Text(), "***25,000.00");

    click(forms::form<frmCheque>()->Command2);
    EXPECT_FALSE(forms::isLoaded<frmCheque>());
    EXPECT_TRUE(w->Visible());
    panelButton(&frmMain::cmdCheque);
    EXPECT_EQ(forms::form<frmCheque>()->Label5->Caption(), "Kamala Silva");
    EXPECT_EQ(forms::form<frmCheque>()->txtValue->Text(), "***1,234.50");
    EXPECT_EQ(forms::form<frmCheque>()->rtbMoney->Text(),
              "***One Thousand, Two Hundred Thirty Four and Fifty cents*****");
}

// Typed amounts through "Other Cheque": figures, counterfoil and words, or "Bad Number" with the focus
// in the figures, nothing framed and no words.
TEST_F(ChequeAmountTest, TypedAmounts) {
    const struct { const char* typed; const char* figures; const char* counterfoil; const char* words; } cases[] = {
        {"1234.5", "***1,234.50", "1,234.50", "One Thousand, Two Hundred Thirty Four and Fifty cents"},
        {"1234.567", "***1,234.57", "1,234.57", "One Thousand, Two Hundred Thirty Four and Fifty Seven cents"},
        {"2500000", "***2,500,000.00", "2,500,000.00", "Two Million, Five Hundred Thousand and zero cents"},
        {"0.00", "***.00", ".00", "zero and zero cents"},
        {"922337203685477.58", "***922,337,203,685,477.58", "922,337,203,685,477.58",
         "Nine Hundred Twenty Two Trillion, Three Hundred Thirty Seven Billion, Two Hundred Three Million, Six "
         "Hundred Eighty Five Thousand, Four Hundred Seventy Seven and Fifty Eight cents"},
        {"", "", "", kBad},
        {" ", " ", " ", kBad},
        {"Rs.500", "Rs.500", "Rs.500", kBad},
        {"-5.25", "-5.25", "-5.25", kBad},
        {"922337203685477.59", "922337203685477.59", "922337203685477.59", kBad},
    };
    mainWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (!c.words) expectBadNumber();
        frmCheque1* q = otherCheque(QString::fromUtf8(c.typed));
        verifyMsgBoxes();
        EXPECT_EQ(q->txtValue->Text(), QString::fromUtf8(c.figures));
        EXPECT_EQ(q->Label4->Caption(), QString::fromUtf8(c.counterfoil));
        EXPECT_EQ(q->rtbMoney->Text(), c.words ? "***" + QString::fromUtf8(c.words) + "*****" : QString());
        EXPECT_EQ(focusOf(q), c.words ? static_cast<forms::Control*>(q->Command1) : q->txtValue);
        click(q->Command2);
    }
}

// The other cheque: payee on both lines, the purpose where the others show the month, Text7, 8.25 pt.
TEST_F(ChequeAmountTest, OtherChequeLayout) {
    mainWindow();
    panelButton(&frmMain::cmdOCheque);
    frmOthCheque* e = forms::form<frmOthCheque>();
    e->txtName->setText(" Nimal Traders");
    e->txtPurpose->setText(" Stationery");
    frmCheque1* q = otherCheque("750");
    EXPECT_EQ(q->Label3->Caption(), " Nimal Traders");
    EXPECT_EQ(q->Label5->Caption(), " Nimal Traders");
    EXPECT_EQ(q->Label2->Caption(), " Stationery");
    EXPECT_EQ(q->Label2->Height(), 615);
    EXPECT_EQ(q->control("Text4"), nullptr);
    auto* text7 = q->control<forms::TextBox>("Text7");
    ASSERT_NE(text7, nullptr);
    EXPECT_EQ(q->yearDigitBox(), text7);
    EXPECT_EQ(text7->Text(), "1");
    EXPECT_EQ(text7->Left(), 14520);
    EXPECT_EQ(q->Text6->Text(), "0");
    EXPECT_DOUBLE_EQ(q->Label3->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(q->Label5->font().pointSizeF(), 9.75);
    EXPECT_EQ(q->txtValue->Text(), "***750.00");
    EXPECT_EQ(e->txtName->Text(), " Nimal Traders");  // the entry window keeps its text
}

// The line spacing procedure: rule 5 counts twentieths of a line; a rule outside a byte overflows.
TEST_F(ChequeAmountTest, LineSpacing) {
    mainWindow();
    frmCheque1* q = otherCheque("10");
    cheques::Cheque::SelLineSpacing(q->rtbMoney, 5, 30);
    q->rtbMoney->setText("written later");
    EXPECT_DOUBLE_EQ(q->rtbMoney->lineSpacingInLines(), 1.5);
    for (int rule : {-1, 256}) {
        try {
            cheques::Cheque::SelLineSpacing(q->rtbMoney, rule, 36);
            ADD_FAILURE() << "rule " << rule << " accepted";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrOverflow);
        }
    }
    EXPECT_DOUBLE_EQ(q->rtbMoney->lineSpacingInLines(), 1.5);
}

// Print prints in the orientation of the cheque's load, after recomputing from its own figures.
TEST_F(ChequePrintTest, LandscapeAfterAPortraitReport) {
    teacher(1, {{"Name", "Sunil Perera"}, {"BS", 25000}});
    mainWindow();
    panelButton(&frmMain::cmdCheque);
    sys::printer().setOrientation(sys::Printer::Portrait);  // a report shown meanwhile
    click(forms::form<frmCheque>()->Command1);
    ASSERT_EQ(printJobs().size(), 1);
    EXPECT_EQ(printJobs()[0].orientation, sys::Printer::Landscape);
    EXPECT_EQ(printJobs()[0].pages, 1);

    // the other cheque takes the orientation that "Other Cheque" set
    panelButton(&frmMain::cmdOCheque);
    sys::printer().setOrientation(sys::Printer::Portrait);
    click(forms::form<frmOthCheque>()->cmdPC);
    click(forms::form<frmCheque1>()->Command1);
    ASSERT_EQ(printJobs().size(), 2);
    EXPECT_EQ(printJobs()[1].orientation, sys::Printer::Landscape);
}

TEST_F(ChequePrintTest, EditedFiguresPrintFreshWords) {
    teacher(1, {{"Name", "Sunil Perera"}, {"BS", 25000}});
    mainWindow();
    panelButton(&frmMain::cmdCheque);
    frmCheque* c = forms::form<frmCheque>();
    c->txtValue->setText(" ***1500.5** ");
    click(c->Command1);
    EXPECT_EQ(c->txtValue->Text(), "***1,500.50");
    EXPECT_EQ(c->Label4->Caption(), "1,500.50");
    EXPECT_EQ(c->rtbMoney->Text(), "***One Thousand, Five Hundred and Fifty cents*****");
    EXPECT_EQ(printJobs().size(), 1);
    EXPECT_EQ(forms::form<frmMain>()->txtFAmount->Text(), "25000");  // the source is not read again

    for (const char* bad : {"abc", "-3", "", "***"}) {
        SCOPED_TRACE(bad);
        c->txtValue->setText(QString::fromLatin1(bad));
        expectBadNumber();
        click(c->Command1);
        verifyMsgBoxes();
        EXPECT_EQ(focusOf(c), c->txtValue);
        EXPECT_EQ(printJobs().size(), 1);
        EXPECT_EQ(c->Label4->Caption(), "1,500.50");
    }
}

// Printed through the printer object the print dialog returns (only the dialog skipped: "Print to File
// (PDF)"), the cheque keeps its texts as text, whole (the figures at the top of the range narrowed, not
// cut), on landscape A4, named after the window; no picture of the window.
TEST_F(ChequePrintTest, PrintedThroughThePrinterKeepsItsTextsWhole) {
    teacher(1, {{"Name", "Sunil Perera"}, {"BS", 25000}});
    mainWindow();
    const struct {
        const char* what;
        std::function<cheques::Cheque*()> open;
        const char* title;
        QStringList texts;
    } cases[] = {
        {"salary cheque",
         [this] {
             panelButton(&frmMain::cmdCheque);
             return forms::form<frmCheque>();
         },
         "frmCheque",
         {"Sunil Perera", "2009 December", "2010/03/05", "25,000.00", "***25,000.00",
          "***Twenty Five Thousand and zero cents*****"}},
        {"other cheque at the top of the range",
         [this] {
             panelButton(&frmMain::cmdOCheque);
             frmOthCheque* e = forms::form<frmOthCheque>();
             e->txtName->setText("Nimal Silva");
             e->txtFAmount->setText("922337203685477.58");
             click(e->cmdPC);
             return forms::form<frmCheque1>();
         },
         "frmCheque1",
         {"Nimal Silva", "***922,337,203,685,477.58", "922,337,203,685,477.58", "***Nine Hundred Twenty Two Trillion"}},
    };
    QTemporaryDir pdfs;
    sys::printer().setPdfFolder(pdfs.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sys::printer().clearJobs();
        cheques::Cheque* q = c.open();
        click(q->Command1);
        ASSERT_EQ(printJobs().size(), 1);
        const sys::PrintJob& job = printJobs()[0];
        EXPECT_EQ(job.title, c.title);
        EXPECT_EQ(job.orientation, sys::Printer::Landscape);
        EXPECT_TRUE(pdfInfo(job.pdf).contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")));
        EXPECT_FALSE(pdfFonts(job.pdf).isEmpty());
        const QString text = pdfText(job.pdf);
        for (const QString& s : c.texts) EXPECT_TRUE(text.contains(s)) << s.toStdString() << " in:\n" << text.toStdString();
        // the figures whole, each inside its box on the leaf (a pixel of the window is 15 twips: one's leeway)
        const std::vector<PdfWord> placed = pdfWords(job.pdf);
        for (const auto& [box, figures] : {std::pair<forms::Control*, QString>{q->txtValue, q->txtValue->Text()},
                                           {q->Label4, q->Label4->Caption()}}) {
            const auto word = std::find_if(placed.begin(), placed.end(), [&](const PdfWord& w) { return w.text == figures; });
            ASSERT_NE(word, placed.end()) << figures.toStdString() << " in:\n" << text.toStdString();
            EXPECT_GE(word->box.left(), box->Left() - 15) << figures.toStdString();
            EXPECT_LE(word->box.right(), box->Left() + box->Width() + 15) << figures.toStdString();
        }
        for (const QSize& image : pdfImageSizes(job.pdf)) {
            EXPECT_LT(image.width(), q->width() / 2);
            EXPECT_LT(image.height(), q->height() / 2);
        }
        click(q->Command2);
    }
}

// A job that fails is said (by the printer) and the cheque stays as it was; a second Print prints.
TEST_F(ChequePrintTest, FailedPrintIsSaid) {
    teacher(1, {{"Name", "Sunil Perera"}, {"BS", 25000}});
    mainWindow();
    panelButton(&frmMain::cmdCheque);
    frmCheque* c = forms::form<frmCheque>();
    sys::printer().failNextJob("The printer is out of paper.");
    expectMsgBox("The print job \"frmCheque\" failed.\nThe printer is out of paper.", forms::vbExclamation, "Print");
    click(c->Command1);
    verifyMsgBoxes();
    EXPECT_TRUE(printJobs().isEmpty());
    EXPECT_TRUE(c->Visible());
    click(c->Command1);
    EXPECT_EQ(printJobs().size(), 1);
}
