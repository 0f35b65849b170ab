// A salary table whose columns stand in another order than the delivered one (a database restored by
// hand, another tool's copy): every box shows its own column, in the main window, the history viewer and
// their grids, and "Save" writes each box into its own column. The same for the school row (table Bank):
// the school's details, the pay month and the branch cities, and a Bank without a column the program
// reads is refused with the column named, where it is opened.
#include "HistoryFixture.h"

#include "admin/frmLogin.h"
#include "admin/frmLogin2.h"
#include "admin/frmSpalsh.h"
#include "app/app.h"
#include "data/SalaryRecord.h"
#include "history/frmView2.h"
#include "platform/sys/DatabaseLock.h"
#include "records/frmView.h"
#include "summaries/BranchCities.h"
#include "summaries/frmFull.h"

#include "support/GridRows.h"

#include <QDir>

#include <algorithm>
#include <functional>

using namespace forms;

namespace {

class ColumnOrderTest : public HistoryFixture {
protected:
    // A new program whose month is filled before the first window loads.
    void restart(bool reordered) {
        forms::resetProgram();
        program.reset();
        program = std::make_unique<TempProgram>();
        fillMonth(reordered);
    }
    // Teacher 1 with amounts in the columns that change places; teacher 2 with others.
    void fillMonth(bool reordered) {
        program->exec("update Bank set Year1 = '2012', Month1 = 'June'");
        teacher(1, {{"BS", 38556.25}, {"FestiAd", 1200}, {"WNOP", 2313.38}, {"Stamp", 25}, {"Total", 38556.25},
                    {"TotalDedu", 3538.38}, {"FAmount", 35017.87}, {"PSNo", "P1"}, {"Bank", "BOC"}});
        teacher(2, {{"BS", 1000}, {"Total", 1000}, {"FAmount", 1000}});
        if (reordered) reorder();
        backup("2012-June.mdb", "2012", "June");
    }
    // SP made again with Basic Salary and the pay sheet's Festival Advance swapped, W&OP and Stamp
    // swapped, and a column of another tool's in front; the same names and rows.
    void reorder() {
        QStringList order;
        for (const data::SalaryField& f : data::SalaryFields) order << QString::fromLatin1(f.column);
        order.swapItemsAt(order.indexOf("BS"), order.indexOf("FestiAd"));
        order.swapItemsAt(order.indexOf("WNOP"), order.indexOf("Stamp"));
        QStringList defs{"Remark TEXT"};
        for (const QString& c : order)
            defs << c + (data::salaryFieldByColumn(c)->number ? " REAL" : " TEXT COLLATE NOCASE");
        program->exec("CREATE TABLE SP2 (" + defs.join(", ") + ")");
        program->exec("INSERT INTO SP2 (Remark, " + order.join(", ") + ") SELECT 'kept', " + order.join(", ") +
                      " FROM SP");
        program->exec("DROP TABLE SP");
        program->exec("ALTER TABLE SP2 RENAME TO SP");
    }
    records::RecordScreen* open(bool viewer) {
        form<frmMain>()->Label72->setCaption("Administrator");
        frmLogin2* period = form<frmLogin2>();
        period->Show();
        click(period->cmdOK);
        if (!viewer) return form<frmMain>();
        return load("2012-June.mdb");
    }
    static QStringList boxTexts(records::RecordScreen* w) {
        QStringList texts;
        for (const data::SalaryField& f : data::SalaryFields) texts << f.box + QString("=") + textOf(w, f.box);
        return texts;
    }
    static QString textOf(records::RecordScreen* w, const char* box) {
        Control* c = w->namedControl(QString::fromLatin1(box), "test");
        return box[0] == 'c' ? static_cast<ComboBox*>(c)->Text() : static_cast<TextBox*>(c)->Text();
    }
};

}  // namespace

// Teacher 1 reached by Next and Previous and by a grid's pick shows the same 46 texts as with the table
// in its usual order: Basic Salary 38556.25, never in another box.
TEST_F(ColumnOrderTest, EveryBoxShowsItsOwnColumn) {
    enum Way { Moves, Pick };
    const struct {
        const char* what;
        bool viewer;
        Way way;
    } cases[] = {
        {"main window", false, Moves}, {"history viewer", true, Moves},
        {"main window's grid", false, Pick}, {"backup's grid", true, Pick},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList seen[2];
        for (bool reordered : {false, true}) {
            restart(reordered);
            records::RecordScreen* w = open(c.viewer);
            ASSERT_NE(w, nullptr);
            if (c.way == Moves) {
                click(w->cmdNext);
                click(w->cmdPrevious);
            } else {
                click(w->cmdView);
                records::RecordGrid* g = c.viewer ? static_cast<records::RecordGrid*>(form<frmView2>()) : form<frmView>();
                EXPECT_EQ(gridColumn(g->grid(), 2).value(int(gridColumn(g->grid()).indexOf("1"))), "38556.25");
                dblClickRow(g->grid(), int(gridColumn(g->grid()).indexOf("1")));
            }
            EXPECT_EQ(w->txtTeaNo->Text(), "1");
            EXPECT_EQ(w->txtBS->Text(), "38556.25");
            EXPECT_TRUE(msgBoxes().isEmpty()) << msgBoxTexts().join(" | ").toStdString();
            seen[reordered] = boxTexts(w);
        }
        EXPECT_EQ(seen[1], seen[0]);
    }
}

