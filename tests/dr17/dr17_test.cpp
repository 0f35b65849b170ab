// The salary particulars sheet DR17 over salary rows of a temporary database.
#include "data/ConnectionStrings.h"
#include "families/DR17.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetRows.h"
#include "platform/report/Paging.h"
#include "platform/report/Render.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Printer.h"
#include "support/PdfText.h"
#include "support/ReportAccess.h"
#include "support/TempProgram.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

const QDate kToday(2009, 12, 31);

// Three teachers, stored out of teacher-number order.
const QVariantMap kTeachers[] = {
    {{"TeaNo", 3}, {"Title", "Rev. "}, {"Name", "Ananda Thero"}, {"PSNo", "1203"}, {"BS", 9800}, {"Total", 9800},
     {"Dedu", 0}, {"Dedu2", 9800}},
    {{"TeaNo", 1}, {"Title", "Mr. "}, {"Name", "Sunil Perera"}, {"PSNo", "1187"}, {"BS", 12500}, {"Incre", 1234.567},
     {"CoLe", 5000}, {"FA", 101}, {"OthAll", 102}, {"SpA", 103}, {"PriAll", 1500}, {"Total", 20439.57},
     {"WNOP", 201}, {"WnopArr", 202}, {"LoanCom", 2500}, {"HouseRent", 204}, {"Stamp", 5}, {"Agra", 206},
     {"EDCS", 207}, {"FestiAd", 208}, {"TenMLoan", 209}, {"PrLoan", 210}, {"OthLoanI", 211}, {"OthLoanII", 212},
     {"Dedu", 4395}, {"Dedu2", 16044.57}},
    {{"TeaNo", 2}, {"Title", "Mrs. "}, {"Name", "Kamala Silva"}, {"PSNo", "1190"}, {"BS", 15000.5}, {"Total", 15000.5},
     {"Dedu", 1000}, {"Dedu2", 14000.5}},
};

class DR17Test : public ::testing::Test {
protected:
    void SetUp() override {
        sys::setFixedNow(QDateTime(kToday, QTime(10, 0)));
        sys::printer().setOrientation(1);
        for (const QVariantMap& t : kTeachers) program.insertSP(t);
        cn.Open(data::backupConnectionString(program.databasePath()));
        rs.setCursorLocation(db::adUseClient);
        rs.Open("SELECT * FROM SP ORDER BY TeaNo", cn, db::adOpenStatic, db::adLockOptimistic);
        DR17().setDataSource(db::RecordsetRows(rs));
    }
    void TearDown() override {
        rs.Close();
        cn.Close();
        sys::setFixedNow(QDateTime());
    }
    static void set(const char* section, const char* control, const QString& text) {
        DR17().control({section, control}).setCaption(text);
    }

    TempProgram program;
    db::Connection cn;
    db::Recordset rs;
    QTemporaryDir tmp;
};

}  // namespace

TEST_F(DR17Test, OneTeacherPerPageWithHeaderAndFooterOnEach) {
    EXPECT_EQ(&DR17(), &report::instance("DR17")) << "one report object for the program";
    const Document doc = DR17().paginate();
    EXPECT_EQ(doc.title, "DataReport1");
    EXPECT_EQ(doc.orientation, 1);
    ASSERT_EQ(doc.pages.size(), 3u);
    const char* names[] = {"Sunil Perera", "Kamala Silva", "Ananda Thero"};
    const char* titles[] = {"Mr. ", "Mrs. ", "Rev. "};
    const char* sheets[] = {"1187", "1190", "1203"};
    const int headerTop = 1000, detailTop = headerTop + 1695, footerTop = kA4Height - 1000 - 465;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const Page& p = doc.pages[i];
        EXPECT_EQ(p.texts("Text20"), QStringList{names[i]}) << "one teacher on the page";
        EXPECT_EQ(p.text("Text21"), titles[i]);
        EXPECT_EQ(p.text("Label3"), "Teacher  Name");
        EXPECT_EQ(p.text("Label53"), "Salary Particulars");
        // the pay sheet number on its line and in the gap of the service statement
        EXPECT_EQ(p.text("Text19"), sheets[i]);
        EXPECT_EQ(p.text("Text27"), sheets[i]);
        EXPECT_TRUE(p.text("Label46").endsWith("Pay sheet No. is           and"));
        EXPECT_EQ(p.text("Label58"), "Principal Signature");
        EXPECT_TRUE(p.find("Line13")->dotted);
        // page header at the top margin, the sheet below it, the footer above the bottom margin
        ASSERT_TRUE(p.find("Label48"));
        EXPECT_EQ(p.find("Label48")->rect, QRect(1440 + 1440, headerTop, 7632, 288));
        EXPECT_EQ(p.find("Text20")->rect.top(), detailTop + 1008);
        EXPECT_EQ(p.find("Line14")->rect.top(), footerTop);
        EXPECT_EQ(p.text("Label56"), "Teacher  Number");
        EXPECT_EQ(p.text("Label55"), QString::number(i + 1));
        EXPECT_EQ(p.text("Label54"), fillPlaceholders("%d", 1, 1, kToday));
        EXPECT_EQ(p.find("Label56")->font, (Font{"Arial", 8.25, false, true}));
    }
    EXPECT_EQ(doc.pages[0].text("Label54"), "12/31/2009");
}

