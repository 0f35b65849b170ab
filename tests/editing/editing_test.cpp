#include "editing/EditFixture.h"

#include "admin/frmLogin2.h"
#include "records/frmView.h"

#include <functional>

namespace {

const QString NullValue = "Can't save with null value";
const QString Saved = "The record has been saved successfully.";

}  // namespace

// The buttons, locks and focus after each handler, and after the refusals that keep the mode.
TEST_F(EditTest, ModeTable) {
    for (int no = 1; no <= 3; ++no) teacher(no);
    frmMain* w = openShown();
    struct Step {
        const char* what;
        std::function<void()> act;
        QString mode;
        forms::Control* focus;
    };
    const Step steps[] = {
        {"load", [] {}, Browse, nullptr},
        {"Add", [&] { click(w->cmdAdd); }, Adding, w->txtPSNo},
        {"Save refused", [&] { expectMsgBox(NullValue); click(w->cmdSave); }, Adding, nullptr},
        {"Cancel answered No",
         [&] { expectMsgBox("Do you really want to cancel this update?", forms::vbNo); click(w->cmdCancel); }, Adding,
         nullptr},
        {"Cancel", [&] { cancel(w); }, Browse, w->cmdUpdate},
        {"Update answered No",
         [&] { expectMsgBox("Do you really want to modify the current record?", forms::vbNo); click(w->cmdUpdate); },
         Browse, nullptr},
        {"Update", [&] { edit(w); }, Editing, w->txtPSNo},
        {"Clear", [&] { click(w->cmdClear); }, Editing, nullptr},
        {"Save", [&] { save(w); }, Browse, w->cmdNext},
        {"Delete answered No",
         [&] { expectMsgBox("Do you really want to delete the current record?", forms::vbNo); click(w->cmdDelete); },
         Browse, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        verifyMsgBoxes();
        EXPECT_EQ(modeOf(w), s.mode);
        if (s.focus) { EXPECT_EQ(focusOf(w), s.focus); }
    }
    // With a role other than the administrator's, "Save" and "Cancel" still end with "Update" enabled.
    restart();
    teacher(1);
    teacher(2);
    w = openShown("Clerk");
    click(w->cmdAdd);
    cancel(w);
    EXPECT_EQ(modeOf(w), Browse);
}

// "Add" proposes one more than the highest number in use, and starts from a clean screen.
TEST_F(EditTest, AddStartsACleanRecord) {
    teacher(1, {{"BS", 900}, {"Bank", "BOC"}, {"AccNum", "123"}, {"PSNo", "P1"}, {"Title", "Rev. "},
                {"LoanSchIII", 100}, {"loanAcc", "L1"}, {"loanBank", "Sampath"},
                {"LoanSchIV", 50}, {"loanAcc1", "L2"}, {"loanBank1", "HNB"},
                {"Gurusetha", 25}, {"Guruacc", "G1"}, {"Gurubank", "Peoples"}});
    teacher(7);
    teacher(3);
    frmMain* w = openShown();
    ASSERT_EQ(w->cmbLoanBank->Text(), "Sampath");
    click(w->cmdAdd);
    EXPECT_EQ(w->txtTeaNo->Text(), "8");
    EXPECT_EQ(w->txtName->Text(), "");
    EXPECT_EQ(w->cmbTitle->Text(), "Mr. ");
    EXPECT_EQ(w->cmbBank->Text(), "None");
    for (const char* box : {"txtPSNo", "txtAccNum", "txtLoanAcc", "txtLoanAcc1", "txtGuruAcc"}) EXPECT_EQ(text(w, box), "0") << box;
    for (const char* bank : {"cmbLoanBank", "cmbLoanBank1", "cmbGuruBank"}) EXPECT_EQ(text(w, bank), "None") << bank;
    for (const char* box : {"txtBS", "txtTotal", "txtLoanSchoolIII", "txtGuruS", "txtBLoan", "txtTotalDedu"})
        EXPECT_EQ(text(w, box), "0.00") << box;
    EXPECT_EQ(w->txtFAmount->Text(), "0");
    EXPECT_EQ(w->txtDedu2->Text(), "0");
    EXPECT_EQ(counter(w), "1 of 3");  // the counter still shows the row current before
    EXPECT_EQ(w->txtPSNo->SelStart(), 0);
    EXPECT_EQ(w->txtPSNo->SelLength(), 1);
    EXPECT_EQ(rows().size(), 3);  // nothing is written before "Save"
}

// "Update" compares the pay month with today's month name, exactly; the year takes no part.
TEST_F(EditTest, UpdateOnlyInTheCurrentMonth) {
    struct Case {
        QDate today;
        const char *year, *month;
        bool accepted;
    };
    const Case cases[] = {
        {{2012, 6, 15}, "2012", "June", true},  {{2012, 6, 15}, "1999", "June", true},
        {{2013, 1, 2}, "2013", "January", true}, {{2012, 6, 15}, "2012", "june", false},
        {{2012, 6, 15}, "2012", "June ", false}, {{2012, 7, 1}, "2012", "June", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        restart();
        teacher(1);
        setNow(QDateTime(c.today, QTime(9, 0)));
        frmMain* w = openShown();
        w->lblYear->setCaption(c.year);
        w->lblMonth->setCaption(c.month);
        if (c.accepted) {
            edit(w);
            EXPECT_EQ(modeOf(w), Editing);
            EXPECT_FALSE(forms::isLoaded<frmLogin2>());
        } else {
            expectMsgBox("Please Check and Change 'Year' and 'Month'", forms::vbOKOnly | forms::vbExclamation, "DELETE");
            click(w->cmdUpdate);
            verifyMsgBoxes();
            EXPECT_EQ(modeOf(w), Browse);
            ASSERT_TRUE(forms::isLoaded<frmLogin2>());
            EXPECT_TRUE(forms::form<frmLogin2>()->Visible());
            EXPECT_EQ(forms::form<frmLogin2>()->Text1->Text(), "2");
        }
    }
}

// Every refusal of "Save" leaves the mode, the screen and the stored rows as they were.
TEST_F(EditTest, SaveRefusals) {
    struct Case {
        const char* box;
        QString typed;
        QString message;
        int style;
        QString title;
    };
    const int bad = forms::vbOKOnly | forms::vbExclamation;
    const int info = forms::vbOKOnly | forms::vbInformation;
    const Case cases[] = {
        {"txtName", "", NullValue, info, "Error"},
        {"txtWFTot", "", NullValue, info, "Error"},
        {"txtBLoan", "", NullValue, info, "Error"},
        {"cmbLoanBank", "", NullValue, info, "Error"},
        {"txtWNOP", "1500", "Salary is Less than Zero ", forms::vbOKOnly, ""},
        {"txtBS", "abc", "The amount in \"Basic Salary (Earnings)\" is not a number: \"abc\".\nNothing was saved.", bad,
         "Bad Number"},
        {"txtBS", " ", "The amount in \"Basic Salary (Earnings)\" is not a number: \" \".\nNothing was saved.", bad,
         "Bad Number"},
        {"txtFestiAd", "1,500",
         "The amount in \"Festival Advance (Pay Sheet Deduction)\" reads \"1,500\": it would be stored as 1500, but the "
         "totals count it as 1.\nPlease type it as a plain number, without digit grouping. Nothing was saved.",
         bad, "Bad Number"},
        {"txtWFTot", "12x", "The amount in \"Total (Welfare Deduction)\" is not a number: \"12x\".\nNothing was saved.", bad,
         "Bad Number"},
        {"txtTeaNo", "2",
         "Teacher number 2 already belongs to another record.\nPlease give this teacher a number of its own. Nothing "
         "was saved.",
         bad, "Bad Number"},
        {"txtTeaNo", "1.5", "The teacher number \"1.5\" is not a whole number.\nNothing was saved.", bad, "Bad Number"},
        {"txtTeaNo", "1; delete from SP", "The teacher number \"1; delete from SP\" is not a whole number.\nNothing was saved.",
         bad, "Bad Number"},
        // Only cents: screen, database and paper must show one amount.
        {"txtBS", "40000.005",
         "The amount in \"Basic Salary (Earnings)\" has more than two decimals: \"40000.005\".\nPlease type it in rupees "
         "and cents. Nothing was saved.",
         bad, "Bad Number"},
        {"txtWelfare", "0.001",
         "The amount in \"Welfare Fee (Welfare Deduction)\" has more than two decimals: \"0.001\".\nPlease type it in "
         "rupees and cents. Nothing was saved.",
         bad, "Bad Number"},
        // Amounts no school pays.
        {"txtBS", "1E+300",
         "The amount in \"Basic Salary (Earnings)\" is too large: \"1E+300\".\nAmounts must stay below "
         "1,000,000,000,000. Nothing was saved.",
         bad, "Bad Number"},
        {"txtBS", "1E+309",
         "The amount in \"Basic Salary (Earnings)\" is too large: \"1E+309\".\nAmounts must stay below "
         "1,000,000,000,000. Nothing was saved.",
         bad, "Bad Number"},
        {"txtBS", "1000000000000",
         "The amount in \"Basic Salary (Earnings)\" is too large: \"1000000000000\".\nAmounts must stay below "
         "1,000,000,000,000. Nothing was saved.",
         bad, "Bad Number"},
        {"txtTotal", "1000000000000.00",
         "The amount in \"Total (Earnings)\" is too large: \"1000000000000.00\".\nAmounts must stay below "
         "1,000,000,000,000. Nothing was saved.",
         bad, "Bad Number"},
        {"txtWNOP", "-100",
         "The amount in \"WOP (Pay Sheet Deduction)\" is below zero: \"-100\".\nNothing was saved.", bad,
         "Bad Number"},
        {"txtIncre", "-0.01", "The amount in \"Arrears (Earnings)\" is below zero: \"-0.01\".\nNothing was saved.",
         bad, "Bad Number"},
        {"txtGuruS", "-5", "The amount in \"Gurusetha (Bank Loan Deduction)\" is below zero: \"-5\".\nNothing was saved.",
         bad, "Bad Number"},
        {"txtTeaNo", "0", "The teacher number \"0\" is below 1.\nNothing was saved.", bad, "Bad Number"},
        {"txtTeaNo", "-3", "The teacher number \"-3\" is below 1.\nNothing was saved.", bad, "Bad Number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.box + QString(" = ") + c.typed).toStdString());
        frmMain* w = editFirstOfTwo();
        const auto stored = rows();
        forms::Control* box = w->control(c.box);
        if (auto* t = qobject_cast<forms::TextBox*>(box)) t->setText(c.typed);
        else qobject_cast<forms::ComboBox*>(box)->setText(c.typed);
        const QStringList shown = screen(w);
        expectMsgBox(c.message, c.style, c.title);
        click(w->cmdSave);
        verifyMsgBoxes();
        EXPECT_EQ(modeOf(w), Editing);
        EXPECT_EQ(screen(w), shown);
        EXPECT_EQ(rows(), stored);
        if (c.style == bad) { EXPECT_EQ(focusOf(w), box); }
    }
}

// What "Save" accepts: a blank is not empty, a net pay of zero, the record's own number or a free one,
// and a total typed by hand, stored as typed.
TEST_F(EditTest, SaveStoresTheBoxesAsTheyStand) {
    struct Case {
        const char* box;
        QString typed;
        int storedAs;
        const char* column;
        QString stored;
    };
    const Case cases[] = {
        {"txtName", " ", 1, "Name", " "},
        {"txtBS", "0", 1, "FAmount", "0"},
        {"txtTeaNo", "1", 1, "TeaNo", "1"},
        {"txtTeaNo", "9", 9, "Name", "Teacher 1"},
        {"txtTotal", "12345", 1, "Total", "12345"},
        {"txtAccNum", "O'Brien's", 1, "AccNum", "O'Brien's"},
        {"txtBS", "999999999999.99", 1, "BS", "999999999999.99"},
        {"txtBS", "40000.50", 1, "BS", "40000.5"},
        {"txtWNOP", "0.00", 1, "WNOP", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.box + QString(" = ") + c.typed).toStdString());
        frmMain* w = editFirstOfTwo();
        auto* box = w->control<forms::TextBox>(c.box);
        w->FocusAndSelect(box);
        type(box, c.typed);
        ASSERT_EQ(box->Text(), c.typed);
        save(w);
        EXPECT_EQ(modeOf(w), Browse);
        EXPECT_EQ(column(c.storedAs, c.column), c.stored);
        EXPECT_EQ(rows().size(), 2);
        EXPECT_EQ(column(c.storedAs, "BS"),
                  c.box == QString("txtBS") ? QString::number(c.typed.toDouble(), 'g', 15) : QString("1000"));
    }
}

// A refused or failed save writes nothing; the pending new row stays for the next attempt.
TEST_F(EditTest, FailedWriteLeavesNothingHalfWritten) {
    for (bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "adding" : "editing");
        restart();
        teacher(1, {{"BS", 1000}});
        frmMain* w = openShown();
        if (adding) click(w->cmdAdd);
        else edit(w);
        w->txtName->setText("New Name");
        w->txtBS->setText("2000");
        const auto stored = rows();
        program->exec(QString("create trigger refuse before %1 on SP begin select raise(abort, 'disk is full'); end")
                          .arg(adding ? "insert" : "update"));
        expectMsgBox("The record could not be saved: disk is full\nNothing was written; the screen keeps what was typed.",
                     forms::vbOKOnly | forms::vbCritical, "Error");
        click(w->cmdSave);
        verifyMsgBoxes();
        EXPECT_EQ(rows(), stored);
        EXPECT_EQ(modeOf(w), adding ? Adding : Editing);
        EXPECT_EQ(w->txtName->Text(), "New Name");
        program->exec("drop trigger refuse");
        save(w);
        const auto now = rows();
        ASSERT_EQ(now.size(), adding ? 2 : 1);
        EXPECT_EQ(row(adding ? 2 : 1).value(1), "New Name");
        EXPECT_EQ(row(1).value(1), adding ? "Teacher 1" : "New Name");
        EXPECT_EQ(row(adding ? 2 : 1).value(2), "2000");
    }
}

// A failed save while adding, when no new record can be started again, ends the add: the next "Save" cannot
// write the typed record over the teacher the record set is on.
TEST_F(EditTest, FailedSaveThatCannotRestartTheAddLeavesAddMode) {
    teacher(1, {{"BS", 1000}});
    teacher(2, {{"BS", 2000}});
    frmMain* w = openShown();
    click(w->cmdAdd);
    w->txtName->setText("Typed Over");
    const auto stored = rows();
    w->rs.setLockType(db::adLockReadOnly);  // neither the write nor a new record is possible any more
    expectMsgBoxContaining("a new record cannot be started again");
    click(w->cmdSave);
    verifyMsgBoxes();
    EXPECT_FALSE(w->EditingRecord());
    EXPECT_FALSE(w->cmdSave->Visible());
    EXPECT_EQ(w->txtName->Text(), "Teacher 1");
    w->rs.setLockType(db::adLockOptimistic);
    w->cmdSave_Click();  // what a second "Save" would do
    EXPECT_EQ(rows(), stored);
    EXPECT_EQ(column(1, "Name"), "Teacher 1");
}

// "Cancel" after "Add" drops the new row and shows the row after the one that was current.
TEST_F(EditTest, CancelAfterAdd) {
    struct Case {
        void (frmMain::*before)();
        bool lastRecord;
        const char *teaNo, *counter;
    };
    const Case cases[] = {{&frmMain::cmdLast_Click, true, "3", "3 of 3"}, {&frmMain::cmdFirst_Click, false, "2", "2 of 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teaNo);
        restart();
        for (int no = 1; no <= 3; ++no) teacher(no, {{"BS", no * 100}});
        frmMain* w = openShown();
        (w->*c.before)();
        click(w->cmdAdd);
        w->txtName->setText("Abandoned");
        expectMsgBox("Do you really want to cancel this update?", forms::vbYes);
        if (c.lastRecord) expectMsgBox("Last Record", forms::vbOKOnly | forms::vbExclamation, "Last");
        click(w->cmdCancel);
        verifyMsgBoxes();
        EXPECT_EQ(w->txtTeaNo->Text(), c.teaNo);
        EXPECT_EQ(w->txtName->Text(), QString("Teacher ") + c.teaNo);
        EXPECT_EQ(counter(w), c.counter);
        EXPECT_EQ(modeOf(w), Browse);
        EXPECT_EQ(rows().size(), 3);
        EXPECT_EQ(w->rs.RecordCount(), 3);
    }
}

// Closing the window from its title bar while a record is being added or edited asks as "Cancel" does:
// No keeps the window and the typing, Yes drops the typing and closes. In browse mode it just closes.
TEST_F(EditTest, CloseWhileAddingOrEditingAsksFirst) {
    for (bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "adding" : "editing");
        restart();
        for (int no = 1; no <= 2; ++no) teacher(no, {{"BS", no * 100}});
        frmMain* w = openShown();
        if (adding) click(w->cmdAdd);
        else edit(w);
        const QString mode = modeOf(w);
        w->txtName->setText("Typed Name");
        w->txtBS->setText("555");
        const auto stored = rows();

        expectMsgBox("Do you really want to cancel this update?", forms::vbYesNo | forms::vbExclamation, "CANCEL",
                     forms::vbNo);
        closeWindow(w);
        verifyMsgBoxes();
        ASSERT_TRUE(forms::isLoaded<frmMain>());
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(modeOf(w), mode);
        EXPECT_EQ(w->txtName->Text(), "Typed Name");
        EXPECT_EQ(w->txtBS->Text(), "555");

        expectMsgBox("Do you really want to cancel this update?", forms::vbYesNo | forms::vbExclamation, "CANCEL",
                     forms::vbYes);
        closeWindow(w);
        verifyMsgBoxes();
        EXPECT_FALSE(forms::isLoaded<frmMain>());
        EXPECT_EQ(rows(), stored);
        EXPECT_EQ(rows().size(), 2);
    }

    restart();
    teacher(1);
    frmMain* w = openShown();
    const auto boxes = msgBoxes().size();
    closeWindow(w);
    EXPECT_EQ(msgBoxes().size(), boxes);
    EXPECT_FALSE(forms::isLoaded<frmMain>());
}

// "Clear" zeroes the figures; "Cancel" then keeps the stored row, "Save" stores the zeros.
TEST_F(EditTest, ClearThenCancelOrSave) {
    for (bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "Save" : "Cancel");
        restart();
        teacher(1, {{"Name", "Perera"}, {"Title", "Mrs. "}, {"BS", 5000}, {"WNOP", 300}, {"AccNum", "777"},
                    {"Bank", "BOC"}, {"PSNo", "P7"}, {"LoanSchIII", 100}, {"loanAcc", "L1"}, {"loanBank", "Sampath"},
                    {"LoanSchIV", 50}, {"loanAcc1", "L2"}, {"loanBank1", "HNB"},
                    {"Gurusetha", 25}, {"Guruacc", "G1"}, {"Gurubank", "Peoples"}});
        teacher(2);
        frmMain* w = openShown();
        const QStringList before = row(1);
        edit(w);
        click(w->cmdClear);
        EXPECT_EQ(modeOf(w), Editing);
        EXPECT_EQ(w->txtBS->Text(), "0.00");
        EXPECT_EQ(w->txtAccNum->Text(), "0");
        EXPECT_EQ(w->txtName->Text(), "Perera");
        if (!saving) {
            cancel(w);
            EXPECT_EQ(row(1), before);
            continue;
        }
        save(w);
        const std::pair<const char*, const char*> stored[] = {
            {"TeaNo", "1"},  {"Name", "Perera"}, {"Title", "Mrs. "}, {"BS", "0"},       {"WNOP", "0"},
            {"FAmount", "0"}, {"AccNum", "0"},   {"PSNo", "0"},      {"Bank", "None"},  {"Gurubank", "None"},
            {"loanBank", "None"}, {"loanBank1", "None"}, {"loanAcc", "0"}, {"Guruacc", "0"}, {"LoanSchIII", "0"}};
        for (auto [col, value] : stored) EXPECT_EQ(column(1, col), value) << col;
    }
}

