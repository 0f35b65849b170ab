// The history viewer over backup files: the load, the moves, what it shows, the files it refuses, a
// second choice, and that a backup file never changes.
#include "HistoryFixture.h"

#include "data/SalaryRecord.h"
#include "families/MoneyPass.h"
#include "history/HeldBackup.h"
#include "history/frmBackup.h"
#include "history/frmFull22.h"
#include "history/frmView2.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <sqlite3.h>
#include <sqlite3.h>

using namespace forms;

namespace {

class HistoryViewerTest : public HistoryFixture {
protected:
    // Teachers 12, 5 and 7 (stored out of order) in 2009-December.mdb; teacher 5 has odd amounts and a
    // bank the viewer's list lacks; its school name is an old one. The current database then moves on:
    // another month, no teachers.
    QString december() {
        teacher(12, {{"BS", 3000}});
        teacher(5, {{"BS", 1000.125}, {"CoLe", 12.5}, {"Welfare", 0.375}, {"LoanSchIII", 40}, {"Bank", "DFCC"},
                    {"Title", "Rev. "}, {"AccNum", "A-5"}, {"PSNo", "P5"}});
        teacher(7, {{"BS", 2000}, {"LoanBank", "Other"}});
        const QString path = backup("2009-December.mdb");
        execIn(path, {"update Bank set sn = 'Old School'"});
        program->exec("delete from SP");
        program->exec("update Bank set Year1 = '2012', Month1 = 'June'");
        return path;
    }
    // Opens the combo's drop-down and clicks entry i, as the user's mouse does.
    static void mousePick(forms::ComboBox* combo, int i) {
        auto* list = combo->findChild<QComboBox*>();
        ASSERT_TRUE(list);
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(i, 0)).center());
        QCoreApplication::processEvents();
    }
    // How many of this program's open files are path (the backup stays held while any is).
    static int openHandles(const QString& path) {
        int n = 0;
        const QString target = QFileInfo(path).canonicalFilePath();
        for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System))
            if (fd.symLinkTarget() == target) ++n;
        return n;
    }
    static void expectTwoDecimals(frmMain11* w) {
        static const QRegularExpression twoDecimals("^-?\\d+\\.\\d\\d$");
        int amounts = 0;
        for (const data::SalaryField& f : data::SalaryFields) {
            if (!f.amount()) continue;
            ++amounts;
            EXPECT_TRUE(twoDecimals.match(text(w, f.box)).hasMatch()) << f.box << " " << text(w, f.box).toStdString();
        }
        EXPECT_EQ(amounts, 34);
        EXPECT_EQ(w->Label89->Caption(), w->txtDedu1->Text());
    }
};

}  // namespace

