// A salary table whose columns stand in another order than the delivered one (a database restored by
// hand, another tool's copy): every box shows its own column, in the main window, the history viewer and
// their grids, and "Save" writes each box into its own column.
#include "HistoryFixture.h"

#include "admin/frmLogin2.h"
#include "data/SalaryRecord.h"
#include "history/frmView2.h"
#include "records/frmView.h"

#include "support/GridRows.h"

#include <algorithm>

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