// "Save" in the main window writes each box into its own column, and leaves the other tool's column.
TEST_F(ColumnOrderTest, SaveWritesEachColumnByItsName) {
    restart(true);
    frmMain* w = static_cast<frmMain*>(open(false));
    click(w->cmdNext);
    click(w->cmdPrevious);
    const auto stored = program->query("select * from SP order by TeaNo");
    expectMsgBox("Do you really want to modify the current record?", vbYesNo | vbExclamation, "DELETE", vbYes);
    click(w->cmdUpdate);
    expectMsgBox("The record has been saved successfully.", vbOKOnly, "ADD");
    click(w->cmdSave);
    verifyMsgBoxes();
    EXPECT_EQ(program->value("select Remark || ' ' || BS || ' ' || FestiAd || ' ' || WNOP || ' ' || Stamp from SP "
                             "where TeaNo = 1"),
              "kept 38556.25 1200.0 2313.38 25.0");
    EXPECT_EQ(program->value("select TotalDedu || ' ' || FAmount from SP where TeaNo = 1"), "3538.38 35017.87");
    EXPECT_EQ(program->query("select * from SP where TeaNo = 2"), stored.mid(1));
}

namespace {

// The windows that read the school row, each by the way the clerk reaches it.
enum class SchoolWindow { Login, PayPeriod, PrintPanel, FullDetails, Viewer };

class SchoolRowTest : public ColumnOrderTest {
protected:
    static inline const QString Backup = QStringLiteral("2011-March.mdb");

    // A new program whose Bank row holds a text of its own in every column, in the delivered column order
    // or reversed, and a backup of March 2011 made from it.
    void restartSchool(bool reversed) {
        restart(false);
        program->exec("update Bank set sn = 'Green Hill College', sa = 'No. 12, Temple Road', tn = '0812234567', "
                      "fn = '0812234568', ea = 'office@greenhill.lk', Pic = 'N/A', zo = 'Kandy Zone', "
                      "CB = 'Kandy', RB = 'Peradeniya', BOC = 'Katugastota', PB = 'Gampola', SB = 'Matale', "
                      "NSB = 'Kegalle', RDB = 'Nawalapitiya', SAM = 'Digana', GS = 'Kandy City', HNB = 'Akurana', "
                      "DFCC = 'Wattegama', NT = 'Pilimatalawa'");
        if (reversed) reverseBank();
        backup(Backup, "2011", "March");
    }
    // Bank made again with its columns in reverse order: the same names and row.
    void reverseBank() {
        QStringList columns;
        for (const QStringList& row : program->query("select name from pragma_table_info('Bank')"))
            columns.prepend(row.value(0));
        QStringList defs;
        for (const QString& c : columns) defs << c + (c == "sno" ? " INTEGER" : " TEXT COLLATE NOCASE");
        program->exec("CREATE TABLE Bank2 (" + defs.join(", ") + ")");
        program->exec("INSERT INTO Bank2 (" + columns.join(", ") + ") SELECT " + columns.join(", ") + " FROM Bank");
        program->exec("DROP TABLE Bank");
        program->exec("ALTER TABLE Bank2 RENAME TO Bank");
        ASSERT_EQ(program->value("select name from pragma_table_info('Bank') limit 1"), "Month1");
    }
    // Opens the window as the clerk does, with beforeRead run just before the step that reads Bank;
    // returns what the window shows of the row ("control=text"), nothing when it did not open.
    QStringList show(SchoolWindow window, const std::function<void()>& beforeRead) {
        switch (window) {
        case SchoolWindow::Login: {
            beforeRead();
            frmLogin* w = form<frmLogin>();
            w->Show();
            return texts(w, {"txtSN", "txtSA", "txtTN", "txtFN", "txtEA", "txtZO", "txtPicture"});
        }
        case SchoolWindow::PayPeriod: {
            beforeRead();
            frmLogin2* w = form<frmLogin2>();
            w->Show();
            const QStringList seen =
                texts(w, {"lblSN", "lblSA", "lblTN", "lblFN", "lblEA", "lblZO", "cmbYear1", "cmbMonth1"});
            click(w->cmdOK);
            return seen + texts(form<frmMain>(), {"lblYear", "lblMonth"});
        }
        default: break;
        }
        frmMain* main = static_cast<frmMain*>(open(false));
        beforeRead();
        if (window == SchoolWindow::PrintPanel) {
            click(main->Command11);  // the panel of the printing buttons
            click(main->cmdPrint);
            return texts(main, {"Text1", "Text2", "Text3", "Text4", "Text5"});
        }
        if (window == SchoolWindow::FullDetails) {
            click(main->cmdFuDetail);
            if (!isLoaded<frmFull>()) return {};
            QStringList boxes{"txtSN"};
            for (const summaries::BranchCity& b : summaries::BranchCities) boxes << b.box;
            return texts(form<frmFull>(), boxes);
        }
        frmMain11* viewer = load(Backup);
        return viewer ? texts(viewer, {"lblYear", "lblMonth"}) : QStringList{};
    }
    static QStringList texts(forms::Form* w, const QStringList& names) {
        QStringList seen;
        for (const QString& n : names) seen << n + "=" + forms::textOf(w->control(n));
        return seen;
    }
};

}  // namespace