TEST_F(HistoryViewerTest, OpensOnTheFirstTeacherAndStepsThrough) {
    const QString path = december();
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(isLoaded<frmFile>());
    EXPECT_EQ(w->Caption(), "Salary Database");
    EXPECT_EQ(w->Label90->Caption(), "Tarvo - Backup Display");
    EXPECT_EQ(w->Label78->Caption(), "School Name Here");  // the current database's
    EXPECT_EQ(w->lblYear->Caption() + " " + w->lblMonth->Caption(), "2009 December");
    EXPECT_EQ(w->Label49->Caption(), "3");
    EXPECT_EQ(w->Label91->Caption(), "Records");
    EXPECT_EQ(w->Label101->Caption(), path);
    EXPECT_FALSE(w->Label101->Visible());
    EXPECT_EQ(history::heldBackupPath(), path);

    // The first teacher, as stored.
    EXPECT_EQ(w->txtTeaNo->Text(), "5");
    EXPECT_EQ(w->cmbBank->Text(), "DFCC");
    EXPECT_EQ(w->cmbTitle->Text(), "Rev. ");
    EXPECT_EQ(w->txtAccNum->Text(), "A-5");
    EXPECT_EQ(w->txtPSNo->Text(), "P5");
    EXPECT_EQ(w->txtBS->Text(), "1000.12");
    EXPECT_EQ(w->txtCoLE->Text(), "12.50");
    EXPECT_EQ(w->txtWelfare->Text(), "0.38");
    EXPECT_EQ(w->txtTotal->Text(), "1012.62");
    EXPECT_EQ(w->txtDedu2->Text(), "1012.62");
    EXPECT_EQ(w->txtTotalDedu->Text(), "40.38");
    EXPECT_EQ(w->txtFAmount->Text(), "972.24");
    expectTwoDecimals(w);

    // The viewer's shorter lists; the panels are never shown.
    EXPECT_EQ(w->cmbBank->ListCount(), 11);
    EXPECT_EQ(w->cmbLoanBank->ListCount(), 13);
    EXPECT_EQ(w->cmbLoanBank1->ListCount(), 13);
    EXPECT_EQ(w->cmbGuruBank->ListCount(), 2);
    EXPECT_EQ(w->cmbTitle->ListCount(), 4);
    for (forms::Frame* f : {w->Frame2, w->Frame3, w->Frame8, w->Frame5}) EXPECT_FALSE(f->Visible()) << f->Name().toStdString();
    for (forms::Control* c : {w->Frame6, w->Frame4, w->Frame12, w->Frame1, w->Frame9, w->Frame10, w->Frame11})
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();

    // A sizable tool window with the close box only.
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    click(w->cmdLast);
    EXPECT_EQ(w->txtTeaNo->Text(), "12");
    EXPECT_EQ(w->cmbBank->Text(), "None");
    expectTwoDecimals(w);
    expectMsgBox("Last Record", vbOKOnly + vbExclamation, "Last");
    click(w->cmdNext);
    verifyMsgBoxes();
    EXPECT_EQ(w->txtTeaNo->Text(), "12");
    click(w->cmdPrevious);
    EXPECT_EQ(w->txtTeaNo->Text(), "7");
    EXPECT_EQ(w->cmbLoanBank->Text(), "Other");
    click(w->cmdFirst);
    EXPECT_EQ(w->txtTeaNo->Text(), "5");
    expectMsgBox("First Record", vbOKOnly + vbExclamation, "First");
    click(w->cmdPrevious);
    verifyMsgBoxes();
    EXPECT_EQ(w->txtTeaNo->Text(), "5");
    EXPECT_EQ(w->txtBS->Text(), "1000.12");
    expectTwoDecimals(w);
    EXPECT_EQ(w->Label49->Caption(), "3");
    EXPECT_EQ(w->BackupRecords.AbsolutePosition(), 1);
}

// Every record control is locked: typing changes nothing, and nothing reaches the file.
TEST_F(HistoryViewerTest, ReadOnlyEverywhere) {
    const QString path = december();
    const QByteArray before = digest(path);
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    for (const data::SalaryField& f : data::SalaryFields) {
        forms::Control* c = w->control(f.box);
        if (auto* t = qobject_cast<forms::TextBox*>(c)) EXPECT_TRUE(t->Locked()) << f.box;
        else EXPECT_TRUE(qobject_cast<forms::ComboBox*>(c)->Locked()) << f.box;
    }
    type(w->txtBS, "9");
    type(w->txtName, "x");
    EXPECT_EQ(w->txtBS->Text(), "1000.12");
    EXPECT_EQ(w->txtName->Text(), "Teacher 5");
    // A pick with the mouse from a list's drop-down is refused as keys are.
    w->Show();
    mousePick(w->cmbBank, 3);
    mousePick(w->cmbTitle, 2);
    EXPECT_EQ(w->cmbBank->Text(), "DFCC");
    EXPECT_EQ(w->cmbTitle->Text(), "Rev. ");
    for (forms::CommandButton* b : {w->cmdNext, w->cmdNext, w->cmdLast, w->cmdPrevious, w->cmdFirst}) click(b);
    w->Unload();
    EXPECT_EQ(digest(path), before);
}

