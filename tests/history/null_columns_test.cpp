// A month whose rows hold columns without a value (an older program's database, or one changed by hand):
// every window shows such a row with an empty box, moves never stop at it, showing writes nothing, and
// "Save" refuses the empty box until it is filled.
#include "HistoryFixture.h"

#include "admin/frmLogin2.h"
#include "history/frmView2.h"
#include "records/frmView.h"

#include "support/GridRows.h"

using namespace forms;

namespace {

class NullColumnsTest : public HistoryFixture {
protected:
    // The main window is loaded by the case, once the month's rows are in.
    void SetUp() override {
        ProgramTest::SetUp();
        fillMonth();
    }
    void restart() {
        forms::resetProgram();
        program.reset();
        program = std::make_unique<TempProgram>();
        fillMonth();
    }
    // Teachers 1 to 3; LoanSchII holds no value in any row. Teacher 2 also lacks a basic salary, a pay
    // sheet number, a title and a bank, and holds a text in the number column CoLe.
    void fillMonth() {
        program->exec("update Bank set Year1 = '2012', Month1 = 'June'");
        teacher(1, {{"BS", 1000}});
        teacher(2, {{"Welfare", 25}, {"WFTot", 25}});
        teacher(3, {{"BS", 3000}});
        program->exec("update SP set LoanSchII = NULL");
        program->exec("update SP set BS = NULL, CoLe = 'abc', PSNo = NULL, Title = NULL, Bank = NULL where TeaNo = 2");
        backup("2012-June.mdb", "2012", "June");
    }
    // The login's way in: the role loads the main window, the pay period's "Next" shows it.
    frmMain* openMain() {
        form<frmMain>()->Label72->setCaption("Administrator");
        frmLogin2* period = form<frmLogin2>();
        period->Show();
        click(period->cmdOK);
        return form<frmMain>();
    }
    frmMain11* openViewer() {
        openMain();
        return load("2012-June.mdb");
    }
    static void expectTeacher(records::RecordScreen* w, const QString& no, const QString& bs) {
        EXPECT_EQ(w->txtTeaNo->Text(), no);
        EXPECT_EQ(w->txtBS->Text(), bs);
        EXPECT_EQ(w->txtLoanSchoolII->Text(), "");
    }
};

}  // namespace

// Each window reaches teacher 2 and shows it with an empty box for every column without a value; the
// record screens show a text in a number column as an empty box too, a grid's pick copies the cell as
// the grid shows it. No message, and neither file changes. The record screens' pass leaves an empty box
// as it is and formats the rest; a grid's copy stops at the first empty box, as it always did.
TEST_F(NullColumnsTest, EveryWindowShowsTheRowWithEmptyBoxes) {
    enum Way { Next, Previous, Pick };
    const struct {
        const char* what;
        bool viewer;
        Way way;
    } cases[] = {
        {"main window, Next from the first row", false, Next}, {"main window, Previous from the last row", false, Previous},
        {"history viewer, Next", true, Next},                  {"history viewer, Previous", true, Previous},
        {"main window's grid, a pick", false, Pick},            {"backup's grid, a pick", true, Pick},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        const QByteArray month = digest(program->databasePath()), copy = digest(at("2012-June.mdb"));
        records::RecordScreen* w = c.viewer ? static_cast<records::RecordScreen*>(openViewer()) : openMain();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Visible());
        expectTeacher(w, "1", "1000.00");
        if (c.way == Next) {
            click(w->cmdNext);
        } else if (c.way == Previous) {
            click(w->cmdLast);
            click(w->cmdPrevious);
        } else {
            click(w->cmdView);
            records::RecordGrid* g = c.viewer ? static_cast<records::RecordGrid*>(form<frmView2>()) : form<frmView>();
            dblClickRow(g->grid(), int(gridColumn(g->grid()).indexOf("2")));
            EXPECT_FALSE(g->Visible());
        }
        EXPECT_EQ(w->txtTeaNo->Text(), "2");
        EXPECT_EQ(w->txtName->Text(), "Teacher 2");
        for (const char* box : {"txtBS", "txtLoanSchoolII", "txtPSNo"})
            EXPECT_EQ(w->control<TextBox>(box)->Text(), "") << box;
        EXPECT_EQ(w->txtCoLE->Text(), c.way == Pick ? "abc" : "");
        EXPECT_EQ(w->cmbTitle->Text(), "");
        EXPECT_EQ(w->cmbBank->Text(), "");
        // An empty box adds nothing to the totals.
        const QString welfare = c.way == Pick ? "25" : "25.00";
        EXPECT_EQ(w->txtWelfare->Text(), welfare);
        EXPECT_EQ(w->txtWFTot->Text(), welfare);
        if (!c.viewer && c.way != Pick) { EXPECT_EQ(form<frmMain>()->lbl_rec->Caption(), "2"); }
        // The moves go on past it.
        click(w->cmdLast);
        expectTeacher(w, "3", "3000.00");
        click(w->cmdPrevious);
        EXPECT_EQ(w->txtBS->Text(), "");
        click(w->cmdPrevious);
        expectTeacher(w, "1", "1000.00");
        EXPECT_TRUE(msgBoxes().isEmpty()) << msgBoxTexts().join(" | ").toStdString();
        EXPECT_EQ(digest(program->databasePath()), month);
        EXPECT_EQ(digest(at("2012-June.mdb")), copy);
    }
}

// "Update" then "Save" on such a row meets "Can't save with null value" and writes nothing; once the
// empty boxes are filled, the row is saved with the typed values.
TEST_F(NullColumnsTest, SaveRefusesTheEmptyBoxUntilItIsFilled) {
    frmMain* w = openMain();
    click(w->cmdNext);
    const auto stored = program->query("select * from SP order by TeaNo");
    expectMsgBox("Do you really want to modify the current record?", vbYesNo | vbExclamation, "DELETE", vbYes);
    click(w->cmdUpdate);
    expectMsgBox("Can't save with null value", vbOKOnly | vbInformation, "Error");
    click(w->cmdSave);
    verifyMsgBoxes();
    EXPECT_EQ(program->query("select * from SP order by TeaNo"), stored);

    w->txtBS->setText("2000");
    w->txtCoLE->setText("0");
    w->txtLoanSchoolII->setText("0");
    w->txtPSNo->setText("P2");
    w->cmbTitle->setText("Mr. ");
    w->cmbBank->setText("None");
    expectMsgBox("The record has been saved successfully.", vbOKOnly, "ADD");
    click(w->cmdSave);
    verifyMsgBoxes();
    EXPECT_EQ(program->value("select BS || ' ' || CoLe || ' ' || LoanSchII || ' ' || PSNo from SP where TeaNo = 2"),
              "2000.0 0.0 0.0 P2");
    EXPECT_EQ(program->value("select count(*) from SP where LoanSchII is null"), "2");  // the others as they were
}
