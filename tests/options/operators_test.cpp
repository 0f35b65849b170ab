// The operator register over table Emptab: browsing, New/Edit/Save/Delete, the validation messages,
// and what reaches the database.

#include "SqlTrace.h"
#include "admin/frmEmployees.h"
#include "support/WindowTest.h"

using namespace forms;

namespace {

const char* const Stored = "select Empid, Fname, Lname, Address, Email, Phone, Psword, Sex, Spe from Emptab order by Fname";

class OperatorsTest : public ProgramTest {
protected:
    void seed(const QString& id, const QString& fname) const {
        program->exec(QString("insert into Emptab (Empid, Fname, Lname, Address, Email, Phone, Psword, Sex, Spe) "
                              "values ('%1', '%2', 'Perera', 'Kandy', 'None', 'None', 'pw', 'Male', 'None')")
                          .arg(QString(id).replace("'", "''"), fname));
    }
    frmEmployees* open() {
        auto* w = form<frmEmployees>();
        w->Show();
        return w;
    }
    // The boxes as a user fills them: id, password (twice), first and last name, sex, e-mail, phone, note,
    // address.
    static void fill(frmEmployees* w, const QStringList& v) {
        const QList<Control*> boxes{w->txt_empid, w->txt_pass1, w->txt_pass2, w->txt_fname, w->txt_lname,
                                    w->cmb_sex,   w->txt_mail,  w->txt_phone, w->txt_note,  w->txt_add};
        for (int i = 0; i < boxes.size(); ++i) {
            if (auto* t = qobject_cast<TextBox*>(boxes[i])) t->setText(v.value(i));
            else static_cast<ComboBox*>(boxes[i])->setText(v.value(i));
        }
    }
    static QStringList shown(frmEmployees* w) {
        return {w->txt_empid->Text(), w->txt_fname->Text(), w->txt_lname->Text(), w->cmb_sex->Text(),
                w->txt_mail->Text(),  w->txt_phone->Text(), w->txt_note->Text(),  w->txt_add->Text()};
    }
    static QString counter(frmEmployees* w) {
        return w->lbl_rec->Caption() + " " + w->Label10->Caption() + " " + w->lbl_total->Caption();
    }
    static bool browsing(frmEmployees* w) {
        bool ok = w->txt_empid->Locked() && w->txt_fname->Locked() && w->txt_add->Locked() && w->cmb_sex->Locked() &&
                  !w->cmd_save->isEnabled() && !w->cmd_cancel->isEnabled();
        for (CommandButton* b : {w->cmd_new, w->cmd_edit, w->cmdFirst, w->cmdPrevious, w->cmdNext, w->cmdLast})
            ok = ok && b->isEnabled();
        return ok;
    }
    static bool entering(frmEmployees* w) {
        bool ok = !w->txt_fname->Locked() && !w->txt_add->Locked() && !w->cmb_sex->Locked() &&
                  w->cmd_save->isEnabled() && w->cmd_cancel->isEnabled() && w->cmd_close->isEnabled();
        for (CommandButton* b : {w->cmd_new, w->cmd_edit, w->cmd_delete, w->cmdFirst, w->cmdPrevious, w->cmdNext,
                                 w->cmdLast})
            ok = ok && !b->isEnabled();
        return ok;
    }
};

TEST_F(OperatorsTest, BrowsesInFirstNameOrderWithTheCounter) {
    seed("C1", "Chandra");
    seed("A1", "Amal");
    seed("B1", "Bimal");
    auto* w = open();
    EXPECT_EQ(w->Caption(), "Operator Setting");
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(shown(w), (QStringList{"A1", "Amal", "Perera", "Male", "None", "None", "None", "Kandy"}));
    EXPECT_EQ(w->txt_pass1->Text(), "pw");
    EXPECT_EQ(w->txt_pass2->Text(), "pw");
    EXPECT_EQ(counter(w), "1 of 3");

    const struct {
        CommandButton* button;
        const char* fname;
        const char* counter;
    } steps[] = {
        {w->cmdNext, "Bimal", "2 of 3"},  {w->cmdNext, "Chandra", "3 of 3"},
        {w->cmdNext, "Chandra", "3 of 3"},  // at the end: a beep, no message
        {w->cmdFirst, "Amal", "1 of 3"},  {w->cmdLast, "Chandra", "3 of 3"},
        {w->cmdPrevious, "Bimal", "2 of 3"}, {w->cmdPrevious, "Amal", "1 of 3"},
    };
    for (const auto& s : steps) {
        click(s.button);
        EXPECT_EQ(w->txt_fname->Text(), s.fname) << s.button->Name().toStdString();
        EXPECT_EQ(counter(w), s.counter);
    }
    expectMsgBox("This is first Record.", vbInformation, "First record");
    click(w->cmdPrevious);
    EXPECT_EQ(w->txt_fname->Text(), "Amal");
    click(w->cmdNext);  // the recordset stands on the first operator again
    EXPECT_EQ(w->txt_fname->Text(), "Bimal");
}

TEST_F(OperatorsTest, EmptyRegisterShowsZeroOfZero) {
    auto* w = open();
    EXPECT_EQ(counter(w), "0 of 0");
    click(w->cmdNext);
    click(w->cmdPrevious);
    EXPECT_EQ(counter(w), "0 of 0");
    // "Edit" on an empty list: the id box is empty and stays locked.
    click(w->cmd_edit);
    EXPECT_TRUE(w->txt_empid->Locked());
    EXPECT_EQ(focusOf(w), w->txt_fname);
    expectMsgBox("Please enter Operator ID.", vbInformation, "Data missing");
    click(w->cmd_save);
    EXPECT_TRUE(entering(w));
}

TEST_F(OperatorsTest, NewOperatorIsStoredTrimmedWithNoneDefaults) {
    seed("B1", "Bimal");
    auto* w = open();
    SqlTrace trace(w->cn);
    click(w->cmd_new);
    EXPECT_TRUE(entering(w));
    EXPECT_EQ(focusOf(w), w->txt_empid);
    EXPECT_EQ(shown(w), QStringList(8, QString()));
    EXPECT_EQ(counter(w), "1 of 1") << "the counter keeps its text";

    type(w->txt_empid, "  OP7 ");
    type(w->txt_pass1, "pw7");
    type(w->txt_pass2, "pw7");
    type(w->txt_fname, "Zed");
    type(w->txt_lname, " D'Silva");
    pick(w->cmb_sex, 1);
    type(w->txt_add, "12 Main St");
    expectMsgBox("Record saved successfully.", vbOKOnly, "");
    click(w->cmd_save);

    EXPECT_EQ(program->query(Stored).value(1),
              (QStringList{"OP7", "Zed", "D'Silva", "12 Main St", "None", "None", "pw7", "Female", "None"}));
    EXPECT_EQ(trace.writes(),
              QStringList{"INSERT INTO Emptab (Address,Email,Empid,Fname,Lname,Spe,Psword,Phone,Sex) VALUES('12 Main "
                          "St', 'None', 'OP7', 'Zed', 'D''Silva', 'None', 'pw7', 'None', 'Female')"});
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(w->txt_fname->Text(), "Bimal") << "the first operator in first-name order is shown";
    EXPECT_EQ(counter(w), "1 of 2");
    click(w->cmdLast);
    EXPECT_EQ(shown(w), (QStringList{"OP7", "Zed", "D'Silva", "Female", "None", "None", "None", "12 Main St"}));
}

TEST_F(OperatorsTest, SaveRefusesIncompleteEntries) {
    const QStringList valid{"OP1", "pw", "pw", "Ann", "Silva", "Female", "", "", "", "Galle"};
    const struct {
        int box;  // index into the fill list
        const char* value;
        const char* message;
        const char* title;
    } cases[] = {
        {0, "", "Please enter Operator ID.", "Data missing"},
        {1, "", "Please enter Password.", "Data missing"},
        {2, "", "Please enter Password as Varifier so that wrong password can be detected.", "Data missing"},
        {3, "", "Please enter Operator first name.", "Data missing"},
        {4, "", "Please enter Operator second name.", "Data missing"},
        {5, "", "Please select the sex.", "Invalid arguments"},
        {5, "female", "Please select the sex.", "Invalid arguments"},
        {9, "", "Please enter Operator contact address.", "Data missing"},
        {2, "pw ", "May be typing mistake,Please re-enter the password.", "Invalid password"},
    };
    auto* w = open();
    click(w->cmd_new);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QStringList v = valid;
        v[c.box] = c.value;
        fill(w, v);
        expectMsgBox(c.message, vbInformation, c.title);
        click(w->cmd_save);
        verifyMsgBoxes();
        EXPECT_TRUE(entering(w));
        EXPECT_EQ(program->value("select count(*) from Emptab"), "0");
        EXPECT_EQ(w->txt_mail->Text(), "") << "no \"None\" filler on a refusal";
        const bool mismatch = c.box == 2 && *c.value;
        EXPECT_EQ(w->txt_pass1->Text(), mismatch ? QString() : v[1]);
        if (mismatch) { EXPECT_EQ(focusOf(w), w->txt_pass1); }
    }
    // Blanks are not empty: they pass and are stored as the empty text.
    QStringList v = valid;
    v[4] = "   ";
    fill(w, v);
    expectMsgBox("Record saved successfully.");
    click(w->cmd_save);
    EXPECT_EQ(program->value("select '[' || Lname || ']' from Emptab"), "[]");
}

