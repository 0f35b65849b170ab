// The report options of "Full Details": the deposit letters, the return letter and the payee lists.
#include "summaries/FullDetailsFixture.h"

#include "admin/frmLogin.h"
#include "data/SalaryRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetRows.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/sys/Printer.h"
#include "summaries/Layouts.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>

using report::Document;

namespace {

constexpr const char* Telephone = "0812223344";
constexpr const char* Zone = "Kandy Zone";

std::vector<report::Report*> allLetters() {
    return {&DR2(), &DR3(), &DR4(), &DR5(), &DR7(), &DR8(), &DR9(), &DR11(),
            &DR12(), &DR13(), &DR14(), &DR18(), &DR21(), &DR22(), &DR23()};
}

class LettersTest : public FullDetailsTest {
protected:
    void SetUp() override {
        FullDetailsTest::SetUp();
        setCities();
        program->exec(QStringLiteral("UPDATE Bank SET tn = '%1', zo = '%2'").arg(Telephone, Zone));
    }
    void TearDown() override {
        for (report::Report* r : allLetters())
            if (report::PreviewWindow* p = r->preview()) p->close();
        FullDetailsTest::TearDown();
    }

    // Two teachers of each salary bank, the second with the code in lower case and a higher number
    // though added first; three of a bank outside the list, two of them paying Gurusetha to People's.
    void everyBank() {
        const QStringList& codes = data::salaryBankList();
        for (int i = 0; i < codes.size(); ++i) {
            teacher(60 + i, {{"Bank", codes[i].toLower()}, {"FAmount", 1000.0 * (i + 1) + 0.25},
                             {"AccNum", QStringLiteral("ACC-%1-B").arg(i)}, {"PSNo", QString::number(600 + i)}});
            teacher(40 - i, {{"Bank", codes[i]}, {"FAmount", 100.0 * (i + 1) + 0.5},
                             {"AccNum", QStringLiteral("ACC-%1-A").arg(i)}, {"PSNo", QString::number(400 + i)},
                             {"Title", "Miss. "}});
        }
        teacher(5, {{"Bank", "Xyz"}, {"FAmount", 5}, {"Gurubank", "Peoples"}, {"Gurusetha", 150}, {"Guruacc", "G-5"}});
        teacher(3, {{"Bank", "Xyz"}, {"FAmount", 3}, {"Gurubank", "peoples"}, {"Gurusetha", 75.5}, {"Guruacc", "G-3"}});
        teacher(9, {{"Bank", "Xyz"}, {"FAmount", 9}, {"Gurubank", "None"}, {"Gurusetha", 20}});
    }

    // Chooses a report option as the user does; the document its preview shows once the handler has
    // returned (empty when none was shown).
    Document choose(frmFull* f, forms::OptionButton* option, report::Report& r) {
        if (r.preview()) r.preview()->setDocument({});
        click(option);
        EXPECT_TRUE(f->Option3->Value());
        EXPECT_FALSE(option->Value());
        QCoreApplication::processEvents();
        if (!r.preview() || !r.preview()->isVisible()) return {};
        return r.preview()->document();
    }

    // The page line of the foot, without a date there.
    static QString footLine(const report::Page& p) {
        QStringList out;
        for (const report::Item& i : p.items)
            if (i.section == "Section3" && i.kind == report::Item::Text && !i.text.contains("day, ")) out << i.text;
        return out.join(' ');
    }
    static QString pageLine(const report::Page& p, const char* page, const char* number, const char* of,
                            const char* count) {
        return QStringList{p.text(page), p.text(number), p.text(of), p.text(count)}.join(' ');
    }
};

}  // namespace

