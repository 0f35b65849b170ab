// The backup's record grid ("View All" in the history viewer): the backup's rows under its month, the
// searches, the pick into the viewer, and what the pick does when the viewer cannot be shown.
#include "HistoryFixture.h"

#include "history/HeldBackup.h"
#include "history/frmView2.h"

#include "support/GridRows.h"

#include <QFile>
#include <algorithm>

using namespace forms;

namespace {

class HistoryGridTest : public HistoryFixture {
protected:
    QString path;  // 2009-December.mdb: teachers 1, 5, 10, 12, 21

    void SetUp() override {
        HistoryFixture::SetUp();
        teacher(12, {{"Name", "Fernando"}, {"BS", 750}, {"Incre", 12.5}, {"Stamp", -2.25}, {"AccNum", "A-12"},
                     {"Bank", "BOC"}, {"Title", "Mrs. "}, {"PSNo", "P12"}});
        teacher(5, {{"Name", "Perera"}, {"BS", 500}});
        teacher(21, {{"Name", "Silvester"}, {"BS", 2100}});
        teacher(1, {{"Name", "D'Silva"}, {"BS", 100}});
        teacher(10, {{"Name", "de Silva"}, {"BS", 1000}});
        path = backup("2009-December.mdb");
        // The current month moves on: other teachers, another pay month.
        program->exec("delete from SP");
        teacher(99, {{"Name", "Current Only"}});
        forms::form<frmMain>()->lblYear->setCaption("2012");
        forms::form<frmMain>()->lblMonth->setCaption("June");
    }

    frmMain11* viewer() { return load("2009-December.mdb"); }
    frmView2* viewAll() {
        click(forms::form<frmMain11>()->cmdView);
        return forms::form<frmView2>();
    }
    static QStringList numbers(frmView2* g) { return gridColumn(g->DG2); }
    static QStringList sorted(const QStringList& l) { return byNumber(l); }
    static int rowOf(frmView2* g, const QString& teaNo) { return int(numbers(g).indexOf(teaNo)); }
};

}  // namespace

