#include "data/ConnectionStrings.h"
#include "families/MoneyPass.h"
#include "records/MainFixture.h"
#include "records/frmView.h"

#include "support/GridRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <tuple>

namespace {

class GridTest : public MainWindowTest {
protected:
    // The main window on its first teacher for the pay period 2012 June, shown; then "View All".
    frmView* openGrid() {
        frmMain* w = open();
        w->lblYear->setCaption("2012");
        w->lblMonth->setCaption("June");
        w->Show();
        click(w->cmdView);
        return forms::form<frmView>();
    }
    // The teacher numbers the grid lists, in grid order.
    static QStringList numbers(frmView* g) { return gridColumn(g->DG1); }
    static QStringList sorted(const QStringList& l) { return byNumber(l); }
    static int rowOf(frmView* v, const QString& teaNo) { return int(numbers(v).indexOf(teaNo)); }
};

const char* const Headings[] = {
    "No",          "Name",         "Basic",        "Cost of Leaving", "Festival Ad.",  "Increment",   "Special Ad.",
    "Total",       "WNOP",         "Stamp",        "Agrahara",        "EDCS",          "Prop. Loan",  "Com. Loan",
    "LoanSchI",    "LoanSchII",    "Festi. Ad",    "Welfare",         "LoanSchIII",    "WF Loan",     "GuruSetha",
    "Ten M.Loan",  "Total Deduc",  "Full Amount",  "Deduction",       "Deduction1",    "Pri;Allowance",
    "Other Allowance", "WOP Arreas", "House Rent", "Deduction2",      "ACC; No",       "Bank",        "Other Loan I",
    "Other Loan III", "Guru Acc No", "Guru Bank",  "Title",           "Welfare Total", "Sal: No",     "loanAcc",
    "loanBank",    "loanAcc1",     "loanBank1",    "LoanSchIV",       "BLTot"};

}  // namespace

// Load: title, headings, widths, the rows in teacher-number order; a search turns the headings into the
// column names; "Exit" and "View All" load afresh.
TEST_F(GridTest, LoadHeadingsWidthsAndReopen) {
    for (int no : {3, 1, 2}) teacher(no);
    frmView* v = openGrid();
    EXPECT_TRUE(v->Visible());
    EXPECT_EQ(v->Caption(), "Salary Database");
    EXPECT_EQ(v->Label4->Caption(), "2012 June");
    ASSERT_EQ(v->DG1->ColumnCount(), 46);
    for (int c = 0; c < 46; ++c) {
        EXPECT_EQ(v->DG1->ColumnCaption(c), Headings[c]) << c;
        const double width = c == 9 ? 900 : (c == 21 || c == 22) ? 1200 : v->DG1->DefaultColumnWidth();
        EXPECT_EQ(v->DG1->ColumnWidth(c), width) << c;
    }
    EXPECT_TRUE(v->DG1->Locked());
    EXPECT_EQ(numbers(v), QStringList({"1", "2", "3"}));

    type(v->Text1, "2");
    EXPECT_EQ(numbers(v), QStringList({"2"}));
    EXPECT_EQ(v->DG1->ColumnCaption(0), "TeaNo");
    EXPECT_EQ(v->DG1->ColumnWidth(9), v->DG1->DefaultColumnWidth());

    click(v->Command1);
    EXPECT_FALSE(forms::isLoaded<frmView>());
    EXPECT_EQ(v->rs.State(), db::adStateClosed);
    v = (click(forms::form<frmMain>()->cmdView), forms::form<frmView>());
    EXPECT_EQ(v->Text1->Text(), "");
    EXPECT_EQ(v->DG1->ColumnCaption(0), "No");
    EXPECT_EQ(numbers(v), QStringList({"1", "2", "3"}));
}

