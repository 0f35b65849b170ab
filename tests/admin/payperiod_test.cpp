// The pay period window: Change, Apply, Next and Exit in its three modes.

#include "AdminTest.h"

class PayPeriodTest : public AdminTest {
protected:
    // The window as the main window's "Update" ("2") or "Previous " ("") opens it, over a shown main window.
    frmLogin2* openFromMain(const QString& mode) {
        forms::form<frmMain>()->Show();
        auto* w = forms::form<frmLogin2>();
        w->Show();
        w->Text1->setText(mode);
        return w;
    }
    void applyOk(frmLogin2* w) {
        expectMsgBox("Successfully Changed", forms::vbOKOnly, "Success");
        click(w->cmd_apply);
        verifyMsgBoxes();
    }
    QStringList storedMonth() const { return program->query("select Year1, Month1 from Bank").value(0); }
};

TEST_F(PayPeriodTest, StatementTextIsExactAndQuotesAreDoubled) {
    const struct { const char* year; const char* month; const char* sql; } cases[] = {
        {"2012", "March", " UPDATE Bank SET  Year1 = '2012', Month1 = 'March'"},
        {" 2013  ", "  July ", " UPDATE Bank SET  Year1 = '2013', Month1 = 'July'"},
        {"", "", " UPDATE Bank SET  Year1 = '', Month1 = ''"},
        {"20'12", "O'Brien's", " UPDATE Bank SET  Year1 = '20''12', Month1 = 'O''Brien''s'"},
    };
    for (const auto& c : cases) EXPECT_EQ(frmLogin2::applyStatement(c.year, c.month), c.sql) << c.month;
}

TEST_F(PayPeriodTest, LoadShowsTheSchoolDetailsAndStoredPayMonthLocked) {
    program->exec("UPDATE Bank SET sn = 'Hill School', sa = 'Road 1', tn = '0112', fn = NULL, ea = 'a@b', zo = 'West', "
                  "Year1 = '2009', Month1 = 'Décembre'");
    auto* w = openFromMain("");
    EXPECT_EQ(w->Caption(), "New Entry");
    EXPECT_EQ(w->lblSN->Caption(), "Hill School");
    EXPECT_EQ(w->lblSA->Caption(), "Road 1");
    EXPECT_EQ(w->lblTN->Caption(), "0112");
    EXPECT_EQ(w->lblFN->Caption(), "");
    EXPECT_EQ(w->lblEA->Caption(), "a@b");
    EXPECT_EQ(w->lblZO->Caption(), "West");
    // Values outside the lists are shown as stored.
    EXPECT_EQ(w->cmbYear1->Text(), "2009");
    EXPECT_EQ(w->cmbMonth1->Text(), "Décembre");
    ASSERT_EQ(w->cmbYear1->ListCount(), 9);
    EXPECT_EQ(w->cmbYear1->List(0), "2010");
    EXPECT_EQ(w->cmbYear1->List(8), "2018");
    ASSERT_EQ(w->cmbMonth1->ListCount(), 12);
    EXPECT_EQ(w->cmbMonth1->List(0), "January");
    EXPECT_EQ(w->cmbMonth1->List(11), "December");
    EXPECT_TRUE(w->cmbYear1->Locked());
    EXPECT_TRUE(w->cmbMonth1->Locked());
    EXPECT_FALSE(w->cmd_apply->isEnabled());
    EXPECT_TRUE(w->cmd_Change->isEnabled());
    EXPECT_EQ(w->Label6->Caption(), "Click Change Button  to update");
}

TEST_F(PayPeriodTest, ChangeOffersTheCurrentMonthAndOnlyApplyLeadsOn) {
    auto* w = openFromMain("2");
    click(w->cmd_Change);
    EXPECT_EQ(w->cmbYear1->Text(), "2012");
    EXPECT_EQ(w->cmbMonth1->Text(), "June");
    EXPECT_FALSE(w->cmbYear1->Locked());
    EXPECT_FALSE(w->cmbMonth1->Locked());
    EXPECT_EQ(w->cmbYear1->SelStart(), 0);
    EXPECT_EQ(w->cmbYear1->SelLength(), 4);
    for (auto* b : {w->cmd_Change, w->cmdOK, w->cmd_close}) EXPECT_FALSE(b->isEnabled()) << b->Name().toStdString();
    EXPECT_TRUE(w->cmd_apply->isEnabled());
    // Enter does nothing while the default button is off.
    pressKey(w->cmbYear1, forms::vbKeyReturn);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(storedMonth(), QStringList({"2010", "January"}));

    applyOk(w);
    EXPECT_EQ(storedMonth(), QStringList({"2012", "June"}));
    EXPECT_TRUE(w->cmbYear1->Locked());
    for (auto* b : {w->cmd_Change, w->cmdOK, w->cmd_close}) EXPECT_TRUE(b->isEnabled()) << b->Name().toStdString();
    EXPECT_FALSE(w->cmd_apply->isEnabled());
}

