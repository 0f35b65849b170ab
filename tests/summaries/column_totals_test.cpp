// The column totals of "Full Details", and the same totals code over a second database file.
#include "summaries/ColumnTotalsCases.h"
#include "summaries/FullDetailsFixture.h"

#include "data/ConnectionStrings.h"
#include "families/MoneyPass.h"
#include "platform/db/Connection.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <cstdlib>

namespace {

// How many pixels wide the ink of an image is: from its first to its last column holding a pixel
// far from the background.
int inkWidth(const QImage& img, const QColor& back) {
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (std::abs(qGray(img.pixel(x, y)) - qGray(back.rgb())) > 64) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

class FullDetailsTotalsTest : public FullDetailsTest {
protected:
    void SetUp() override {
        FullDetailsTest::SetUp();
        setCities();
    }
};

}  // namespace

// Two teachers; each case sums one column over both.
TEST_F(FullDetailsTotalsTest, SumsAreRoundedHalfToEvenWithTwoDecimals) {
    const ColumnSumCase cases[] = {
        {"BS", "txtBS", 12, 0.125, "12.12"},
        {"CoLe", "txtCoLE", 12, 0.375, "12.38"},
        {"Stamp", "txtStamp", -300, 50, "-250.00"},
        {"FA", "txtFA", 1234567890, 0.5, "1234567890.50"},
        {"OthLoanI", "txtOthLoanI", 10, 2.5, "12.50"},
        {"LoanSchIV", "txtLoanSchoolIV", 0.1, 0.2, "0.30"},
        {"Dedu1", "txtDedu1", 700, 50, "750.00"},
        {"Dedu2", "txtDedu2", 1000.005, 0, "1000.00"},
        {"FAmount", "txtFAmount", 99.995, 0, "100.00"},
    };
    const auto [a, b] = twoTeachers(cases);
    teacher(1, a);
    teacher(2, b);
    frmFull* f = openFull();
    ASSERT_TRUE(f->Visible());
    for (const auto& c : cases) EXPECT_EQ(text(f, c.box), c.shown) << c.column;
    EXPECT_EQ(f->Label2->Caption(), "750.00");
    EXPECT_EQ(f->Caption(), "Salary Database");
    EXPECT_EQ(f->FullRecordset.Source(),
              QString("SELECT Sum(SP.BS) AS SumOfBS, Sum(SP.CoLe) AS SumOfCoLe, Sum(SP.FA) AS SumOfFA, Sum(SP.Incre) AS "
                      "SumOfIncre, Sum(SP.SpA) AS SumOfSpA, Sum(SP.Total) AS SumOfTotal, Sum(SP.WNOP) AS SumOfWNOP, "
                      "Sum(SP.Stamp) AS SumOfStamp, Sum(SP.Agra) AS SumOfAgra, Sum(SP.EDCS)  AS SumOfEDCS, "
                      "Sum(SP.PrLoan) AS SumOfPrLoan, Sum(SP.LoanCom) AS SumOfLoanCom, Sum(SP.LoanSchI) AS "
                      "SumOfLoanSchI, Sum(SP.LoanSchII) AS SumOfLoanSchII, Sum(SP.FestiAd) AS SumOfFestiAd, "
                      "Sum(SP.Welfare) AS SumOfWelfare, Sum(SP.OthLoanII) AS SumOfOthLoanII, Sum(SP.WelfareLoan) AS "
                      "SumOfWelfareLoan, Sum(SP.Gurusetha) AS SumOfGurusetha, Sum(SP.TenMLoan)  AS SumOfTenMLoan, "
                      "Sum(SP.TotalDedu) AS SumOfTotalDedu, Sum(SP.FAmount) AS SumOfFAmount, Sum(SP.Dedu) AS "
                      "SumOfDedu, Sum(SP.Dedu1) AS SumOfDedu1, Sum(SP.PriAll) AS SumOfPriAll, Sum(SP.OthAll) AS "
                      "SumOfOthAll, Sum(SP.WnopArr) AS SumOfWnopArr, Sum(SP.HouseRent)  AS SumOfHouseRent, "
                      "Sum(SP.Dedu2) AS SumOfDedu2, Sum(SP.OthLoanI) AS SumOfOthLoanI, Sum(SP.LoanSchIII) AS "
                      "SumOfLoanSchIII, Sum(SP.WFTot) AS SumOfWFTot, Sum(SP.LoanSchIv) AS SumOfLoanSchIv , "
                      "Sum(SP.BLTot) AS SumOfBLTot FROM SP; "));
}

// The earnings total is the seven boxes as shown, not the stored Total; the other totals are stored sums.
TEST_F(FullDetailsTotalsTest, EarningsTotalIsTheSumOfTheEarningsBoxes) {
    teacher(1, {{"BS", 1000}, {"Incre", 200.25}, {"CoLe", 30}, {"Total", 9999}, {"Dedu2", 5000}, {"FAmount", 4000}});
    teacher(2, {{"FA", 4}, {"OthAll", 0.25}, {"SpA", 0.004}, {"PriAll", 0}, {"Total", 1}});
    frmFull* f = openFull();
    EXPECT_EQ(text(f, "txtTotal"), "1234.5");
    EXPECT_EQ(text(f, "txtSpA"), "0.00");
    EXPECT_EQ(text(f, "txtDedu2"), "5000.00");
    EXPECT_EQ(text(f, "txtFAmount"), "4000.00");
}

// No teacher: every box 0.00 but the earnings total, which shows 0; the payee totals read 0.00.
TEST_F(FullDetailsTotalsTest, EmptyTable) {
    frmFull* f = openFull();
    for (const char* b : summaries::ColumnTotals::boxes())
        EXPECT_EQ(text(f, b), QLatin1String(b) == QLatin1String("txtTotal") ? "0" : "0.00") << b;
    EXPECT_EQ(f->Label2->Caption(), "0.00");
    EXPECT_EQ(f->Text6->Text(), "0.00");
    EXPECT_EQ(f->Text16->Text(), "0.00");
    EXPECT_EQ(f->Text19->Text(), ".00");
}

// 29 boxes are locked, five stay open; the window opens with its panels and page hints hidden, no report
// chosen, and the school name of the main window in the banner.
TEST_F(FullDetailsTotalsTest, LocksBannersAndPanelsAfterLoad) {
    teacher(1, {{"BS", 100}});
    frmFull* f = openFull();
    ASSERT_EQ(summaries::ColumnTotals::boxes().size(), 34u);
    for (const char* b : summaries::ColumnTotals::boxes())
        EXPECT_EQ(box(f, b)->Locked(), !isOpenTotalBox(QLatin1String(b))) << b;
    type(f->txtWFTot, "5");
    EXPECT_TRUE(f->txtWFTot->Text().contains("5")) << "open to typing";
    type(f->txtBS, "5");
    EXPECT_EQ(f->txtBS->Text(), "100.00");

    EXPECT_EQ(f->Label51->Caption(), kSchool);
    EXPECT_EQ(f->Label51->Caption(), forms::form<frmMain>()->Label78->Caption());
    EXPECT_EQ(f->Label1->Caption(), "Tarvo");
    for (forms::Control* panel : std::initializer_list<forms::Control*>{f->Frame8, f->Frame5, f->Frame3, f->Frame6,
                                                                         f->Image4, f->Image5})
        EXPECT_FALSE(panel->Visible()) << panel->Name().toStdString();
    for (forms::Control* shown : std::initializer_list<forms::Control*>{f->Frame4, f->Frame1, f->Frame9, f->Frame10,
                                                                         f->Frame11, f->Frame2})
        EXPECT_TRUE(shown->isVisible()) << shown->Name().toStdString();
    EXPECT_TRUE(f->Option3->Value());
    EXPECT_FALSE(f->Option3->Visible());
    EXPECT_TRUE(f->cmd_apply->isEnabled());
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A database that cannot be read leaves no window; "Exit" with the totals' record set closed says nothing.
TEST_F(FullDetailsTotalsTest, UnreadableDatabaseAndExitWithoutRecordSet) {
    frmMain* w = open();
    w->Show();
    program->exec("ALTER TABLE SP RENAME TO SP_gone");
    expectMsgBoxContaining("The salary totals could not be read.");
    click(w->cmdFuDetail);
    verifyMsgBoxes();
    EXPECT_FALSE(forms::isLoaded<frmFull>());

    program->exec("ALTER TABLE SP_gone RENAME TO SP");
    click(w->cmdFuDetail);
    frmFull* f = forms::form<frmFull>();
    ASSERT_TRUE(f->Visible());
    f->FullRecordset.Close();
    click(f->Command1);
    EXPECT_FALSE(forms::isLoaded<frmFull>());
    EXPECT_EQ(msgBoxes().size(), 1);
}

// ---- The same totals over another database file, through a setup of its own ----

namespace {

QString gBackup;

class frmTotalsOfFile : public summaries::ColumnTotals {
    FORM(frmTotalsOfFile)
public:
    EVENT(Form_Load)() { LoadTotalsWindow(); }

protected:
    const summaries::ColumnTotalsSetup& setup() const override {
        static const summaries::ColumnTotalsSetup s{[](db::Connection& con) {
                                                        con.setMode(db::adModeRead);
                                                        con.Open(data::backupConnectionString(gBackup));
                                                    },
                                                    &summaries::columnTotalsPass, false,
                                                    [] { return forms::form<frmMain>()->Label78->Caption(); }};
        return s;
    }
};

const forms::Design& frmTotalsOfFile::design() const {
    static const forms::Design d = [] {
        auto c = summaries::columnTotalsControls();
        c.push_back(forms::Ctl{forms::K::CommandButton, "Command1", "Exit", 240, 9600, 975, 375});
        return forms::Design{"Form1", 14070, 10215, forms::WindowProps().borderless(), c};
    }();
    return d;
}

}  // namespace

TEST_F(FullDetailsTotalsTest, SecondDatabaseThroughItsOwnSetup) {
    teacher(1, {{"BS", 111}});
    open();
    gBackup = program->folder() + "/2009-December.mdb";
    ASSERT_TRUE(TempProgram::createDatabase(gBackup));
    {
        db::Connection cn;
        cn.Open(data::backupConnectionString(gBackup));
        cn.Execute("INSERT INTO SP (TeaNo, BS, Incre, Total, Dedu1) VALUES (7, 1000, 0.125, 77, 750)");
        cn.Execute("INSERT INTO SP (TeaNo, BS, Incre, Total, Dedu1) VALUES (8, 2000.5, 0, 1, NULL)");
        cn.Close();
    }
    frmTotalsOfFile* t = forms::form<frmTotalsOfFile>();
    ASSERT_TRUE(t->isLoaded());
    EXPECT_EQ(t->txtBS->Text(), "3000.50");
    EXPECT_EQ(t->txtIncre->Text(), "0.12");
    EXPECT_EQ(t->txtTotal->Text(), "78.00") << "the stored sum is kept";
    EXPECT_EQ(t->txtCoLE->Text(), "0.00") << "a column Null in every row";
    EXPECT_EQ(t->Label2->Caption(), "750.00");
    EXPECT_EQ(t->Label51->Caption(), kSchool);
    EXPECT_EQ(t->FullConnection.Mode(), db::adModeRead);
    EXPECT_TRUE(t->txtBS->Locked());
    EXPECT_FALSE(t->txtBLoan->Locked());
    // the current month's totals are untouched by it
    click(forms::form<frmMain>()->cmdFuDetail);
    EXPECT_EQ(forms::form<frmFull>()->txtBS->Text(), "111.00");

    click(t->Command1);
    EXPECT_FALSE(forms::isLoaded<frmTotalsOfFile>());
    EXPECT_EQ(t->FullRecordset.State(), db::adStateClosed);

    gBackup = program->folder() + "/missing.mdb";
    expectMsgBoxContaining("The salary totals could not be read.");
    forms::form<frmTotalsOfFile>();
    verifyMsgBoxes();
    EXPECT_FALSE(forms::isLoaded<frmTotalsOfFile>());
}

// A total too wide for its box shows whole, narrowed: the box holds all the ink the whole text has in
// the font it is drawn with (a label: the deductions of 20,968,372.27 under "Bank Loan"; a text box).
TEST_F(FullDetailsTotalsTest, TotalTooWideForItsBoxShowsWhole) {
    teacher(1, {{"Dedu1", 20968372.27}, {"FAmount", 2096837227.05}});
    frmFull* f = openFull();
    const struct {
        forms::Control* box;
        QString shown;
    } cases[] = {{f->Label2, "20968372.27"}, {f->txtFAmount, "2096837227.05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->Name().toStdString());
        QWidget* inner = c.box->findChild<QLabel*>();
        if (!inner) inner = c.box->findChild<QLineEdit*>();
        ASSERT_TRUE(inner);
        EXPECT_EQ(qobject_cast<QLabel*>(inner) ? f->Label2->Caption() : f->txtFAmount->Text(), c.shown);
        // what the box shows inside its frame, against the whole text drawn alone in the same font and colours
        const int frame = qobject_cast<QLineEdit*>(inner) ? inner->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QImage shown = inner->grab(inner->rect().adjusted(frame, frame, -frame, -frame)).toImage();
        const QColor back = shown.pixelColor(0, 0);
        QImage whole(shown.width() * 3, shown.height(), QImage::Format_RGB32);
        whole.fill(back);
        QPainter p(&whole);
        p.setFont(inner->font());
        p.setPen(inner->palette().color(inner->foregroundRole()));
        p.drawText(whole.rect(), Qt::AlignCenter, c.shown);
        p.end();
        EXPECT_NEAR(inkWidth(shown, back), inkWidth(whole, back), 1);
    }
}