TEST_F(OperatorsTest, AnIdAlreadyInUseIsRefused) {
    seed("OP1", "Amal");
    seed("OP2", "Bimal");
    auto* w = open();
    click(w->cmd_new);
    fill(w, {"op1", "pw", "pw", "Chandra", "Silva", "Male", "", "", "", "Galle"});
    expectMsgBox("The Operator ID op1 is already given to another operator. Please enter another Operator ID.",
                 vbInformation, "Invalid arguments");
    click(w->cmd_save);
    EXPECT_EQ(program->value("select count(*) from Emptab"), "2");
    EXPECT_TRUE(entering(w));
    EXPECT_EQ(w->txt_mail->Text(), "");
    EXPECT_EQ(focusOf(w), w->txt_empid);

    w->txt_empid->setText("OP3");
    expectMsgBox("Record saved successfully.");
    click(w->cmd_save);
    EXPECT_EQ(program->value("select count(*) from Emptab"), "3");

    // Editing one operator cannot take another's id.
    click(w->cmd_edit);  // Amal, OP1
    w->txt_empid->setText("OP2");
    w->txt_lname->setText("Changed");
    expectMsgBox("The Operator ID OP2 is already given to another operator. Please enter another Operator ID.",
                 vbInformation, "Invalid arguments");
    click(w->cmd_save);
    EXPECT_EQ(program->query("select Empid, Lname from Emptab order by Fname"),
              (QList<QStringList>{{"OP1", "Perera"}, {"OP2", "Perera"}, {"OP3", "Silva"}}));
}