// Each of the fifteen choices on one set of teachers: its layout's caption, the letter text with the
// school and the addressee, the rows of its code in teacher-number order, and their sum.
TEST_F(LettersTest, EachChoiceListsItsTeachers) {
    everyBank();
    frmFull* f = openFull();
    // the code's place in the salary-bank list, or -1 for the Gurusetha letter
    const struct {
        forms::OptionButton* option;
        report::Report& layout;
        const char* caption;
        const char* bankLine;  // null: no bank line
        int code;
        forms::TextBox* city;   // null: no branch city
        forms::TextBox* total;  // null: no sentence total
        const char *name, *address, *telephone, *place;
    } cases[] = {
        {f->optCB, DR2(), "Commercial bank", "Commercial Bank", 3, f->txtCB, f->Text6, "Label20", "Label21", "Label22", "Label4"},
        {f->optRB, DR3(), "Rural Bank", "Rural Bank", 4, f->txtRB, f->Text7, "Label20", "Label21", "Label22", "Label4"},
        {f->optBOC, DR8(), "BOC", "Bank of Ceylon", 6, f->txtBOC, f->Text8, "Label20", "Label21", "Label22", "Label4"},
        {f->optPB, DR7(), "People'sl bank", "People's Bank", 5, f->txtPB, f->Text9, "Label15", "Label17", "Label4", "Label11"},
        {f->optSB, DR9(), "Seylan Bank", "Seylan Bank", 7, f->txtSB, f->Text10, "Label20", "Label21", "Label22", "Label4"},
        {f->optNSB, DR11(), "NSB", "NSB", 8, f->txtNSB, f->Text11, "Label15", "Label17", "Label24", "Label11"},
        {f->optRDB, DR12(), "Reagional D. Bank", "Regional Development Bank", 9, f->txtRDB, f->Text12, "Label20", "Label21",
         "Label22", "Label4"},
        {f->optSampath, DR13(), "Sampath  Bank", "Sampath  Bank", 10, f->txtSam, f->Text13, "Label15", "Label17", "Label4",
         "Label11"},
        {f->optHNB, DR18(), "HNB", "HNB", 11, f->txtHNB, f->Text15, "Label15", "Label17", "Label24", "Label11"},
        {f->optDFCC, DR21(), "DFCC Bank", "DFCC Bank", 12, f->txtDFCC, f->Text26, "Label15", "Label17", "Label4", "Label11"},
        {f->optNT, DR22(), "Nation Trust Bank", "Nation Trust Bank", 13, f->txtNT, f->Text25, "Label15", "Label17", "Label4",
         "Label11"},
        {f->optGS, DR5(), "Gurusetha", "The People's Bank", -1, f->txtGS, f->Text14, "Label20", "Label21", "Label22", "Label18"},
        {f->optRet, DR23(), "Return", nullptr, 0, nullptr, nullptr, "Label15", "Label17", "Label22", "Label20"},
        {f->optCheq, DR4(), "Cheque", nullptr, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {f->optNon, DR14(), "None", nullptr, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const Document doc = choose(f, c.option, c.layout);
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(c.layout.preview()->windowTitle(), c.caption);
        EXPECT_EQ(doc.title, c.caption);
        EXPECT_EQ(doc.orientation, sys::Printer::Portrait);
        const report::Page& p = doc.pages[0];
        const QStringList texts = p.texts();
        if (c.bankLine) { EXPECT_TRUE(texts.contains(c.bankLine)) << texts.join('|').toStdString(); }
        if (c.city) {
            EXPECT_EQ(p.text(c.place), c.city->Text());
            EXPECT_FALSE(c.city->Text().isEmpty());
            EXPECT_EQ(p.text("Label23"), c.total->Text());
            EXPECT_TRUE(texts.contains("Principal"));
            EXPECT_TRUE(texts.contains("The Manager"));
        }
        if (c.name) {
            EXPECT_EQ(p.text(c.name), kSchool);
            EXPECT_EQ(p.text(c.address), kAddress);
            EXPECT_EQ(p.text(c.telephone), QStringLiteral("T.P - ") + Telephone);
        } else {
            EXPECT_FALSE(texts.contains(kSchool));
            EXPECT_FALSE(texts.contains(kAddress));
            EXPECT_FALSE(texts.join('|').contains("T.P - "));
        }
        EXPECT_EQ(footLine(p), "Page 1 of 1");
        EXPECT_EQ(p.text("Label8"), c.code == -1 ? "Teacher List (Gurusetha)" : "Teacher List");
        if (c.code >= 0) {
            const int i = c.code;
            EXPECT_EQ(p.texts("Text7"), QStringList({QString::number(40 - i), QString::number(60 + i)}));
            EXPECT_EQ(p.texts("Text2"), QStringList({QStringLiteral("Teacher %1").arg(40 - i), QStringLiteral("Teacher %1").arg(60 + i)}));
            EXPECT_EQ(p.texts("Text4"), QStringList({QString::number(100.0 * (i + 1) + 0.5, 'f', 2),
                                                     QString::number(1000.0 * (i + 1) + 0.25, 'f', 2)}));
            EXPECT_EQ(p.text("Function1"), QString::number(1100.0 * (i + 1) + 0.75, 'f', 2));
            if (c.total) { EXPECT_EQ(p.text("Label23"), p.text("Function1")); }
        } else {
            // every People's Gurusetha account, whatever the salary bank; the sentence holds the Gurusetha
            // of every teacher
            EXPECT_EQ(p.texts("Text7"), QStringList({"3", "5"}));
            EXPECT_EQ(p.texts("Text3"), QStringList({"G-3", "G-5"}));
            EXPECT_EQ(p.texts("Text4"), QStringList({"75.50", "150.00"}));
            EXPECT_EQ(p.text("Function1"), "225.50");
            EXPECT_EQ(p.text("Label23"), "245.50");
        }
    }
    // what only some of them carry
    ASSERT_NE(DR23().preview(), nullptr);
    const report::Page ret = DR23().preview()->document().pages.at(0);
    EXPECT_EQ(ret.text("Label20"), Zone);
    for (const char* t : {"The Director", "Zonal Education Office", "Dear Sir/Madam",
                          "Salaries of the Teachers mentioned below will be sent back due to their transfer or retirement  "})
        EXPECT_TRUE(ret.texts().contains(t)) << t;
    EXPECT_EQ(ret.texts("Text6"), QStringList({"Miss. ", "Mr. "}));
    ASSERT_NE(DR4().preview(), nullptr);
    const report::Page cheques = DR4().preview()->document().pages.at(0);
    EXPECT_TRUE(cheques.texts().contains("Cheque Number"));
    EXPECT_FALSE(cheques.texts().contains("Principal"));
    ASSERT_NE(DR14().preview(), nullptr);
    const report::Page none = DR14().preview()->document().pages.at(0);
    EXPECT_EQ(none.text("Label12"), "Please deposite the following sum of Rs." + QString(34, ' '));
    EXPECT_FALSE(none.texts().contains("The Manager"));
    EXPECT_TRUE(none.texts().contains("Principal"));
    ASSERT_NE(DR11().preview(), nullptr);
    const report::Page nsb = DR11().preview()->document().pages.at(0);
    EXPECT_EQ(nsb.texts().filter(QRegularExpression("^\\w+day, ")).size(), 2);  // the date twice
    ASSERT_NE(DR8().preview(), nullptr);
    const report::Page boc = DR8().preview()->document().pages.at(0);
    EXPECT_EQ(boc.text("Label12"), "Please deposite the following sum of Rs." + QString(34, ' '));
    EXPECT_EQ(boc.text("Label16"),
              "the Cheque Number" + QString(33, ' ') + "to the following Accounts holders." + QString(15, ' '));
    EXPECT_EQ(boc.texts("Text3"), QStringList({"ACC-6-A", "ACC-6-B"}));
    EXPECT_EQ(boc.text("Label24"), "Signature");
}

// A placeholder city refuses the four first banks' letters; only the exact text does.
TEST_F(LettersTest, PlaceholderCityRefuses) {
    teacher(1, {{"Bank", "BOC"}, {"FAmount", 10}});
    frmFull* f = openFull();
    f->txtBOC->setText("City3");
    expectMsgBox("Please Change Branch Cities", forms::vbOKOnly, "Branch City");
    EXPECT_TRUE(choose(f, f->optBOC, DR8()).pages.empty());
    verifyMsgBoxes();
    EXPECT_TRUE(f->Frame5->Visible());
    EXPECT_TRUE(!DR8().preview() || !DR8().preview()->isVisible());

    for (const char* city : {"city3", "City3 "}) {
        f->txtBOC->setText(city);
        const Document doc = choose(f, f->optBOC, DR8());
        ASSERT_EQ(doc.pages.size(), 1u) << city;
        EXPECT_EQ(doc.pages[0].text("Label4"), city);
        EXPECT_EQ(doc.pages[0].texts("Text7"), QStringList({"1"}));
    }
    // the other letters print whatever their box holds; a bank without teachers gets its letter all the same
    f->txtSB->setText("City5");
    const Document seylan = choose(f, f->optSB, DR9());
    ASSERT_EQ(seylan.pages.size(), 1u);
    EXPECT_EQ(seylan.pages[0].text("Label4"), "City5");
    EXPECT_TRUE(seylan.pages[0].texts("Text7").isEmpty());
    EXPECT_EQ(seylan.pages[0].text("Function1"), "0.00");
    EXPECT_EQ(seylan.pages[0].text("Label23"), "0.00");
    EXPECT_TRUE(msgBoxes().size() == 1);
}

// A list of three pages: the letter once, headings and page line on every page, the sum and the
// signature once, after the last line.
TEST_F(LettersTest, LongListPagesOnce) {
    for (int no = 1; no <= 100; ++no) teacher(no, {{"Bank", "BOC"}, {"FAmount", 123456.5}});
    frmFull* f = openFull();
    const Document doc = choose(f, f->optBOC, DR8());
    ASSERT_EQ(doc.pages.size(), 3u);
    QStringList listed;
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        SCOPED_TRACE(i);
        const report::Page& p = doc.pages[i];
        const bool first = i == 0, last = i + 1 == doc.pages.size();
        EXPECT_EQ(p.texts("Label8").size(), first ? 1 : 0);
        EXPECT_EQ(p.texts("Label12").size(), first ? 1 : 0);
        EXPECT_EQ(p.texts("Label20").size(), first ? 1 : 0);
        for (const char* heading : {"Tea.No", "PS.No", "Teacher Name", "Account Number", "Amount"})
            EXPECT_TRUE(p.texts().contains(heading)) << heading;
        EXPECT_EQ(pageLine(p, "Label15", "Label10", "Label17", "Label11"), QStringLiteral("Page %1 of 3").arg(i + 1));
        EXPECT_EQ(p.texts("Function1").size(), last ? 1 : 0);
        EXPECT_EQ(p.texts("Label24").size(), last ? 1 : 0);
        EXPECT_EQ(p.texts("Label26").size(), last ? 1 : 0);
        listed += p.texts("Text7");
        for (const report::Item& it : p.items) {
            EXPECT_LE(it.rect.right(), doc.paper.width()) << it.name.toStdString();
            EXPECT_LE(it.rect.bottom(), doc.paper.height()) << it.name.toStdString();
        }
    }
    ASSERT_EQ(listed.size(), 100);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(listed[i], QString::number(i + 1));
    // six figures, no thousands separators
    EXPECT_EQ(doc.pages[0].texts("Text4").first(), "123456.50");
    EXPECT_EQ(doc.pages[2].text("Function1"), "12345650.00");
}

// The same choice twice shows twice; each print writes its captions again, so nothing of an earlier
// print stays; the sentence total is the payee box as it stands, the list and its sum are read afresh.
TEST_F(LettersTest, RepeatedChoiceWritesItsCaptionsAgain) {
    teacher(1, {{"Bank", "Seylan"}, {"FAmount", 10}});
    frmFull* f = openFull();
    Document doc = choose(f, f->optSB, DR9());
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages[0].text("Label4"), "Matale");
    EXPECT_EQ(doc.pages[0].text("Label22"), QStringLiteral("T.P - ") + Telephone);

    teacher(2, {{"Bank", "Seylan"}, {"FAmount", 20}});  // saved in the main window meanwhile
    f->txtSB->setText("");
    forms::form<frmLogin>()->txtTN->setText("");
    doc = choose(f, f->optSB, DR9());
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages[0].text("Label4"), "");
    EXPECT_EQ(doc.pages[0].text("Label22"), "T.P - ");
    EXPECT_EQ(doc.pages[0].texts("Text7"), QStringList({"1", "2"}));
    EXPECT_EQ(doc.pages[0].text("Function1"), "30.00");
    EXPECT_EQ(doc.pages[0].text("Label23"), "10.00");
    EXPECT_EQ(f->FullRecordset.Source(),
              "SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'Seylan'ORDER BY TeaNo;");
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A letter keeps the portrait it was shown in when a cheque or the all-details schedule sets landscape
// before it is laid out or printed.
TEST_F(LettersTest, PrintsPortraitWhateverComesAfter) {
    teacher(1, {{"Bank", "Commercial"}, {"FAmount", 10}});
    frmFull* f = openFull();
    sys::printer().setOrientation(sys::Printer::Landscape);
    if (DR2().preview()) DR2().preview()->setDocument({});
    click(f->optCB);
    sys::printer().setOrientation(sys::Printer::Landscape);
    QCoreApplication::processEvents();
    ASSERT_TRUE(DR2().preview());
    EXPECT_EQ(DR2().preview()->document().orientation, sys::Printer::Portrait);
    sys::printer().setOrientation(sys::Printer::Landscape);
    ASSERT_EQ(DR2().preview()->print(), sys::PrintResult::Printed);
    EXPECT_EQ(printJobs().last().orientation, sys::Printer::Portrait);
    EXPECT_EQ(printJobs().last().pages, 1);
}

