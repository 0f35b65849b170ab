// Showing a stored row: by position, list values as stored, and rows or databases that cannot be shown.
// (Columns without a value: tests/history/null_columns_test.cpp.)
#include "records/MainFixture.h"

#include "admin/frmLogin.h"

#include <QFile>

// List columns show the stored text whether or not it is in the box's list; text keeps its form.
TEST_F(MainWindowTest, StoredValuesShownAsStored) {
    teacher(7, {{"Bank", "boc"}, {"Title", "Dr. "}, {"AccNum", "00123"}, {"PSNo", "0042"},
                {"LoanSchIV", 250}, {"loanAcc1", "L-9"}, {"loanBank1", "Ceylinco"}});
    frmMain* w = open();
    const std::pair<const char*, const char*> shown[] = {
        {"txtTeaNo", "7"},  {"cmbBank", "boc"},        {"cmbTitle", "Dr. "},       {"txtAccNum", "00123"},
        {"txtPSNo", "0042"}, {"txtLoanAcc1", "L-9"},   {"cmbLoanBank1", "Ceylinco"}, {"txtLoanSchoolIV", "250.00"}};
    for (auto [box, text] : shown) EXPECT_EQ(MainWindowTest::text(w, box), text) << box;
    EXPECT_EQ(w->cmbBank->ListIndex(), -1);
}

// The name, not the position, decides which box shows a column.
TEST_F(MainWindowTest, ColumnsGoToBoxesByName) {
    teacher(1, {{"BS", 100}, {"CoLe", 20}, {"Name", "Perera"}});
    QStringList columns;
    for (const data::SalaryField& f : data::SalaryFields) columns << f.column;
    columns.swapItemsAt(2, 3);  // CoLe before BS
    program->exec("alter table SP rename to SPold");
    program->exec("create table SP as select " + columns.join(',') + " from SPold");
    frmMain* w = open();
    EXPECT_EQ(w->txtName->Text(), "Perera");
    EXPECT_EQ(w->txtBS->Text(), "100.00");
    EXPECT_EQ(w->txtCoLE->Text(), "20.00");
    EXPECT_EQ(w->txtTotal->Text(), "120.00");
}

// A row with no current record is refused like an unshowable one, not thrown out of the check.
TEST_F(MainWindowTest, NoCurrentRowIsAProblemNotACrash) {
    teacher(1);
    frmMain* w = open();
    w->rs.MoveLast();
    w->rs.MoveNext();
    ASSERT_TRUE(w->rs.isEOF());
    QStringList texts;
    QString problem;
    EXPECT_FALSE(data::salaryRowTexts(w->rs, &texts, &problem));
    EXPECT_FALSE(problem.isEmpty());
    w->rs.MoveFirst();
}

// A database that cannot be opened is reported; the window opens empty with nothing to move through.
TEST_F(MainWindowTest, DatabaseThatCannotBeOpened) {
    teacher(1);
    forms::form<frmLogin>()->txtSN->Text();  // the school details are held before the file goes
    ASSERT_TRUE(QFile::remove(program->databasePath()));
    expectMsgBoxContaining("The salary database could not be opened.");
    frmMain* w = open();
    verifyMsgBoxes();
    EXPECT_EQ(counter(w), "0 of 0");
    EXPECT_EQ(w->txtTeaNo->Text(), "");
    for (forms::CommandButton* b : {w->cmdFirst, w->cmdPrevious, w->cmdNext, w->cmdLast, w->cmdUpdate, w->cmdDelete})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
}