// The backup's rows by teacher number under the backup's month; borderless, read-only; "Exit" and
// "View All" load afresh; the file never changes.
TEST_F(HistoryGridTest, BackupRowsUnderTheBackupMonth) {
    const QByteArray before = digest(path);
    ASSERT_NE(viewer(), nullptr);
    frmView2* g = viewAll();
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(g->Caption(), "Salary Database");
    EXPECT_EQ(g->Label4->Caption(), "2009 December");
    EXPECT_TRUE(g->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(g->Command1->Caption(), "Exit");
    EXPECT_EQ(g->con.Mode(), db::adModeRead);
    EXPECT_TRUE(g->DG2->Locked());
    EXPECT_EQ(numbers(g), QStringList({"1", "5", "10", "12", "21"}));

    ASSERT_EQ(g->DG2->ColumnCount(), 46);
    const std::pair<int, const char*> headings[] = {{0, "No"},         {1, "Name"},     {9, "Stamp"},   {18, "LoanSchIII"},
                                                    {34, "Other Loan III"}, {39, "Sal: No"}, {40, "loanAcc"}, {45, "BLTot"}};
    for (auto [col, heading] : headings) EXPECT_EQ(g->DG2->ColumnCaption(col), heading) << col;
    for (int col : {0, 8, 10, 20, 23, 45}) EXPECT_EQ(g->DG2->ColumnWidth(col), g->DG2->DefaultColumnWidth()) << col;
    EXPECT_EQ(g->DG2->ColumnWidth(9), 900);
    EXPECT_EQ(g->DG2->ColumnWidth(21), 1200);
    EXPECT_EQ(g->DG2->ColumnWidth(22), 1200);

    type(g->Text1, "2");
    click(g->Command1);
    EXPECT_FALSE(isLoaded<frmView2>());
    EXPECT_EQ(g->rs.State(), db::adStateClosed);
    g = viewAll();
    EXPECT_EQ(g->Text1->Text(), "");
    EXPECT_EQ(numbers(g), QStringList({"1", "5", "10", "12", "21"}));
    click(g->Command1);
    forms::form<frmMain11>()->Unload();
    EXPECT_EQ(digest(path), before);
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// Each keystroke narrows the backup's rows: the start of the teacher number, any part of the name;
// quotes are text. The record set stays open.
TEST_F(HistoryGridTest, SearchesNarrowTheBackupRows) {
    ASSERT_NE(viewer(), nullptr);
    frmView2* g = viewAll();
    struct Case {
        TextBox* box;
        const char* typed;
        QStringList found;
    };
    const Case cases[] = {
        {g->Text1, "1", {"1", "10", "12"}},
        {g->Text1, "12", {"12"}},
        {g->Text1, "9", {}},  // 99 is the current month's, not the backup's
        {g->Text1, "x", {}},
        {g->Text2, "silva", {"1", "10"}},
        {g->Text2, "d'S", {"1"}},
        {g->Text2, "'", {"1"}},
        {g->Text2, "' or '1'='1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g->Text1->setText("");
        g->Text2->setText("");
        EXPECT_EQ(g->DG2->RowCount(), 5);
        type(c.box, c.typed);
        EXPECT_EQ(sorted(numbers(g)), c.found);
        EXPECT_EQ(g->rs.State(), db::adStateOpen);
    }
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A pick shows the teacher in the viewer with two decimals everywhere, hides the grid and empties the
// name box; the viewer's moves go on from the record it showed before the pick.
TEST_F(HistoryGridTest, PickShowsTheTeacherInTheViewer) {
    frmMain11* w = viewer();
    ASSERT_NE(w, nullptr);
    click(w->cmdNext);
    ASSERT_EQ(w->txtTeaNo->Text(), "5");
    frmView2* g = viewAll();
    type(g->Text2, "fern");
    ASSERT_EQ(numbers(g), QStringList({"12"}));
    dblClickRow(g->DG2, 0);

    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(g->Visible());
    EXPECT_TRUE(isLoaded<frmView2>());
    EXPECT_EQ(g->Text2->Text(), "");
    EXPECT_EQ(g->DG2->RowCount(), 5);
    const std::pair<const char*, const char*> shown[] = {
        {"txtTeaNo", "12"},     {"txtName", "Fernando"},  {"cmbTitle", "Mrs. "},     {"txtPSNo", "P12"},
        {"txtAccNum", "A-12"},  {"cmbBank", "BOC"},       {"txtBS", "750.00"},       {"txtIncre", "12.50"},
        {"txtStamp", "-2.25"},  {"txtTotal", "762.50"},   {"txtDedu", "-2.25"},      {"txtDedu2", "764.75"},
        {"txtTotalDedu", "-2.25"}, {"txtFAmount", "764.75"}, {"txtWFTot", "0.00"}, {"txtBLoan", "0.00"}};
    for (auto [box, expected] : shown) EXPECT_EQ(text(w, box), expected) << box;

    click(w->cmdNext);
    EXPECT_EQ(w->txtTeaNo->Text(), "10");
    click(w->cmdView);
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(g->Text2->Text(), "");
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A pick on an empty list: "Record Blank", nothing else. A row without a basic salary: the copy goes on
// and the pass stops at its first box, without a message.
TEST_F(HistoryGridTest, RecordBlankAndAnEmptyBasicSalary) {
    execIn(path, {"update SP set BS = NULL, CoLe = 100 where TeaNo = 21"});
    frmMain11* w = viewer();
    ASSERT_NE(w, nullptr);
    frmView2* g = viewAll();
    type(g->Text1, "7");
    ASSERT_EQ(g->DG2->RowCount(), 0);
    expectMsgBox("Record Blank", vbOKOnly, "");
    g->RecordPick();
    verifyMsgBoxes();
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(w->txtTeaNo->Text(), "1");

    g->Text1->setText("2");
    dblClickRow(g->DG2, rowOf(g, "21"));
    EXPECT_EQ(w->txtTeaNo->Text(), "21");
    EXPECT_EQ(w->txtBS->Text(), "");
    EXPECT_EQ(w->txtCoLE->Text(), "100");  // not rounded: the pass stopped at txtBS
    EXPECT_EQ(g->Text2->Text(), "");
    EXPECT_FALSE(g->Visible());
}

// A search whose query fails says so and keeps the rows and an open record set, and a pick still works.
TEST_F(HistoryGridTest, FailingSearchKeepsTheRows) {
    ASSERT_NE(viewer(), nullptr);
    frmView2* g = viewAll();
    type(g->Text1, "1");
    execIn(path, {"alter table SP rename to SP_gone"});
    expectMsgBox("The salary records could not be searched.\nno such table: SP", vbCritical, "Salary Database");
    type(g->Text2, "a");
    verifyMsgBoxes();
    EXPECT_EQ(sorted(numbers(g)), QStringList({"1", "10", "12"}));
    EXPECT_EQ(g->rs.State(), db::adStateOpen);
    expectMsgBoxContaining("could not be searched");  // the pick empties the name box, which searches again
    dblClickRow(g->DG2, rowOf(g, "10"));
    verifyMsgBoxes();
    EXPECT_EQ(forms::form<frmMain11>()->txtTeaNo->Text(), "10");
    EXPECT_EQ(sorted(numbers(g)), QStringList({"1", "10", "12"}));
}

// A viewer closed by the user: the pick loads it again on the held backup. When that load fails, its
// message is all: the pick ends and the grid stays as it was.
TEST_F(HistoryGridTest, PickReloadsAClosedViewer) {
    frmMain11* w = viewer();
    ASSERT_NE(w, nullptr);
    frmView2* g = viewAll();
    closeWindow(w);
    ASSERT_FALSE(isLoaded<frmMain11>());
    dblClickRow(g->DG2, rowOf(g, "21"));
    ASSERT_TRUE(isLoaded<frmMain11>());
    w = forms::form<frmMain11>();
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->txtTeaNo->Text(), "21");
    EXPECT_EQ(w->txtBS->Text(), "2100.00");
    EXPECT_EQ(w->lblMonth->Caption(), "December");
    EXPECT_FALSE(g->Visible());

    click(w->cmdView);
    type(g->Text2, "e");
    closeWindow(w);
    ASSERT_TRUE(QFile::remove(path));
    expectMsgBoxContaining("does not exist");
    dblClickRow(g->DG2, rowOf(g, "5"));
    verifyMsgBoxes();
    EXPECT_EQ(msgBoxes().size(), 1);
    EXPECT_FALSE(isLoaded<frmMain11>());
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(g->Text2->Text(), "e");
    EXPECT_EQ(sorted(numbers(g)), QStringList({"5", "10", "12", "21"}));
}

// "Load File" on another backup unloads the grid; "View All" then lists the new file's teachers.
TEST_F(HistoryGridTest, AnotherBackupReopensTheGrid) {
    ASSERT_NE(viewer(), nullptr);
    viewAll();
    const QString january = backup("2010-January.mdb", "2010", "January");
    ASSERT_NE(load("2010-January.mdb"), nullptr);
    EXPECT_FALSE(isLoaded<frmView2>());
    frmView2* g = viewAll();
    EXPECT_EQ(numbers(g), QStringList({"99"}));
    EXPECT_EQ(g->Label4->Caption(), "2010 January");
    EXPECT_EQ(history::heldBackupPath(), january);
}