// A query that fails is said; nothing stays chosen, the next choice works, and the same choice works once
// the database is sound again.
TEST_F(LettersTest, FailedQueryIsSaidAndTheNextChoiceWorks) {
    teacher(1, {{"Bank", "Commercial"}, {"FAmount", 10}, {"Gurubank", "Peoples"}, {"Gurusetha", 4}});
    frmFull* f = openFull();
    program->exec("ALTER TABLE SP RENAME COLUMN Guruacc TO GuruAccount");
    expectMsgBoxContaining("\"Gurusetha\" could not be shown");
    EXPECT_TRUE(choose(f, f->optGS, DR5()).pages.empty());
    verifyMsgBoxes();
    EXPECT_EQ(msgBoxes().last().style, forms::vbCritical);

    EXPECT_EQ(choose(f, f->optCB, DR2()).pages.size(), 1u);
    program->exec("ALTER TABLE SP RENAME COLUMN GuruAccount TO Guruacc");
    const Document doc = choose(f, f->optGS, DR5());
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages[0].text("Function1"), "4.00");
    EXPECT_EQ(msgBoxes().size(), 1);
}

// The mouse over the report menu shows the orientation of the report it leads to.
TEST_F(LettersTest, PageHintsFollowTheMouse) {
    frmFull* f = openFull();
    EXPECT_FALSE(f->Image4->Visible());
    EXPECT_FALSE(f->Image5->Visible());
    EXPECT_TRUE(f->Image4->hasPicture());
    EXPECT_TRUE(f->Image5->hasPicture());
    const auto over = [](QWidget* under) {
        const QPointF at(3, 3);
        QMouseEvent move(QEvent::MouseMove, at, under->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(under, &move);
    };
    struct Step {
        QWidget* under;
        bool landscape, portrait;
    };
    const Step steps[] = {
        {f->Option1->inputWidget(), true, false},
        {f->optWF->inputWidget(), false, true},
        {f->Frame2->findChild<QGroupBox*>(), false, false},
        {f->optCB->inputWidget(), false, true},
        {f->Command2->inputWidget(), false, true},  // a button changes nothing
        {f->Option1->inputWidget(), true, false},
        {f->cmbLoanBank3->inputWidget(), true, false},  // nor does a list
        {f->Label107->findChild<QLabel*>(), false, true},
        {f->optSD->inputWidget(), false, true},
        {f->optNon->inputWidget(), false, true},
        {f->Label108->findChild<QLabel*>(), false, true},
    };
    for (const Step& s : steps) {
        ASSERT_NE(s.under, nullptr);
        over(s.under);
        EXPECT_EQ(f->Image4->Visible(), s.landscape) << s.under->objectName().toStdString();
        EXPECT_EQ(f->Image5->Visible(), s.portrait) << s.under->objectName().toStdString();
    }
}

// The Commercial letter as a PDF: the bank, the city and the total on its first page.
TEST_F(LettersTest, CommercialLetterToPdf) {
    teacher(7, {{"Bank", "Commercial"}, {"FAmount", 45678.9}, {"AccNum", "8001234567"}});
    frmFull* f = openFull();
    ASSERT_EQ(choose(f, f->optCB, DR2()).pages.size(), 1u);
    const QString t = exportedPdfText(DR2().preview(), 1);
    for (const char* s : {"Commercial Bank", "Kandy", "45678.90", "8001234567", "Green Hill College", "Teacher List"})
        EXPECT_TRUE(t.contains(s)) << s << "\n" << t.toStdString();
}

// Six-character pay sheet numbers, four-figure teacher numbers, the longest title and three-figure page
// numbers print whole on every list, letter and schedule: each is one word of the PDF, inside its box,
// clear of the words beside it. The first page and the hundredth are checked.
TEST_F(LettersTest, LongNumbersPrintWholeOnEveryList) {
    program->exec("WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 6999) "
                  "INSERT INTO SP (TeaNo, Name, Title, PSNo, Bank, AccNum, FAmount, Welfare, LoanSchIII, LoanSchIV, "
                  "Gurusetha, Dedu1, Dedu2, BS) "
                  "SELECT i, 'Teacher ' || i, 'Miss. ', 'PS1010', 'BOC', '8001234567', 25000.5, 150, 1200, 800, 300, "
                  "2450, 27450.5, 24000 FROM n");
    db::Connection cn;
    cn.Open({program->databasePath()});
    db::Recordset rs;
    rs.setCursorLocation(db::adUseClient);
    rs.Open("SELECT * FROM SP ORDER BY TeaNo", cn, db::adOpenStatic, db::adLockOptimistic);

    std::vector<report::Report*> layouts = allLetters();
    for (report::Report* r : {&DR15(), &DR151(), &DR1(), &DR6(), &DR16(), &DR17()}) layouts.push_back(r);
    static const QRegularExpression teacherNumber("^\\d{4}$");
    QTemporaryDir dir;
    for (report::Report* r : layouts) {
        SCOPED_TRACE(r->name().toStdString());
        r->setDataSource(db::RecordsetRows(rs));
        Document doc = r->paginate(r->name() == "DR6" ? sys::Printer::Landscape : sys::Printer::Portrait);
        ASSERT_GE(doc.pages.size(), 100u);
        doc.pages = {doc.pages[0], doc.pages[99]};
        const QString pdf = dir.filePath(r->name() + ".pdf");
        report::writePdf(doc, pdf);
        const std::vector<PdfWord> words = pdfWords(pdf);

        const auto expectWhole = [&](int page, const report::Item& it) {
            SCOPED_TRACE(it.name.toStdString() + " \"" + it.text.toStdString() + "\"");
            const auto onLine = [&](const PdfWord& w) {
                return w.page == page && w.box.center().y() > it.rect.top() && w.box.center().y() < it.rect.top() + 285;
            };
            const PdfWord* own = nullptr;
            for (const PdfWord& w : words)
                if (onLine(w) && w.text == it.text.trimmed() && w.box.right() > it.rect.left() &&
                    w.box.left() < it.rect.left() + it.rect.width())
                    own = &w;
            ASSERT_TRUE(own) << "one word of its own";
            EXPECT_GE(own->box.left(), it.rect.left() - 2);
            EXPECT_LE(own->box.right(), it.rect.left() + it.rect.width() + 2);
            for (const PdfWord& w : words)
                if (&w != own && onLine(w)) {
                    EXPECT_FALSE(w.box.left() < own->box.right() && w.box.right() > own->box.left()) << "runs into " << w.text.toStdString();
                }
        };
        int paySheets = 0;
        for (const report::Item& it : doc.pages[0].items) {
            if (it.text == "PS1010") ++paySheets;
            if (it.section == report::kDetail &&
                (it.text == "PS1010" || it.text == "Miss. " || teacherNumber.match(it.text).hasMatch()))
                expectWhole(1, it);
        }
        EXPECT_GT(paySheets, 0);
        int footers = 0;
        for (const report::Item& it : doc.pages[1].items)
            if (it.section == report::kPageFooter && it.kind == report::Item::Text && !it.text.contains(' ') &&
                !it.text.isEmpty()) {
                expectWhole(2, it);
                ++footers;
            }
        EXPECT_GE(footers, r->name() == "DR17" ? 2 : 4);
    }
}