// Enter in the welfare loan moves to the welfare fee and selects it.
TEST_F(HistoryViewerTest, EnterInWelfareLoanGoesToWelfareFee) {
    december();
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    pressKey(w->txtWelfareLoan, vbKeyReturn);
    EXPECT_EQ(focusOf(w), w->txtWelfare);
    EXPECT_EQ(w->txtWelfare->SelStart(), 0);
    EXPECT_EQ(w->txtWelfare->SelLength(), int(w->txtWelfare->Text().size()));
}

TEST_F(HistoryViewerTest, ExitAsksBeforeEndingTheProgram) {
    december();
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    expectMsgBox("Do you really want to Exit the program?", vbYesNo + vbExclamation, "Exit", vbNo);
    click(w->Command3);
    EXPECT_FALSE(programEnded());
    EXPECT_TRUE(w->Visible());
    expectMsgBox("Do you really want to Exit the program?", vbYesNo + vbExclamation, "Exit", vbYes);
    click(w->Command3);
    EXPECT_TRUE(programEnded());
}

// Files the viewer cannot show: a message, no viewer, the chooser closed, the held file unchanged.
TEST_F(HistoryViewerTest, FilesThatCannotBeShown) {
    teacher(3, {{"BS", 100}});
    const QString held = backup("2009-November.mdb", "2009", "November");
    struct Case {
        const char* name;
        QStringList sql;         // run on the copy
        const char* message;     // nullptr: "Invalid Database File"
    } cases[] = {
        {"2009-NoSP.mdb", {"drop table SP"}, nullptr},
        {"2009-NoBank.mdb", {"drop table Bank"}, nullptr},
        {"2009-Short.mdb", {"drop table SP", "create table SP (TeaNo INTEGER, Name TEXT)", "insert into SP values (1, 'A')"},
         nullptr},
        // A school row of fewer columns than delivered: not one of ours, and the columns it lacks are named.
        {"2009-ShortBank.mdb", {"drop table Bank", "create table Bank (sno INTEGER)", "insert into Bank values (1)"},
         "Invalid Database File\n\nThe table Bank has no column CB, RB, BOC, PB, SB, NSB, RDB, SAM, GS, HNB, sn, sa, tn, "
         "fn, ea, Pic, DFCC, NT, zo, Year1, Month1."},
        {"2009-Empty.mdb", {"delete from SP"}, "holds no teachers"},
        {"2009-NoMonth.mdb", {"update Bank set Month1 = NULL"}, "its year or month holds no value"},
        {"2009-NoBankRow.mdb", {"delete from Bank"}, "its table Bank has no row"},
        // SP and Bank must be tables: a view, endless or not, is never read.
        {"2009-ViewSP.mdb", {"alter table SP rename to Teachers", "create view SP as select * from Teachers"}, nullptr},
        {"2009-EndlessSP.mdb",
         {"alter table SP rename to Teachers",
          "create view SP as with recursive n(i) as (select 1 union all select i + 1 from n) select Teachers.* from n, Teachers"},
         nullptr},
        {"2009-ViewBank.mdb", {"alter table Bank rename to School", "create view Bank as select * from School"}, nullptr},
    };
    frmMain11* first = load("2009-November.mdb");
    ASSERT_NE(first, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execIn(backup(c.name), c.sql);
        if (c.message) expectMsgBoxContaining(c.message);
        else expectMsgBox("Invalid Database File", vbOKOnly + vbInformation, "Error");
        EXPECT_EQ(load(c.name), nullptr);
        verifyMsgBoxes();
        EXPECT_FALSE(isLoaded<frmFile>());
        EXPECT_EQ(history::heldBackupPath(), held);
    }
    // Not a database at all.
    QFile junk(at("2009-Junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a database");
    junk.close();
    expectMsgBox("Invalid Database File", vbOKOnly + vbInformation, "Error");
    EXPECT_EQ(load("2009-Junk.mdb"), nullptr);
    // An emptied path box, and a path to a file that has gone.
    frmFile* w = chooser();
    w->File1->userClick(fileIndex(w, "2009-November.mdb"));
    w->Dir1->userClick(0);
    EXPECT_EQ(w->txtFName->Text(), "");
    EXPECT_TRUE(w->cmdLoadFile->Enabled());
    expectMsgBox("No backup file was chosen.", vbOKOnly + vbExclamation, "Error");
    click(w->cmdLoadFile);
    w = chooser();
    w->txtFName->setText(at("2009-Gone.mdb"));
    w->File1->userClick(fileIndex(w, "2009-November.mdb"));
    w->txtFName->setText(at("2009-Gone.mdb"));  // typed over the clicked file
    expectMsgBoxContaining("does not exist");
    click(w->cmdLoadFile);
    verifyMsgBoxes();
    EXPECT_FALSE(isLoaded<frmMain11>());
    EXPECT_EQ(history::heldBackupPath(), held);

    // A load not started by "Load File" (the history grid's pick) opens the held file again.
    EXPECT_EQ(forms::form<frmMain11>()->txtTeaNo->Text(), "3");
    EXPECT_EQ(forms::form<frmMain11>()->lblMonth->Caption(), "November");
}

// A backup with a change never finished, its journal beside it (a copy taken while a change was being
// written): said as such, and neither file is changed.
TEST_F(HistoryViewerTest, UnfinishedChangeIsSaidAsSuch) {
    teacher(3, {{"BS", 100}});
    const QString source = backup("source.db", "2009", "November");
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(source.toUtf8().constData(), &writer), SQLITE_OK);
    // A change larger than the writer's cache: part of it is written into the file before the commit.
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA cache_size = 2; BEGIN; INSERT INTO SP (TeaNo, Name) WITH RECURSIVE n(i) AS "
                           "(SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) SELECT i, 'Teacher ' || i FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QString file = at("2009-Unfinished.mdb");
    ASSERT_TRUE(QFile::copy(source, file));
    ASSERT_TRUE(QFile::copy(source + "-journal", file + "-journal"));
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    const QByteArray before = digest(file), journal = digest(file + "-journal");
    expectMsgBox("The backup file \"" + file + "\" cannot be read: a change to it was never finished, and its journal \"" +
                     file + "-journal\" beside it is needed to undo that change, which the viewer, reading only, never "
                     "does.\nKeep the two files together.",
                 vbOKOnly + vbExclamation, "Error");
    EXPECT_EQ(load("2009-Unfinished.mdb"), nullptr);
    verifyMsgBoxes();
    EXPECT_EQ(digest(file), before);
    EXPECT_EQ(digest(file + "-journal"), journal);
}