// Every keystroke searches: the start of the teacher number, or any part of the name without regard to
// case; quotes are taken as text, "%" and "_" as patterns; a teacher number search for letters matches
// nothing. The record set stays open under the grid and no box appears.
TEST_F(GridTest, SearchesByNumberPrefixAndNamePart) {
    const std::pair<int, const char*> teachers[] = {{1, "D'Silva"}, {2, "Perera"},   {10, "de Silva"},
                                                    {12, "Fernando"}, {21, "Silvester"}, {100, "Bandara"}};
    for (auto [no, name] : teachers) teacher(no, {{"Name", name}});
    frmView* v = openGrid();
    struct Case { forms::TextBox* box; const char* typed; QStringList found; };
    const Case cases[] = {
        {v->Text1, "1", {"1", "10", "12", "100"}},
        {v->Text1, "10", {"10", "100"}},
        {v->Text1, "2", {"2", "21"}},
        {v->Text1, "7", {}},
        {v->Text1, "x", {}},
        {v->Text1, "1'", {}},
        {v->Text1, "1 or 1=1", {}},
        {v->Text1, "%", {"1", "2", "10", "12", "21", "100"}},
        {v->Text1, "1_", {"10", "12", "100"}},
        {v->Text1, "_1", {"21"}},
        {v->Text2, "silva", {"1", "10"}},
        {v->Text2, "SIL", {"1", "10", "21"}},
        {v->Text2, "d'S", {"1"}},
        {v->Text2, "'", {"1"}},
        {v->Text2, "' or '1'='1", {}},
        {v->Text2, "zzz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        v->Text1->setText("");
        v->Text2->setText("");
        EXPECT_EQ(v->DG1->RowCount(), 6);  // an emptied box lists every teacher
        type(c.box, c.typed);
        EXPECT_EQ(sorted(numbers(v)), c.found);
        EXPECT_EQ(v->rs.State(), db::adStateOpen);
        EXPECT_EQ(v->rs.RecordCount(), int(c.found.size()));
    }
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// The statements the searches run: the typed text as it is, a quote doubled.
TEST_F(GridTest, SearchStatements) {
    const std::tuple<QString (*)(const QString&), const char*, const char*> cases[] = {
        {&frmView::numberSearch, "12", "SELECT * FROM SP WHERE Teano Like '12%'"},
        {&frmView::numberSearch, "", "SELECT * FROM SP WHERE Teano Like '%'"},
        {&frmView::numberSearch, "1'", "SELECT * FROM SP WHERE Teano Like '1''%'"},
        {&frmView::nameSearch, "Silva", "SELECT * FROM SP WHERE Name Like '%Silva%'"},
        {&frmView::nameSearch, "D'Silva", "SELECT * FROM SP WHERE Name Like '%D''Silva%'"},
        {&frmView::nameSearch, "", "SELECT * FROM SP WHERE Name Like '%%'"},
    };
    for (auto [search, typed, sql] : cases) EXPECT_EQ(search(typed), sql) << typed;
}

// A search whose query fails says so, keeps the rows shown and the record set open; a pick still works.
TEST_F(GridTest, FailingSearchKeepsTheGrid) {
    for (int no : {1, 2, 11}) teacher(no);
    frmView* v = openGrid();
    type(v->Text1, "1");
    program->exec("alter table SP rename to SP_gone");
    for (int key = 0; key < 7; ++key)  // one box per keystroke
        expectMsgBox("The salary records could not be searched.\nno such table: SP", forms::vbCritical,
                     "Salary Database");
    type(v->Text2, "Teacher");
    verifyMsgBoxes();
    EXPECT_EQ(sorted(numbers(v)), QStringList({"1", "11"}));
    EXPECT_EQ(v->rs.State(), db::adStateOpen);
    expectMsgBoxContaining("The salary records could not be searched.");  // the pick empties the name box
    dblClickRow(v->DG1, rowOf(v, "11"));
    verifyMsgBoxes();
    EXPECT_EQ(forms::form<frmMain>()->txtTeaNo->Text(), "11");
    EXPECT_FALSE(v->Visible());
}

// The pick shows the teacher as the main window shows him, except "Full Amount" with two decimals;
// "Update" goes off, the record counter stays, the grid hides with the name box emptied.
TEST_F(GridTest, PickWritesTheRecordIntoTheMainWindow) {
    teacher(1, {{"BS", 500}});
    teacher(2, {{"Name", "Kamala Perera"}, {"Title", "Mrs. "}, {"PSNo", "P-22"}, {"BS", 950}, {"Incre", 12.5},
                {"Stamp", 1.125}, {"Welfare", 40}, {"LoanSchIII", 300}, {"loanAcc", "77"}, {"loanBank", "HNB"},
                {"Gurusetha", 0}, {"Guruacc", "5"}, {"Gurubank", "Peoples"}, {"AccNum", "123-4"}, {"Bank", "BOC"}});
    frmView* v = openGrid();
    frmMain* w = forms::form<frmMain>();
    type(v->Text1, "2");
    type(v->Text2, "per");
    ASSERT_EQ(numbers(v), QStringList({"2"}));
    dblClickRow(v->DG1, 0);

    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(v->Visible());
    EXPECT_TRUE(forms::isLoaded<frmView>());
    EXPECT_FALSE(w->cmdUpdate->Enabled());
    EXPECT_EQ(counter(w), "1 of 2");
    EXPECT_EQ(v->Text1->Text(), "2");
    EXPECT_EQ(v->Text2->Text(), "");
    EXPECT_EQ(v->DG1->RowCount(), 2);
    EXPECT_EQ(w->txtDedu2->Text(), "961.38");
    const QStringList picked = screen(w);

    // The same teacher through the main window's own navigation: only "Full Amount" differs.
    w->cmdNext_Click();
    EXPECT_EQ(w->txtDedu2->Text(), "961.38");
    QStringList own = screen(w);
    EXPECT_EQ(picked, own);
    const std::pair<const char*, const char*> shown[] = {
        {"txtTeaNo", "2"},        {"txtName", "Kamala Perera"}, {"cmbTitle", "Mrs. "},  {"txtPSNo", "P-22"},
        {"txtBS", "950.00"},      {"txtIncre", "12.50"},        {"txtStamp", "1.12"},   {"txtTotal", "962.50"},
        {"txtLoanAcc", "77"},     {"cmbLoanBank", "HNB"},       {"txtGuruAcc", "0"},    {"cmbGuruBank", "None"},
        {"txtAccNum", "123-4"},   {"cmbBank", "BOC"},           {"txtFAmount", "621.38"}};
    for (auto [box, text_] : shown) EXPECT_EQ(text(w, box), text_) << box;

    // "View All" brings back the same window as the pick left it.
    click(w->cmdView);
    EXPECT_TRUE(v->Visible());
    EXPECT_EQ(v->Text1->Text(), "2");
}

// "View All" after a pick reads the rows again: a teacher deleted meanwhile is gone, one added is there,
// and the grid keeps what its last search asked for.
TEST_F(GridTest, ViewAllReadsTheRowsAfresh) {
    for (int no = 1; no <= 3; ++no) teacher(no, {{"Name", QString("Teacher %1").arg(no)}});
    frmView* v = openGrid();
    frmMain* w = forms::form<frmMain>();
    ASSERT_EQ(numbers(v), QStringList({"1", "2", "3"}));
    dblClickRow(v->DG1, rowOf(v, "3"));
    ASSERT_EQ(w->txtTeaNo->Text(), "3");

    expectMsgBox("Do you really want to delete the current record?", forms::vbYes);
    expectMsgBox("The record has been deleted successfully.");
    click(w->cmdDelete);
    verifyMsgBoxes();
    ASSERT_EQ(program->value("select count(*) from SP where TeaNo = 3"), "0");
    teacher(7, {{"Name", "Teacher 7"}});

    click(w->cmdView);
    EXPECT_TRUE(v->Visible());
    EXPECT_EQ(sorted(numbers(v)), QStringList({"1", "2", "7"}));
    EXPECT_EQ(rowOf(v, "3"), -1);

    // With a search typed, the search is run again.
    type(v->Text1, "7");
    ASSERT_EQ(numbers(v), QStringList({"7"}));
    w->Show();
    program->exec("DELETE FROM SP WHERE TeaNo = 7");
    teacher(70, {{"Name", "Teacher 70"}});
    click(w->cmdView);
    EXPECT_EQ(v->Text1->Text(), "7");
    EXPECT_EQ(numbers(v), QStringList({"70"}));

    // Before any search the headings stay as the load set them.
    click(v->Command1);
    v = (click(w->cmdView), forms::form<frmView>());
    dblClickRow(v->DG1, rowOf(v, "1"));
    program->exec("DELETE FROM SP WHERE TeaNo = 2");
    click(w->cmdView);
    EXPECT_EQ(sorted(numbers(v)), QStringList({"1", "70"}));
    EXPECT_EQ(v->DG1->ColumnCaption(0), "No");
    EXPECT_EQ(v->DG1->ColumnWidth(9), 900);
}

// A whole-number Full Amount: the main window's pass shows 950, the grid's pick 950.00.
TEST_F(GridTest, PickLeavesFullAmountWithTwoDecimals) {
    teacher(1, {{"BS", 950}});
    frmView* v = openGrid();
    frmMain* w = forms::form<frmMain>();
    EXPECT_EQ(w->txtDedu2->Text(), "950");
    dblClickRow(v->DG1, 0);
    EXPECT_EQ(w->txtDedu2->Text(), "950.00");
    EXPECT_EQ(w->txtFAmount->Text(), "950");
}

// While the main window adds or edits a record a pick is refused and nothing changes: with the buttons as
// adding leaves them, and in the modes "Add" and "Update" really enter. Back in browse mode the same pick
// goes through.
TEST_F(GridTest, PickRefusedWhileAddingOrEditing) {
    teacher(1);
    teacher(2, {{"Name", "Other"}, {"BS", 700}});
    frmView* v = openGrid();
    frmMain* w = forms::form<frmMain>();
    auto cancel = [&] {
        expectMsgBox("Do you really want to cancel this update?", forms::vbYesNo | forms::vbExclamation, "CANCEL",
                     forms::vbYes);
        click(w->cmdCancel);
    };
    struct Mode { const char* name; std::function<void()> enter, leave; };
    const Mode modes[] = {
        {"buttons as adding leaves them",
         [&] {
             w->cmdAdd->setVisible(false);
             w->cmdSave->setVisible(true);
             w->cmdUpdate->setEnabled(false);
             w->cmdCancel->setEnabled(true);
             w->LockRecordBoxes(false);
         },
         [&] {
             w->cmdSave->setVisible(false);
             w->cmdAdd->setVisible(true);
         }},
        {"add", [&] { click(w->cmdAdd); }, cancel},
        {"edit",
         [&] {
             expectMsgBox("Do you really want to modify the current record?", forms::vbYesNo | forms::vbExclamation,
                          "DELETE", forms::vbYes);
             click(w->cmdUpdate);
         },
         cancel},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        click(w->cmdLast);  // navigation switches "Update" back on after the last pick
        click(w->cmdPrevious);
        m.enter();
        verifyMsgBoxes();
        ASSERT_TRUE(w->cmdSave->Visible());
        w->txtName->setText("New Teacher");  // the clerk has typed a name
        const QStringList before = screen(w);
        expectMsgBox("A record is being added or edited in the main window.\n"
                     "Save or cancel it before picking another record.",
                     forms::vbExclamation, "Salary Database");
        dblClickRow(v->DG1, 1);
        verifyMsgBoxes();
        EXPECT_EQ(screen(w), before);
        EXPECT_TRUE(w->cmdSave->Visible());
        EXPECT_TRUE(v->Visible());
        m.leave();
        verifyMsgBoxes();
        dblClickRow(v->DG1, 1);
        EXPECT_EQ(w->txtName->Text(), "Other");
        EXPECT_FALSE(v->Visible());
        click(w->cmdView);
    }
}

// A pick on an empty list says "Record Blank" and leaves the main window as it was.
TEST_F(GridTest, PickOnEmptyListSaysRecordBlank) {
    teacher(1, {{"BS", 800}});
    frmView* v = openGrid();
    frmMain* w = forms::form<frmMain>();
    type(v->Text1, "9");
    ASSERT_EQ(v->DG1->RowCount(), 0);
    const QStringList before = screen(w);
    expectMsgBox("Record Blank", forms::vbOKOnly, "");
    v->RecordPick();
    verifyMsgBoxes();
    EXPECT_EQ(screen(w), before);
    EXPECT_TRUE(v->Visible());
    EXPECT_TRUE(w->cmdUpdate->Enabled());
}

// A row with an empty amount: the copy goes on, the pass stops at that box without a message.
TEST_F(GridTest, PickOfRowWithEmptyAmountPassesOverThePass) {
    teacher(1);
    teacher(2, {{"BS", QVariant()}, {"CoLe", 100}});
    frmView* v = openGrid();
    frmMain* w = forms::form<frmMain>();
    type(v->Text2, "2");
    dblClickRow(v->DG1, 0);
    EXPECT_EQ(w->txtTeaNo->Text(), "2");
    EXPECT_EQ(w->txtBS->Text(), "");
    EXPECT_EQ(w->txtCoLE->Text(), "100");  // not formatted: the pass stopped at the first box
    EXPECT_EQ(v->Text2->Text(), "");
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A database without the last column of the record (a copy from before it was added): the pick copies
// every other box, formats the amounts, empties the name search and says in one box which step failed.
TEST_F(GridTest, FailedPickStepIsSaid) {
    teacher(1, {{"BS", 500}});
    teacher(2, {{"Name", "Kamala Perera"}, {"BS", 950}, {"Incre", 12.5}});
    frmMain* w = open();
    w->Show();
    program->exec("alter table SP drop column BLTot");
    click(w->cmdView);
    frmView* v = forms::form<frmView>();
    ASSERT_EQ(v->DG1->ColumnCount(), 46);
    EXPECT_EQ(gridColumn(v->DG1, 45), QStringList({"", ""}));  // shown empty
    type(v->Text2, "Kamala");
    expectMsgBox("The picked record was not copied in full.\ncopying \"BLTot\": Item cannot be found in the collection "
                 "corresponding to the requested name or ordinal.\n"
                 "What could not be copied keeps its earlier text.",
                 forms::vbExclamation, "Salary Database");
    dblClickRow(v->DG1, 0);
    verifyMsgBoxes();
    EXPECT_EQ(w->txtTeaNo->Text(), "2");
    EXPECT_EQ(w->txtName->Text(), "Kamala Perera");
    EXPECT_EQ(w->txtBS->Text(), "950.00");
    EXPECT_EQ(w->txtIncre->Text(), "12.50");
    EXPECT_FALSE(v->Visible());
    EXPECT_EQ(v->Text2->Text(), "");
}

// A database that cannot be opened at load: a clear box, an empty grid that searches and picks safely.
TEST_F(GridTest, UnreadableDatabaseAtLoad) {
    teacher(1);
    frmMain* w = open();
    w->Show();
    ASSERT_TRUE(QFile::remove(program->databasePath()));
    expectMsgBoxContaining("The salary records could not be read.");
    click(w->cmdView);
    verifyMsgBoxes();
    frmView* v = forms::form<frmView>();
    EXPECT_TRUE(v->Visible());
    EXPECT_EQ(v->DG1->RowCount(), 0);
    expectMsgBoxContaining("The salary records could not be searched.");
    type(v->Text2, "a");
    verifyMsgBoxes();
    EXPECT_EQ(v->DG1->RowCount(), 0);
    expectMsgBox("Record Blank", forms::vbOKOnly, "");
    v->RecordPick();
    verifyMsgBoxes();
    click(v->Command1);
    EXPECT_FALSE(forms::isLoaded<frmView>());
}

// ---- The same grid over another database file, as a history grid uses it ----

namespace {

QString backupFile;

// A grid over a backup copy, read-only, writing into the main window's boxes without the main window's
// own hooks (no refusal, "Update" left alone).
class frmBackupGrid : public records::RecordGrid {
    FORM(frmBackupGrid)
public:
    CONTROL(Grid, DG2);

protected:
    const records::RecordGridSetup& setup() const override {
        static const records::RecordGridSetup s{
            "DG2",
            [] { return static_cast<records::RecordScreen*>(forms::form<frmMain>()); },
            [](db::Connection& con) {
                con.setMode(db::adModeRead);
                con.Open(data::backupConnectionString(backupFile));
            },
            &records::gridPass,
            nullptr,
            nullptr};
        return s;
    }
};

const forms::Design& frmBackupGrid::design() const {
    static const forms::Design d = records::recordGridDesign("DG2", QStringLiteral("Form2"));
    return d;
}

}  // namespace

// The rows come from the file the setup names, not the current database; the pick without hooks copies
// and formats but leaves "Update" alone; "Exit" closes the record set and keeps the connection.
TEST_F(GridTest, GridOverAnotherDatabaseFile) {
    teacher(1, {{"BS", 100}});
    teacher(2, {{"BS", 200}});
    QTemporaryDir dir;
    backupFile = dir.filePath("2012-May.mdb");
    ASSERT_TRUE(QFile::copy(program->databasePath(), backupFile));
    program->exec("delete from SP where TeaNo = 2");
    teacher(3);

    frmMain* w = open();
    w->lblYear->setCaption("2012");
    w->lblMonth->setCaption("May");
    w->Show();
    frmBackupGrid* g = forms::form<frmBackupGrid>();
    g->Show();
    EXPECT_EQ(g->Caption(), "Salary Database");
    EXPECT_EQ(g->Label4->Caption(), "2012 May");
    auto listed = [g] {
        QStringList n;
        for (int r = 0; r < g->DG2->RowCount(); ++r) n << g->DG2->cellText(r, 0);
        return n;
    };
    EXPECT_EQ(listed(), QStringList({"1", "2"}));
    EXPECT_EQ(g->DG2->ColumnCaption(34), "Other Loan III");
    type(g->Text2, "2");
    EXPECT_EQ(listed(), QStringList({"2"}));

    w->cmdUpdate->setEnabled(true);
    dblClickRow(g->DG2, 0);
    EXPECT_EQ(w->txtTeaNo->Text(), "2");
    EXPECT_EQ(w->txtBS->Text(), "200.00");
    EXPECT_TRUE(w->cmdUpdate->Enabled());
    EXPECT_FALSE(g->Visible());
    EXPECT_EQ(listed(), QStringList({"1", "2"}));  // the emptied name box lists every named teacher

    g->Show();
    click(g->Command1);
    EXPECT_EQ(g->rs.State(), db::adStateClosed);
    EXPECT_EQ(g->con.State(), db::adStateClosed);  // the file is let go
    EXPECT_EQ(program->value("select count(*) from SP"), "2");
    EXPECT_TRUE(msgBoxes().isEmpty());
}