TEST_F(EditTest, DeleteDownToTheLastRow) {
    teacher(1);
    teacher(2, {{"BS", 950}});
    frmMain* w = openShown();
    expectMsgBox("Do you really want to delete the current record?", forms::vbYesNo | forms::vbExclamation, "DELETE",
                 forms::vbYes);
    expectMsgBox("The record has been deleted successfully.", forms::vbOKOnly, "");
    click(w->cmdDelete);
    verifyMsgBoxes();
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows().first().first(), "2");
    EXPECT_EQ(w->txtTeaNo->Text(), "2");
    EXPECT_EQ(w->txtBS->Text(), "950");  // general number text until the next move or save
    EXPECT_EQ(counter(w), "1 of 1");
    EXPECT_EQ(modeOf(w), Browse);

    expectMsgBox("No permision for delete Records.Please Update", forms::vbOKOnly, "");
    click(w->cmdDelete);
    verifyMsgBoxes();
    EXPECT_EQ(rows().size(), 1);
}

// "Delete" removes the teacher on the screen, also after a pick in the record grid.
TEST_F(EditTest, DeleteRemovesTheTeacherOnScreen) {
    for (int no = 1; no <= 3; ++no) teacher(no);
    frmMain* w = openShown();
    click(w->cmdView);
    frmView* v = forms::form<frmView>();
    int row3 = -1;
    for (int r = 0; r < v->DG1->RowCount(); ++r)
        if (v->DG1->cellText(r, 0) == "3") row3 = r;
    ASSERT_GE(row3, 0);
    dblClickRow(v->DG1, row3);
    ASSERT_EQ(w->txtTeaNo->Text(), "3");
    expectMsgBox("Do you really want to delete the current record?", forms::vbYes);
    expectMsgBox("The record has been deleted successfully.");
    click(w->cmdDelete);
    verifyMsgBoxes();
    const auto left = rows();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].first(), "1");
    EXPECT_EQ(left[1].first(), "2");
}