// A good backup that another program holds locked is said to be in use, not to be invalid, once the file
// has been waited for about five seconds (once, not once per attempt to read it).
TEST_F(HistoryViewerTest, BackupHeldByAnotherProgramIsInUse) {
    const QString path = december();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    expectMsgBox("The backup file \"" + path + "\" is in use by another program.\nClose that program, then choose the file again.",
                 vbOKOnly + vbExclamation, "Error");
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(load("2009-December.mdb"), nullptr);
    EXPECT_GE(waited.elapsed(), 4000);
    EXPECT_LT(waited.elapsed(), 8000);
    verifyMsgBoxes();
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtTeaNo->Text(), "5");
}

// A second "Load File" reloads the viewer on the new file at its first record.
TEST_F(HistoryViewerTest, SecondChoiceReloadsTheViewer) {
    const QString december = this->december();
    teacher(40, {{"BS", 4000}});
    teacher(41, {{"BS", 4100}});
    const QString january = backup("2010-January.mdb", "2010", "January");
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    click(w->cmdLast);
    forms::form<frmFull22>()->Show();  // the backup's column totals, open on December
    ASSERT_TRUE(isLoaded<frmFull22>());
    w = load("2010-January.mdb");
    EXPECT_FALSE(isLoaded<frmFull22>());  // to reopen on January
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtTeaNo->Text(), "40");
    EXPECT_EQ(w->Label49->Caption(), "2");
    EXPECT_EQ(w->lblYear->Caption() + " " + w->lblMonth->Caption(), "2010 January");
    EXPECT_EQ(w->Label101->Caption(), january);
    EXPECT_EQ(history::heldBackupPath(), january);
    EXPECT_EQ(forms::form<frmFull22>()->txtBS->Text(), "8100.00");
    forms::form<frmFull22>()->Unload();
    // Closed with its close box, then opened on the other file again.
    closeWindow(w);
    EXPECT_FALSE(isLoaded<frmMain11>());
    w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtTeaNo->Text(), "5");
    EXPECT_EQ(history::heldBackupPath(), december);
}