TEST_F(OperatorsTest, EditChangesOnlyTheShownOperator) {
    seed("OP1", "Amal");
    seed("OP2", "Bimal");
    auto* w = open();
    click(w->cmdNext);  // Bimal
    SqlTrace trace(w->cn);
    click(w->cmd_edit);
    EXPECT_TRUE(entering(w));
    EXPECT_TRUE(w->txt_empid->Locked()) << "the id of the shown operator cannot change";
    EXPECT_EQ(focusOf(w), w->txt_fname);
    w->txt_lname->setText("D'Silva ");
    w->txt_note->setText("");
    expectMsgBox("Record saved successfully.");
    click(w->cmd_save);

    EXPECT_EQ(program->query(Stored),
              (QList<QStringList>{{"OP1", "Amal", "Perera", "Kandy", "None", "None", "pw", "Male", "None"},
                                  {"OP2", "Bimal", "D'Silva", "Kandy", "None", "None", "pw", "Male", "None"}}));
    EXPECT_EQ(trace.writes(),
              QStringList{"UPDATE Emptab SET Address = 'Kandy', Email = 'None', Empid = 'OP2', Fname = 'Bimal', "
                          "Lname = 'D''Silva', Spe = 'None', Psword = 'pw', Phone = 'None', Sex = 'Male' "
                          "WHERE Empid = 'OP2'"});
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(w->txt_fname->Text(), "Amal");

    // Cancel discards typed changes and shows the first operator.
    click(w->cmdLast);
    click(w->cmd_edit);
    w->txt_lname->setText("Typed");
    click(w->cmd_cancel);
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(w->txt_fname->Text(), "Amal");
    EXPECT_EQ(program->value("select Lname from Emptab where Empid = 'OP2'"), "D'Silva");
}