TEST_F(DR17Test, AmountsStandBesideTheirCaptionsAsMoney) {
    struct Case {
        const char *caption, *captionControl, *amountControl, *shown;
    } cases[] = {
        {"Basic Salary", "Label4", "Text1", "12,500.00"},
        {"Arrears", "Label5", "Text2", "1,234.57"},
        {"Cost of leaving ", "Label6", "Text3", "5,000.00"},
        {"Other Allowance", "Label7", "Text4", "101.00"},
        {"Other Allowance", "Label8", "Text5", "102.00"},
        {"Other Allowance", "Label9", "Text6", "103.00"},
        {"Princi; Allowance", "Label60", "Text28", "1,500.00"},
        {"Gross Pay", "Label10", "Text7", "20,439.57"},
        {"WOP", "Label11", "Text8", "201.00"},
        {"WOP Arrears", "Label19", "Text9", "202.00"},
        {"Computer Loan", "Label20", "Text10", "2,500.00"},
        {"House Rent", "Label21", "Text11", "204.00"},
        {"Stamp", "Label22", "Text12", "5.00"},
        {"Agrahara", "Label23", "Text13", "206.00"},
        {"EDCS", "Label24", "Text14", "207.00"},
        {"Festival Advance", "Label32", "Text15", "208.00"},
        {"Ten Month Loan", "Label35", "Text16", "209.00"},
        {"Property Loan", "Label36", "Text17", "210.00"},
        {"Other Loan I", "Label37", "Text22", "211.00"},
        {"Other Loan II", "Label44", "Text23", "212.00"},
        {"Total Deduction", "Label33", "Text24", "4,395.00"},
        {"Net Pay", "Label34", "Text25", "16,044.57"},
    };
    const Document doc = DR17().paginate();
    const Page& p = doc.pages.at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amountControl);
        const Item* caption = p.find(c.captionControl);
        const Item* amount = p.find(c.amountControl);
        ASSERT_TRUE(caption && amount);
        EXPECT_EQ(caption->text, c.caption);
        EXPECT_EQ(amount->text, c.shown);
        EXPECT_EQ(amount->align, Align::Right);
        EXPECT_EQ(amount->font, (Font{"Arial", 9.75, true}));
        EXPECT_EQ(caption->rect.top(), amount->rect.top()) << "on the caption's line";
        EXPECT_LT(caption->rect.right(), amount->rect.left()) << "to the right of the caption";
        // the "Rs." of the line stands between them
        const auto rs = std::find_if(p.items.begin(), p.items.end(), [&](const Item& i) {
            return i.text == "Rs." && i.rect.top() == caption->rect.top() && i.rect.left() > caption->rect.left() &&
                   i.rect.left() < amount->rect.left();
        });
        EXPECT_NE(rs, p.items.end());
    }
    // amounts left at 0 print 0.00
    EXPECT_EQ(doc.pages.at(2).text("Text2"), "0.00");
    EXPECT_EQ(doc.pages.at(2).text("Text25"), "9,800.00");
}