// A backup onto the file the history windows show is refused while any of them is open: they would go on
// showing its old rows beside the new ones. Once they are closed, the file may be replaced.
TEST_F(HistoryViewerTest, BackupOntoTheViewedFileWaitsForTheHistoryWindows) {
    const QString path = december();
    teacher(9, {{"BS", 900}});
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    click(w->cmdView);
    const QByteArray before = digest(path);
    auto backUp = [this] {
        frmBackup* b = forms::form<frmBackup>();
        b->Show();
        b->Dir1->setPath(folder.path());
        b->Text1->setText("2009-December");
        click(b->cmdSave);
        return b;
    };

    expectMsgBox("The backup " + path + " is open in the history windows.\nClose them, then make the backup again.",
                 vbExclamation, "Backup");
    frmBackup* b = backUp();
    verifyMsgBoxes();
    EXPECT_TRUE(isLoaded<frmBackup>());
    EXPECT_TRUE(b->cmdSave->Enabled());
    EXPECT_EQ(digest(path), before);
    EXPECT_EQ(w->Label49->Caption(), "3");

    closeWindow(w);  // the grid stays open on the file
    ASSERT_TRUE(isLoaded<frmView2>());
    expectMsgBoxContaining("is open in the history windows");
    backUp();
    verifyMsgBoxes();
    EXPECT_EQ(digest(path), before);

    forms::form<frmView2>()->Unload();
    expectMsgBoxContaining("already exists", vbYes);
    expectMsgBoxContaining("Succcessfully");
    backUp();
    verifyMsgBoxes();
    EXPECT_FALSE(isLoaded<frmBackup>());
    w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label49->Caption(), "1");  // the current month: teacher 9 only
}