// A number held by two rows, or by none, deletes nothing and says so.
TEST_F(EditTest, DeleteThatCannotRemoveExactlyOneRow) {
    struct Case {
        const char* what;
        bool beforeOpening;
        std::function<void()> prepare;
        bool asked;
        QString message;
    };
    const Case cases[] = {
        {"shared number", true, [&] { teacher(1, {{"Name", "Twin"}}); }, false,
         "Teacher number 1 is held by 2 records, so it does not tell which one to delete.\n"
         "Give each of them a number of its own first. Nothing was deleted."},
        {"removed meanwhile", false, [&] { program->exec("delete from SP where TeaNo = 1"); }, true,
         "No record with teacher number 1 was found.\nNothing was deleted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        for (int no = 1; no <= 3; ++no) teacher(no);
        if (c.beforeOpening) c.prepare();
        frmMain* w = openShown();
        if (!c.beforeOpening) c.prepare();
        const auto stored = rows();
        if (c.asked) expectMsgBox("Do you really want to delete the current record?", forms::vbYes);
        expectMsgBox(c.message, forms::vbOKOnly | forms::vbExclamation, "DELETE");
        click(w->cmdDelete);
        verifyMsgBoxes();
        EXPECT_EQ(rows(), stored);
        EXPECT_EQ(w->txtTeaNo->Text(), "1");
    }
}

// An empty table: "Add" proposes number 1 and "Save" stores it; "Cancel" returns to the empty screen.
TEST_F(EditTest, FirstTeacherInAnEmptyTable) {
    frmMain* w = openShown();
    click(w->cmdAdd);
    EXPECT_EQ(w->txtTeaNo->Text(), "1");
    cancel(w);
    verifyMsgBoxes();
    EXPECT_EQ(text(w, "txtBS"), "");
    EXPECT_EQ(counter(w), "0 of 0");
    EXPECT_EQ(modeOf(w), "Add Launch Locked");
    EXPECT_TRUE(rows().isEmpty());

    click(w->cmdAdd);
    type(w->txtName, "Fernando");
    save(w);
    ASSERT_EQ(rows().size(), 1);
    const std::pair<const char*, const char*> stored[] = {{"Name", "Fernando"}, {"Title", "Mr. "},  {"Bank", "None"},
                                                          {"loanBank", "None"}, {"Gurubank", "None"}, {"BS", "0"},
                                                          {"FAmount", "0"},     {"PSNo", "0"}};
    for (auto [col, value] : stored) EXPECT_EQ(column(1, col), value) << col;
    EXPECT_EQ(counter(w), "1 of 1");
    EXPECT_EQ(modeOf(w), Browse);
    // The next proposal follows it.
    click(w->cmdAdd);
    EXPECT_EQ(w->txtTeaNo->Text(), "2");
}

// A row with a column without a value never leaves another record's texts on a screen that "Update"
// could save over the record set's current row: it is shown, with an empty box.
TEST_F(EditTest, RowWithAnEmptyColumnNeverLeavesAStaleScreenToSave) {
    // "Cancel" after "Add" steps on to such a row.
    teacher(1, {{"BS", 100}});
    teacher(2);
    program->exec("update SP set Name = NULL where TeaNo = 2");
    frmMain* w = openShown();
    click(w->cmdAdd);
    w->txtName->setText("Abandoned");
    expectMsgBox("Do you really want to cancel this update?", forms::vbYes);
    click(w->cmdCancel);
    verifyMsgBoxes();
    EXPECT_EQ(w->txtTeaNo->Text(), "2");
    EXPECT_EQ(w->txtName->Text(), "");
    EXPECT_EQ(counter(w), "2 of 2");
    EXPECT_EQ(modeOf(w), Browse);

    // "Delete" whose reopened set ends on such a row shows it.
    restart();
    for (int no = 1; no <= 3; ++no) teacher(no);
    program->exec("update SP set Name = NULL where TeaNo = 3");
    w = openShown();
    expectMsgBox("Do you really want to delete the current record?", forms::vbYes);
    expectMsgBox("The record has been deleted successfully.");
    click(w->cmdDelete);
    verifyMsgBoxes();
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(w->txtTeaNo->Text(), "3");
    EXPECT_EQ(w->txtName->Text(), "");
    EXPECT_EQ(counter(w), "2 of 2");
}

// A teacher number that is not a number does not stop "Add": it proposes one more than the highest number.
TEST_F(EditTest, AddPassesOverATeacherNumberThatIsNoNumber) {
    teacher(4);
    teacher(9);
    program->exec("update SP set TeaNo = 'x' where TeaNo = 9");
    frmMain* w = openShown();
    click(w->cmdAdd);
    verifyMsgBoxes();
    EXPECT_EQ(w->txtTeaNo->Text(), "5");
    EXPECT_EQ(modeOf(w), Adding);
}