TEST_F(DR17Test, RunTimeTextsPrintOnEverySheetAndStay) {
    // on a report's first use the run-time controls print nothing
    {
        const auto made = TestAccess::make(layoutDR17());
        Report& fresh = *made;
        fresh.setDataSource(db::RecordsetRows(rs));
        const Document doc = fresh.paginate();
        for (const char* c : {"Label48", "Label49", "Label50", "Label51", "Label52", "Label57", "Label62"})
            EXPECT_EQ(doc.pages[0].text(c), "") << c;
        EXPECT_FALSE(doc.pages[0].find("Image1"));
    }

    const QString logo = tmp.filePath("logo.png");
    QImage img(96, 96, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    ASSERT_TRUE(img.save(logo));

    const struct {
        const char *section, *control, *text;
    } blankPaper[] = {
        {"Section2", "Label48", "Green Hill College"},
        {"Section2", "Label49", "No. 12, Temple Road, Kandy"},
        {"Section2", "Label50", "Tel: No :   081-2223344"},
        {"Section2", "Label51", "Fax No :   081-2223345"},
        {"Section2", "Label52", "Email :   office@greenhill.lk"},
        {"Section1", "Label62", "2009 December"},
        {"Section3", "Label57", "Green Hill College"},
    };
    DR17().control({"Section2", "Image1"}).setPicture(logo);
    for (const auto& c : blankPaper) set(c.section, c.control, c.text);

    auto expectOnEveryPage = [&](const QString& footer) {
        const Document doc = DR17().paginate();
        ASSERT_EQ(doc.pages.size(), 3u);
        for (const Page& p : doc.pages) {
            for (const auto& c : blankPaper)
                EXPECT_EQ(p.text(c.control), QString::fromUtf8(c.control) == "Label57" ? footer : QString::fromUtf8(c.text))
                    << c.control;
            const Item* pic = p.find("Image1");
            ASSERT_TRUE(pic);
            EXPECT_EQ(pic->kind, Item::Picture);
            EXPECT_EQ(pic->rect, QRect(1440, 1000, 1290, 1440));
        }
    };
    expectOnEveryPage("Green Hill College");

    // a later print that writes only the footer: the rest keeps the earlier texts
    DR17().setDataSource(db::RecordsetRows(rs));
    set("Section3", "Label57", "Green Hill Central College");
    expectOnEveryPage("Green Hill Central College");

    // no logo path, no logo
    DR17().control({"Section2", "Image1"}).setPicture(QString());
    EXPECT_FALSE(DR17().paginate().pages[0].find("Image1"));

    // names that the layout lacks fail
    for (auto bad : {std::pair{"Section6", "Label48"}, {"Section2", "Label62"}, {"Section4", "Label1"}}) {
        try {
            set(bad.first, bad.second, "x");
            ADD_FAILURE() << bad.first << "." << bad.second;
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith("which the layout does not list as written")) << e.what();
        }
    }
}

// What prints side by side must not run together: the longest title before the name, and the pay
// sheet number inside the blanks of the service statement.
TEST_F(DR17Test, TitleAndPaySheetNumberFitTheirPlaces) {
    program.insertSP({{"TeaNo", 4}, {"Title", "Miss. "}, {"Name", "Nirmala Fernando"}, {"PSNo", "1211"}});
    rs.Requery();
    DR17().setDataSource(db::RecordsetRows(rs));
    const Page p = DR17().paginate().pages.at(3);
    auto width = [](const Item* i, const QString& s) { return QFontMetricsF(qtFont(i->font)).horizontalAdvance(s); };

    const Item* title = p.find("Text21");
    const Item* name = p.find("Text20");
    ASSERT_EQ(title->text, "Miss. ");
    EXPECT_LE(width(title, "Miss."), title->rect.width());
    EXPECT_LE(title->rect.left() + title->rect.width(), name->rect.left());

    const Item* statement = p.find("Label46");
    const Item* number = p.find("Text27");
    const QString head = statement->text.left(statement->text.indexOf("No. is") + 6);
    const double gapFrom = statement->rect.left() + width(statement, head);
    const double gapTo = statement->rect.left() + width(statement, head + QString(11, ' '));
    const double mid = number->rect.left() + number->rect.width() / 2.0, half = width(number, number->text) / 2;
    EXPECT_GT(mid - half, gapFrom) << "clear of \"is\"";
    EXPECT_LT(mid + half, gapTo) << "clear of \"and\"";
}

TEST_F(DR17Test, PdfHoldsNameAndNetPay) {
    set("Section2", "Label48", "Green Hill College");
    const QString path = tmp.filePath("particulars.pdf");
    DR17().exportPdf(path);
    const QString text = pdfText(path);
    for (const char* s : {"Green Hill College", "Salary Particulars", "Sunil Perera", "Kamala Silva", "Ananda Thero",
                          "16,044.57", "14,000.50", "Principal Signature"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << " in:\n" << text.toStdString();
    EXPECT_EQ(text.count(QChar('\f')), 3) << "three pages";
}