// Every window that reads the school row shows the same texts whatever the order of Bank's columns: the
// school's details and logo at the login and the pay period, the pay month on the main window and in the
// viewer, the school's heading of the printing paper and the branch cities of "Full Details".
TEST_F(SchoolRowTest, EveryWindowShowsItsOwnColumns) {
    const struct {
        const char* what;
        SchoolWindow window;
        QStringList expected;  // some of what it shows
    } cases[] = {
        {"login", SchoolWindow::Login,
         {"txtSN=Green Hill College", "txtTN=0812234567", "txtEA=office@greenhill.lk", "txtZO=Kandy Zone",
          "txtPicture=N/A"}},
        {"pay period", SchoolWindow::PayPeriod,
         {"lblSN=Green Hill College", "lblSA=No. 12, Temple Road", "lblFN=0812234568", "cmbYear1=2012",
          "cmbMonth1=June", "lblYear=2012", "lblMonth=June"}},
        {"printing paper", SchoolWindow::PrintPanel,
         {"Text1=Green Hill College", "Text2=No. 12, Temple Road", "Text3=0812234567", "Text4=0812234568",
          "Text5=office@greenhill.lk"}},
        {"Full Details", SchoolWindow::FullDetails,
         {"txtSN=1", "txtCB=Kandy", "txtRB=Peradeniya", "txtGS=Kandy City", "txtHNB=Akurana", "txtDFCC=Wattegama",
          "txtNT=Pilimatalawa"}},
        {"history viewer", SchoolWindow::Viewer, {"lblYear=2011", "lblMonth=March"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList seen[2];
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(reversed ? "reversed" : "delivered order");
            restartSchool(reversed);
            const qsizetype before = msgBoxes().size();
            seen[reversed] = show(c.window, [] {});
            for (const QString& e : c.expected) EXPECT_TRUE(seen[reversed].contains(e)) << e.toStdString();
            EXPECT_EQ(msgBoxes().size(), before) << msgBoxTexts().join(" | ").toStdString();
        }
        EXPECT_EQ(seen[1], seen[0]);
    }
}

// A Bank that lacks a column the window reads (its place taken by another tool's column) is refused
// with the column named: the window shows none of the row, nor another column's text in its place.
TEST_F(SchoolRowTest, MissingColumnIsNamed) {
    const struct {
        const char* what;
        SchoolWindow window;
        const char* column;  // renamed to Other, in the backup for the viewer
        const char* message;
        const char* title;
        int icon;
        bool opens;  // the window is shown, without the row
    } cases[] = {
        {"login", SchoolWindow::Login, "Pic", "The school details could not be read: the table Bank has no column Pic.",
         "School Details", vbExclamation, true},
        {"pay period", SchoolWindow::PayPeriod, "Month1",
         "The school details and the pay period could not be read: the table Bank has no column Month1.", "New Entry",
         vbExclamation, true},
        {"printing paper", SchoolWindow::PrintPanel, "ea",
         "The school details could not be read from the database.\nThe table Bank has no column ea.\n"
         "Type them with \"Edit\" for this print.",
         "Printing Paper", vbExclamation, true},
        {"Full Details", SchoolWindow::FullDetails, "NT",
         "The branch cities could not be read: the table Bank has no column NT.", "Branch City", vbCritical, false},
        {"history viewer", SchoolWindow::Viewer, "Year1", "Invalid Database File\n\nThe table Bank has no column Year1.",
         "Error", vbInformation, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartSchool(true);
        const QString rename = QString("ALTER TABLE Bank RENAME COLUMN %1 TO Other").arg(c.column);
        const QString message(c.message);
        const qsizetype before = msgBoxes().size();
        expectMsgBox(message, vbOKOnly | c.icon, c.title);
        const QStringList seen = show(c.window, [&] {
            if (c.window == SchoolWindow::Viewer) execIn(at(Backup), {rename});
            else program->exec(rename);
        });
        verifyMsgBoxes();
        EXPECT_EQ(msgBoxes().size(), before + 1) << msgBoxTexts().join(" | ").toStdString();
        EXPECT_EQ(seen.isEmpty(), !c.opens);
        for (const QString& s : seen) EXPECT_TRUE(s.endsWith('=')) << s.toStdString();
    }
}

// A school row without a column the program reads (dropped, so Bank has fewer columns than delivered) is
// refused where it is opened, with the column named: at the start, which ends before the login; at the
// login when the row lost it after the start, whose "OK" then goes no further; by "Full Details",
// instead of the database's own words; and in a backup by the history viewer, as "Invalid Database
// File" with the column named. The window stays closed.
TEST_F(SchoolRowTest, RowWithoutAColumnIsRefusedWhereItIsOpened) {
    enum Where { Start, Login, FullDetails, Viewer };
    const struct {
        const char* what;
        Where where;
        const char* column;   // dropped from Bank, in the backup for the viewer
        const char* message;  // %1: the path of the database or the backup
        const char* title;
        int icon;
    } cases[] = {
        {"start, no logo", Start, "Pic", "The salary database cannot be used:\n%1\n\nThe table Bank has no column Pic.",
         "", vbCritical},
        {"start, no pay year", Start, "Year1",
         "The salary database cannot be used:\n%1\n\nThe table Bank has no column Year1.", "", vbCritical},
        {"login", Login, "Pic", "The school details could not be read: the table Bank has no column Pic.",
         "School Details", vbExclamation},
        {"Full Details", FullDetails, "sn", "The branch cities could not be read: the table Bank has no column sn.",
         "Branch City", vbCritical},
        {"viewer, no pay year", Viewer, "Year1", "Invalid Database File\n\nThe table Bank has no column Year1.", "Error",
         vbInformation},
        {"viewer, no pay month", Viewer, "Month1", "Invalid Database File\n\nThe table Bank has no column Month1.",
         "Error", vbInformation},
        {"viewer, no branch city", Viewer, "CB", "Invalid Database File\n\nThe table Bank has no column CB.", "Error",
         vbInformation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartSchool(false);
        const QString drop = QString("ALTER TABLE Bank DROP COLUMN %1").arg(c.column);
        QString message(c.message);
        if (c.where == Start) message = message.arg(QDir::toNativeSeparators(program->databasePath()));
        const qsizetype before = msgBoxes().size();
        std::unique_ptr<sys::DatabaseLock> lock;
        expectMsgBox(message, vbOKOnly | c.icon, c.title);
        switch (c.where) {
        case Start:
            program->exec(drop);
            EXPECT_FALSE(app::start(lock));
            EXPECT_FALSE(isLoaded<frmSpalsh>());
            break;
        case Login: {
            ASSERT_TRUE(app::start(lock));
            program->exec(drop);
            tick(form<frmSpalsh>()->Timer1, 20);
            ASSERT_TRUE(isLoaded<frmLogin>());
            frmLogin* w = form<frmLogin>();
            EXPECT_EQ(w->txtSN->Text(), "");
            type(w->txt_pass, "admin");
            expectMsgBox(message, vbOKOnly | c.icon, c.title);  // again at "OK"
            click(w->cmdOK);
            EXPECT_TRUE(w->Visible());
            EXPECT_FALSE(isLoaded<frmLogin2>());
            EXPECT_FALSE(isLoaded<frmMain>());
            break;
        }
        case FullDetails:
        case Viewer:
            EXPECT_EQ(show(c.where == Viewer ? SchoolWindow::Viewer : SchoolWindow::FullDetails,
                           [&] {
                               if (c.where == Viewer) execIn(at(Backup), {drop});
                               else program->exec(drop);
                           }),
                      QStringList{});
            break;
        }
        verifyMsgBoxes();
        EXPECT_EQ(msgBoxes().size(), before + (c.where == Login ? 2 : 1)) << msgBoxTexts().join(" | ").toStdString();
        EXPECT_FALSE(programEnded());
    }
}