// Closing the viewer, its grid and its column totals lets go of the backup file: nothing of the program
// holds it any more (a backup on a removable disk can then be unmounted).
TEST_F(HistoryViewerTest, ClosingTheHistoryWindowsReleasesTheBackupFile) {
    const QString path = december();
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    click(w->cmdView);
    click(w->cmdFuDetail);
    ASSERT_TRUE(isLoaded<frmView2>() && isLoaded<frmFull22>());
    EXPECT_GT(openHandles(path), 0);
    closeWindow(w);
    click(forms::form<frmView2>()->Command1);
    EXPECT_GT(openHandles(path), 0) << "the totals still show it";
    click(forms::form<frmFull22>()->Command1);
    EXPECT_EQ(openHandles(path), 0);
    // Each opens the file again when it is shown again.
    w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    click(w->cmdFuDetail);
    EXPECT_EQ(forms::form<frmFull22>()->txtBS->Text(), "6000.12");
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A pick hides the grid behind the viewer; closing the viewer then closes the hidden grid too (nothing can
// show it again), so no handle on the backup stays. A grid left on view stays open on its own.
TEST_F(HistoryViewerTest, PickThenClosingTheViewerReleasesTheBackupFile) {
    const QString path = december();
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    click(w->cmdView);
    dblClickRow(forms::form<frmView2>()->DG2, 1);
    EXPECT_EQ(w->txtTeaNo->Text(), "7");
    EXPECT_FALSE(forms::form<frmView2>()->Visible());
    closeWindow(w);
    EXPECT_FALSE(isLoaded<frmView2>());
    EXPECT_EQ(openHandles(path), 0);

    // The grid on view, the viewer reopened by a pick and closed again: the grid keeps the file until "Exit".
    w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    click(w->cmdView);
    closeWindow(w);
    dblClickRow(forms::form<frmView2>()->DG2, 2);
    ASSERT_TRUE(isLoaded<frmMain11>());
    EXPECT_EQ(forms::form<frmMain11>()->txtTeaNo->Text(), "12");
    click(forms::form<frmMain11>()->cmdView);
    closeWindow(forms::form<frmMain11>());
    ASSERT_TRUE(isLoaded<frmView2>());
    EXPECT_GT(openHandles(path), 0);
    click(forms::form<frmView2>()->Command1);
    EXPECT_EQ(openHandles(path), 0);
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A stored amount whose two-decimal figure rounds past the largest number is said to be too large, not to be
// no number, in the viewer and in the main window alike.
TEST_F(HistoryViewerTest, AmountTooLargeToShowIsSaidTooLarge) {
    teacher(1, {{"BS", 1.7976931348623157e308}});
    backup("2009-December.mdb");
    const QString tooLarge = "The amount in \"Basic Salary\" is too large: \"1.79769313486232E+308\".\n"
                             "The record on the screen was left as it was.";
    // The viewer's load formats the amounts twice (its first record, then the load itself), and its totals
    // cannot add the figure up.
    expectMsgBox(tooLarge, vbOKOnly + vbExclamation, "Amounts");
    expectMsgBox(tooLarge, vbOKOnly + vbExclamation, "Amounts");
    expectMsgBox("Run-time error '6':\n\nOverflow", vbOKOnly | vbCritical, "");
    frmMain11* w = load("2009-December.mdb");
    verifyMsgBoxes();
    ASSERT_NE(w, nullptr);
    closeWindow(w);
    frmMain* m = forms::form<frmMain>();
    m->Unload();
    expectMsgBox(tooLarge, vbOKOnly + vbExclamation, "Amounts");
    m->Show();
    verifyMsgBoxes();
}

// Amounts whose totals are too large to add up: one message for the load or a move, not one per box.
TEST_F(HistoryViewerTest, OverflowingAmountsSayItOncePerMove) {
    teacher(1, {{"BS", 100}});
    teacher(2, {{"BS", 1.7e308}, {"CoLe", 1.7e308}, {"FA", 1.7e308}});
    backup("2009-December.mdb");
    frmMain11* w = load("2009-December.mdb");
    ASSERT_NE(w, nullptr);
    for (CommandButton* move : {w->cmdNext, w->cmdPrevious, w->cmdLast}) {
        SCOPED_TRACE(move->Name().toStdString());
        const qsizetype before = msgBoxes().size();
        expectMsgBox("Run-time error '6':\n\nOverflow", vbOKOnly | vbCritical, "");
        click(move);
        verifyMsgBoxes();
        EXPECT_EQ(msgBoxes().size() - before, 1);
    }
    EXPECT_EQ(w->txtTeaNo->Text(), "2");
    // A load onto such a row says it once as well.
    execIn(at("2009-December.mdb"), {"delete from SP where TeaNo = 1"});
    expectMsgBox("Run-time error '6':\n\nOverflow", vbOKOnly | vbCritical, "");
    w = load("2009-December.mdb");
    verifyMsgBoxes();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtTeaNo->Text(), "2");
}