TEST_F(OperatorsTest, DeleteAsksAndShowsTheNextOperator) {
    seed("OP1", "Amal");
    seed("OP2", "Bimal");
    seed("O'3", "Chandra");
    auto* w = open();
    SqlTrace trace(w->cn);
    const QString ask =
        "Execution of command will delete current Datarecord,Are you sure you wan't to delete Datarecord ?";
    expectMsgBox(ask, vbYesNo + vbExclamation, "Confirm Delete", vbNo);
    click(w->cmd_delete);
    EXPECT_EQ(program->value("select count(*) from Emptab"), "3");

    expectMsgBox(ask, vbYesNo + vbExclamation, "Confirm Delete", vbYes);
    expectMsgBox("Record deleted Successfully.", vbInformation, "Delete");
    click(w->cmd_delete);
    EXPECT_EQ(trace.writes(), QStringList{"DELETE FROM Emptab WHERE Empid='OP1'"});
    EXPECT_EQ(w->txt_fname->Text(), "Chandra") << "the second operator after the deletion";
    EXPECT_EQ(counter(w), "2 of 2");

    expectMsgBox(ask, vbYesNo + vbExclamation, "Confirm Delete", vbYes);
    expectMsgBox("Record deleted Successfully.", vbInformation, "Delete");
    click(w->cmd_delete);  // the id with a quote
    EXPECT_EQ(program->query("select Empid from Emptab"), (QList<QStringList>{{"OP2"}}));
    EXPECT_EQ(w->txt_fname->Text(), "Bimal") << "the only one left";

    expectMsgBox(ask, vbYesNo + vbExclamation, "Confirm Delete", vbYes);
    expectMsgBox("Record deleted Successfully.", vbInformation, "Delete");
    expectMsgBox("The previous record was last record,Now no record left.", vbInformation, "Last record");
    click(w->cmd_delete);
    EXPECT_EQ(shown(w), QStringList(8, QString()));
    EXPECT_FALSE(w->cmd_delete->isEnabled());
    EXPECT_EQ(counter(w), "1 of 1") << "the counter keeps its former text";

    click(w->cmd_new);
    fill(w, {"OP9", "pw", "pw", "Dilan", "Silva", "Male", "", "", "", "Galle"});
    expectMsgBox("Record saved successfully.");
    click(w->cmd_save);
    EXPECT_TRUE(w->cmd_delete->isEnabled());
}

TEST_F(OperatorsTest, NothingToDeleteOrSaveIsNotReportedAsDone) {
    auto* w = open();
    expectMsgBox("There is no operator to delete.", vbInformation, "Delete");
    click(w->cmd_delete);

    // Typed texts left in the boxes by Cancel on an empty list name no operator.
    click(w->cmd_new);
    fill(w, {"OP1", "pw", "pw", "Ann", "Silva", "Female", "", "", "", "Galle"});
    click(w->cmd_cancel);
    EXPECT_EQ(w->txt_empid->Text(), "OP1");
    click(w->cmd_edit);
    expectMsgBox("There is no operator with the Operator ID OP1 to save.", vbInformation, "Invalid arguments");
    click(w->cmd_save);
    EXPECT_EQ(program->value("select count(*) from Emptab"), "0");
}

// An operator deleted behind the window's back: no success box; the register as it stands is shown.
TEST_F(OperatorsTest, DeleteOfAnOperatorAlreadyGoneIsNotReportedAsDone) {
    seed("OP1", "Amal");
    seed("OP2", "Bimal");
    auto* w = open();
    const QString ask =
        "Execution of command will delete current Datarecord,Are you sure you wan't to delete Datarecord ?";
    program->exec("delete from Emptab where Empid = 'OP1'");
    expectMsgBox(ask, vbYesNo + vbExclamation, "Confirm Delete", vbYes);
    expectMsgBox("There is no operator with the Operator ID OP1 to delete.", vbInformation, "Delete");
    click(w->cmd_delete);
    verifyMsgBoxes();
    EXPECT_EQ(w->txt_fname->Text(), "Bimal");
    EXPECT_EQ(counter(w), "1 of 1");
    EXPECT_TRUE(browsing(w));

    program->exec("delete from Emptab");
    expectMsgBox(ask, vbYesNo + vbExclamation, "Confirm Delete", vbYes);
    expectMsgBox("There is no operator with the Operator ID OP2 to delete.", vbInformation, "Delete");
    click(w->cmd_delete);
    EXPECT_EQ(shown(w), QStringList(8, QString()));
    EXPECT_FALSE(w->cmd_delete->isEnabled());
}

TEST_F(OperatorsTest, DatabaseErrorsShowTheirDescription) {
    seed("OP1", "Amal");
    auto* w = open();
    program->exec("alter table Emptab rename to Emptab2");
    click(w->cmd_edit);
    expectMsgBox("no such table: Emptab", vbOKOnly, "");
    click(w->cmd_save);
    EXPECT_TRUE(entering(w)) << "the failed save leaves the editing state";
}

}  // namespace
