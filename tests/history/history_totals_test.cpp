// The column totals of a backup file: read from the held backup, read-only, the stored Total kept.
#include "history/HeldBackup.h"
#include "data/ConnectionStrings.h"
#include "history/frmFull22.h"
#include "platform/db/Connection.h"
#include "records/MainFixture.h"
#include "summaries/ColumnTotalsCases.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

const QString kSchool = QStringLiteral("Green Hill College");

class HistoryTotalsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        program->exec(QStringLiteral("UPDATE Bank SET sn = '%1'").arg(kSchool));
    }

    // The current database copied whole to <name>.mdb beside it, as a backup is made.
    QString backup(const QString& name) const {
        const QString file = program->folder() + "/" + name + ".mdb";
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(program->databasePath(), file));
        return file;
    }
    // The main window open (as the viewer runs beside it), the file held, then the totals window.
    frmFull22* openTotals(const QString& file) {
        open();
        history::setHeldBackupPath(file);
        frmFull22* t = forms::form<frmFull22>();
        t->Show();
        return t;
    }
    static QString text(frmFull22* t, const char* box) {
        return t->control<forms::TextBox>(QString::fromLatin1(box))->Text();
    }
    static QByteArray digest(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
    }
};

}  // namespace

// Two teachers in the backup; the current database changes afterwards and is not what is summed.
TEST_F(HistoryTotalsTest, SumsComeFromTheBackupRoundedHalfToEven) {
    const ColumnSumCase cases[] = {
        {"BS", "txtBS", 1000, 2000.5, "3000.50"},
        {"Incre", "txtIncre", 0.0625, 0.0625, "0.12"},
        {"CoLe", "txtCoLE", 0.135, 0, "0.14"},
        {"Total", "txtTotal", 77, 1, "78.00"},  // the stored sum, not the earnings boxes re-added
        {"Stamp", "txtStamp", -300, 50, "-250.00"},
        {"FAmount", "txtFAmount", 1234567890, 0.5, "1234567890.50"},
        {"Dedu1", "txtDedu1", 700, 50, "750.00"},
        {"Dedu2", "txtDedu2", 99.995, 0, "100.00"},
        {"LoanSchIV", "txtLoanSchoolIV", 0.1, 0.2, "0.30"},
    };
    const auto [a, b] = twoTeachers(cases);
    teacher(1, a);
    teacher(2, b);
    program->exec("UPDATE Bank SET sn = 'Old School'");
    const QString file = backup("2009-December");
    program->exec("UPDATE SP SET BS = 5, CoLe = 5, Total = 5, Dedu1 = 5, FAmount = 5");
    program->exec(QStringLiteral("UPDATE Bank SET sn = '%1'").arg(kSchool));
    teacher(3, {{"BS", 40000}, {"Stamp", 9}});

    frmFull22* t = openTotals(file);
    ASSERT_TRUE(t->isLoaded());
    ASSERT_TRUE(t->Visible());
    for (const auto& c : cases) EXPECT_EQ(text(t, c.box), c.shown) << c.column;
    EXPECT_EQ(text(t, "txtFA"), "0.00");
    EXPECT_EQ(t->Label2->Caption(), "750.00");
    EXPECT_EQ(t->Label51->Caption(), kSchool) << "the main window's banner, not the backup's school";
    EXPECT_EQ(t->Label90->Caption(), "Tarvo - Backup Display");
    EXPECT_EQ(t->Caption(), "Salary Database");
    EXPECT_EQ(t->Command1->Caption(), "Exit");
    EXPECT_TRUE(t->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t->FullConnection.Mode(), db::adModeRead);
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// 29 boxes are locked; the five open ones take typing, which changes only what they show.
TEST_F(HistoryTotalsTest, FiveBoxesStayOpenToTyping) {
    teacher(1, {{"BS", 100}, {"WFTot", 20}});
    frmFull22* t = openTotals(backup("2010-May"));
    int open = 0;
    for (const char* b : summaries::ColumnTotals::boxes()) {
        EXPECT_EQ(t->control<forms::TextBox>(QString::fromLatin1(b))->Locked(), !isOpenTotalBox(QLatin1String(b))) << b;
        open += isOpenTotalBox(QLatin1String(b));
    }
    EXPECT_EQ(open, 5);
    type(t->txtWFTot, "5");
    EXPECT_NE(t->txtWFTot->Text(), "20.00");
    EXPECT_TRUE(t->txtWFTot->Text().contains("5"));
    type(t->txtBS, "5");
    EXPECT_EQ(t->txtBS->Text(), "100.00");
}

// A backup month without teachers: every box, the earnings total too, and Label2 show 0.00.
TEST_F(HistoryTotalsTest, EmptyBackupShowsZeroEverywhere) {
    const QString file = backup("2010-January");
    teacher(1, {{"BS", 100}});
    frmFull22* t = openTotals(file);
    ASSERT_TRUE(t->isLoaded());
    for (const char* b : summaries::ColumnTotals::boxes()) EXPECT_EQ(text(t, b), "0.00") << b;
    EXPECT_EQ(t->Label2->Caption(), "0.00");
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A backup that cannot be read is said so, and no window is left half loaded.
TEST_F(HistoryTotalsTest, BackupThatCannotBeOpenedGivesAMessage) {
    const QString notDb = program->folder() + "/notes.mdb";
    {
        QFile f(notDb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("These are not salaries.\n");
    }
    const QString noSP = backup("2011-March");
    {
        db::Connection cn;
        cn.Open(data::backupConnectionString(noSP));
        cn.Execute("DROP TABLE SP");
        cn.Close();
    }
    const struct {
        const char* name;
        QString file;
        const char* why;
    } cases[] = {
        {"no backup held", QString(), "No backup file is open."},
        {"missing file", program->folder() + "/gone.mdb", "Could not find file"},
        {"not a database", notDb, "Unrecognized database format"},
        {"no table SP", noSP, "SP"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        history::setHeldBackupPath(c.file);
        expectMsgBoxContaining("The salary totals could not be read.");
        forms::form<frmFull22>();
        verifyMsgBoxes();
        ASSERT_FALSE(msgBoxes().isEmpty());
        EXPECT_TRUE(msgBoxes().last().text.contains(QLatin1String(c.why))) << msgBoxes().last().text.toStdString();
        EXPECT_FALSE(forms::isLoaded<frmFull22>());
    }
    EXPECT_TRUE(QFileInfo(notDb).size() > 0);
    EXPECT_FALSE(QFile::exists(program->folder() + "/gone.mdb")) << "a missing backup is never made";
}

// Opening, showing again and "Exit" write nothing to the backup; only a load after "Exit" reads afresh.
TEST_F(HistoryTotalsTest, BackupUnchangedAndTotalsReadOnlyAtLoad) {
    teacher(1, {{"BS", 100}});
    const QString first = backup("2012-April");
    program->exec("UPDATE SP SET BS = 250");
    const QString second = backup("2012-May");
    const QByteArray before = digest(first);
    const QStringList filesBefore = QDir(program->folder()).entryList(QDir::Files);

    frmFull22* t = openTotals(first);
    EXPECT_EQ(t->txtBS->Text(), "100.00");
    history::setHeldBackupPath(second);
    forms::form<frmFull22>()->Show();
    EXPECT_EQ(t->txtBS->Text(), "100.00") << "showing it again does not read again";
    click(t->Command1);
    EXPECT_FALSE(forms::isLoaded<frmFull22>());
    EXPECT_EQ(t->FullRecordset.State(), db::adStateClosed);
    EXPECT_EQ(forms::form<frmFull22>()->txtBS->Text(), "250.00");
    click(forms::form<frmFull22>()->Command1);

    EXPECT_EQ(digest(first), before);
    EXPECT_EQ(QDir(program->folder()).entryList(QDir::Files), filesBefore) << "no journal left beside it";
}