TEST_F(PayPeriodTest, ApplyStoresTheBoxesTrimmed) {
    const struct { QDateTime now; const char* year; const char* month; QStringList stored; } cases[] = {
        {QDateTime(QDate(2021, 3, 2), QTime(9, 0)), nullptr, nullptr, {"2021", "March"}},
        {QDateTime(QDate(2012, 6, 15), QTime(9, 0)), " 2013 ", "  May", {"2013", "May"}},
        {QDateTime(QDate(2012, 6, 15), QTime(9, 0)), "2009", "December ", {"2009", "December"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.join("/").toStdString());
        forms::resetProgram();
        setNow(c.now);
        auto* w = openFromMain("2");
        click(w->cmd_Change);
        if (c.year) w->cmbYear1->setText(c.year);
        if (c.month) w->cmbMonth1->setText(c.month);
        applyOk(w);
        EXPECT_EQ(storedMonth(), c.stored);
        EXPECT_EQ(program->value("select count(*) from SP"), "0");
        EXPECT_EQ(program->value("select count(*) from Bank"), "1");
    }
}

// A year that is not four digits, or a month that is not one of the list's names, is refused naming the
// box; nothing is stored and the boxes stay open.
TEST_F(PayPeriodTest, ApplyRefusesAYearOrMonthThatIsNone) {
    const QString year = "The year \"%1\" is not a year of four digits.\nNothing was stored.";
    const QString month = "The month \"%1\" is not one of the twelve month names of the list.\nNothing was stored.";
    const struct { QString year, month, message; bool yearBox; } cases[] = {
        {"abcd", "June", year.arg("abcd"), true},
        {"12", "June", year.arg("12"), true},
        {"20123", "June", year.arg("20123"), true},
        {"", "June", year.arg(""), true},
        {"'; DROP TABLE SP; --", "June", year.arg("'; DROP TABLE SP; --"), true},
        {"2012", "Smarch", month.arg("Smarch"), false},
        {"2012", "june", month.arg("june"), false},
        {"2012", "Ju'ly", month.arg("Ju'ly"), false},
        {"2012", "", month.arg(""), false},
    };
    auto* w = openFromMain("2");
    click(w->cmd_Change);
    for (const auto& c : cases) {
        SCOPED_TRACE((c.year + "/" + c.month).toStdString());
        w->cmbYear1->setText(c.year);
        w->cmbMonth1->setText(c.month);
        expectMsgBox(c.message, forms::vbOKOnly | forms::vbExclamation, "New Entry");
        click(w->cmd_apply);
        verifyMsgBoxes();
        EXPECT_EQ(storedMonth(), QStringList({"2010", "January"}));
        EXPECT_FALSE(w->cmbYear1->Locked());
        EXPECT_FALSE(w->cmbMonth1->Locked());
        EXPECT_TRUE(w->cmd_apply->isEnabled());
        for (auto* b : {w->cmd_Change, w->cmdOK, w->cmd_close}) EXPECT_FALSE(b->isEnabled()) << b->Name().toStdString();
        EXPECT_EQ(focusOf(w), c.yearBox ? w->cmbYear1 : w->cmbMonth1);
    }
    EXPECT_EQ(program->value("select count(*) from SP"), "0");
}

// "Apply" that changes no row, or fails, says so; the boxes stay open, and apply once the row is back.
TEST_F(PayPeriodTest, ApplyThatStoresNothingIsNotReportedAsDone) {
    const struct { const char* what; const char* sql; const char* undo; const char* reason; } cases[] = {
        {"no Bank row", "CREATE TABLE Kept AS SELECT * FROM Bank; DELETE FROM Bank",
         "INSERT INTO Bank SELECT * FROM Kept; DROP TABLE Kept", "The database holds no school details row."},
        {"no Bank table", "ALTER TABLE Bank RENAME TO Bank2", "ALTER TABLE Bank2 RENAME TO Bank", "no such table: Bank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::resetProgram();
        auto* w = openFromMain("2");
        click(w->cmd_Change);
        program->exec(c.sql);
        expectMsgBox(QString("The pay period could not be stored.\n") + c.reason, forms::vbCritical, "New Entry");
        click(w->cmd_apply);
        verifyMsgBoxes();
        EXPECT_FALSE(w->cmbYear1->Locked());
        EXPECT_FALSE(w->cmbMonth1->Locked());
        EXPECT_TRUE(w->cmd_apply->isEnabled());
        for (auto* b : {w->cmd_Change, w->cmdOK, w->cmd_close}) EXPECT_FALSE(b->isEnabled()) << b->Name().toStdString();

        program->exec(c.undo);
        applyOk(w);
        EXPECT_EQ(storedMonth(), QStringList({"2012", "June"}));
        EXPECT_TRUE(w->cmdOK->isEnabled());
        program->exec("UPDATE Bank SET Year1 = '2010', Month1 = 'January'");
    }
}

TEST_F(PayPeriodTest, NextShowsTheMainWindowWithTheUntrimmedBoxes) {
    auto* w = openFromMain("2");
    click(w->cmd_Change);
    w->cmbYear1->setText(" 2013 ");
    applyOk(w);
    click(w->cmdOK);
    auto* main = forms::form<frmMain>();
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(main->lblYear->Caption(), " 2013 ");
    EXPECT_EQ(main->lblMonth->Caption(), "June");
    EXPECT_FALSE(forms::isLoaded<frmLogin2>());
    EXPECT_EQ(storedMonth(), QStringList({"2013", "June"}));
}

TEST_F(PayPeriodTest, EnterPressesNext) {
    auto* w = openFromMain("");
    pressKey(w->cmbMonth1, forms::vbKeyReturn);
    EXPECT_FALSE(forms::isLoaded<frmLogin2>());
    EXPECT_EQ(forms::form<frmMain>()->lblMonth->Caption(), "January");
}

TEST_F(PayPeriodTest, ExitAfterTheLoginEndsTheProgramEvenAfterApply) {
    auto* w = logIn();
    click(w->cmd_Change);
    applyOk(w);
    click(w->cmd_close);
    EXPECT_TRUE(forms::programEnded());
    EXPECT_FALSE(forms::isLoaded<frmLogin2>());
    EXPECT_FALSE(forms::isLoaded<frmMain>());
    EXPECT_EQ(storedMonth(), QStringList({"2012", "June"}));
}

TEST_F(PayPeriodTest, ClosingTheWindowTheLoginOpenedEndsTheProgram) {
    auto* w = logIn();
    closeWindow(w);
    EXPECT_TRUE(forms::programEnded());
    EXPECT_FALSE(forms::isLoaded<frmMain>());
}

TEST_F(PayPeriodTest, ExitFromTheMainWindowSetsItsLabelsToTheStoredMonth) {
    for (const char* mode : {"2", ""}) {
        SCOPED_TRACE(mode);
        forms::resetProgram();
        program->exec("UPDATE Bank SET Year1 = '2011', Month1 = 'May'");
        auto* w = openFromMain(mode);
        auto* main = forms::form<frmMain>();
        main->lblYear->setCaption("1999");
        main->lblMonth->setCaption("Nothing");
        // Stored behind the window's back: Exit reads the row afresh.
        program->exec("UPDATE Bank SET Year1 = '2014', Month1 = 'August'");
        click(w->cmd_close);
        EXPECT_FALSE(forms::programEnded());
        EXPECT_EQ(main->lblYear->Caption(), "2014");
        EXPECT_EQ(main->lblMonth->Caption(), "August");
        EXPECT_TRUE(main->Visible());
        // The window stays loaded but hidden, with an empty mode box.
        ASSERT_TRUE(forms::isLoaded<frmLogin2>());
        EXPECT_FALSE(forms::form<frmLogin2>()->Visible());
        EXPECT_EQ(forms::form<frmLogin2>()->Text1->Text(), "");
    }
}
