// Keys and focus as the keyboard and mouse give them: the keys go to the widget that has Qt's focus in
// the active window.

#include "editing/EditFixture.h"

#include "admin/frmEmployees.h"
#include "admin/frmLogin.h"
#include "admin/frmLogin2.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

class KeysTest : public EditTest {
protected:
    // The window made active as a window manager would (offscreen has none), so Qt gives it the keys.
    static void activate(forms::Form* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << w->formName().toStdString();
    }
    // A key as the keyboard sends it: to the focused widget.
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target) << "no widget has the focus";
        QTest::keyClick(target, k, m);
    }
    static void keys(const QString& text) {
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_TRUE(target) << "no widget has the focus";
            QTest::keyClick(target, c.toLatin1());
        }
    }
    // The text of a box or combo, and its selection as start and length.
    static QString textOf(forms::Control* c) {
        if (auto* t = qobject_cast<forms::TextBox*>(c)) return t->Text();
        return qobject_cast<forms::ComboBox*>(c)->Text();
    }
    static QPair<int, int> selection(forms::Control* c) {
        if (auto* t = qobject_cast<forms::TextBox*>(c)) return {t->SelStart(), t->SelLength()};
        auto* b = qobject_cast<forms::ComboBox*>(c);
        return {b->SelStart(), b->SelLength()};
    }
};

enum class Entry { Tab, BackTab, Enter, Click };

}  // namespace

// A box entered by Tab or Shift+Tab has its whole text selected, so typing replaces it; a click places the
// caret; the Enter chain selects as before. A combo's text and multi-line boxes too.
TEST_F(KeysTest, KeyboardEntrySelectsTheWholeText) {
    struct Case {
        const char* what;
        // Opens the window, puts the focus where the clerk starts, and gives the box to be entered.
        std::function<forms::Control*()> open;
        Entry how;
        QString typed, shown;
        std::function<void()> stored;  // what must be stored after "Save" (null: no save)
    };
    // The main window editing a teacher with a basic salary of 85000.00 in the bank HNB, the focus in
    // the box "from" before or after the box to be entered.
    const auto mainWindow = [this](const char* from, const char* box) {
        return [this, from, box] {
            teacher(1, {{"BS", 85000}, {"Bank", "HNB"}});
            frmMain* w = openShown();
            edit(w);
            w->control(from)->SetFocus();
            return w->control(box);
        };
    };
    const auto basicSalary = [&mainWindow](const char* from) { return mainWindow(from, "txtBS"); };
    const auto savedBS = [this](QString bs) {
        return [this, bs] {
            save(forms::form<frmMain>());
            EXPECT_EQ(column(1, "BS"), bs);
        };
    };
    const Case cases[] = {
        {"Tab", basicSalary("cmbBank"), Entry::Tab, "90000", "90000", savedBS("90000")},
        {"Shift+Tab", basicSalary("txtIncre"), Entry::BackTab, "90000", "90000", savedBS("90000")},
        {"Enter chain", basicSalary("cmbBank"), Entry::Enter, "90000", "90000", savedBS("90000")},
        {"click at the left edge", basicSalary("cmbBank"), Entry::Click, "1", "185000.00", savedBS("185000")},
        {"bank combo", mainWindow("txtAccNum", "cmbBank"), Entry::Tab, "BOC", "BOC",
         [this] {
             save(forms::form<frmMain>());
             EXPECT_EQ(column(1, "Bank"), "BOC");
         }},
        {"school address",
         [this] {
             program->exec("UPDATE Bank SET sn = 'School Name Here'");
             auto* w = forms::form<frmLogin>();
             w->Show();
             expectMsgBox("Please Change, Correct School Name and Address");
             click(w->cmdOK);
             return w->txtSA;
         },
         Entry::Tab, "1 Road", "1 Road", nullptr},
        {"multi-line address",
         [this] {
             program->exec("insert into Emptab (Empid, Fname, Lname, Address, Email, Phone, Psword, Sex, Spe) "
                           "values ('A1', 'Amal', 'Perera', 'Kandy', 'None', 'None', 'pw', 'Male', 'None')");
             auto* w = forms::form<frmEmployees>();
             w->Show();
             w->txt_note->SetFocus();
             return w->txt_add;
         },
         Entry::Tab, "", "Kandy", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        forms::Control* box = c.open();
        verifyMsgBoxes();
        forms::Form* w = box->parentForm();
        activate(w);
        switch (c.how) {
        case Entry::Tab: key(Qt::Key_Tab); break;
        case Entry::BackTab: key(Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Entry::Enter: key(Qt::Key_Return); break;
        case Entry::Click:
            QTest::mouseClick(box->inputWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(2, box->inputWidget()->height() / 2));
            break;
        }
        ASSERT_EQ(focusOf(w), box);
        EXPECT_EQ(QApplication::focusWidget(), box->inputWidget());
        // Keyboard: the whole text; a click at the left edge: the caret at the start.
        const QPair<int, int> selected(0, c.how == Entry::Click ? 0 : int(textOf(box).size()));
        EXPECT_EQ(selection(box), selected);
        keys(c.typed);
        EXPECT_EQ(textOf(box), c.shown);
        if (c.stored) c.stored();
    }
}

// At the first login, the school details applied and the panel closed: Enter does not apply them again
// from the "Apply" button now outside the window; the login goes on.
TEST_F(KeysTest, EnterAfterApplyDoesNotApplyAgain) {
    program->exec("UPDATE Bank SET sn = 'School Name Here'");
    auto* w = forms::form<frmLogin>();
    w->Show();
    activate(w);
    expectMsgBox("Please Change, Correct School Name and Address");
    key(Qt::Key_Return);
    verifyMsgBoxes();
    ASSERT_EQ(focusOf(w), w->txtSN);
    keys("Green Hill College");
    key(Qt::Key_Tab);
    keys("1 Road");
    expectMsgBox("Record Added Successfusly!");
    click(w->cmd_apply);
    verifyMsgBoxes();
    EXPECT_EQ(w->Height(), 4200);
    EXPECT_NE(focusOf(w), w->cmd_apply);
    EXPECT_TRUE(w->canUse(focusOf(w))) << focusOf(w)->Name().toStdString();

    expectMsgBox("Please enter password.");  // the login's own default button, nothing applied again
    key(Qt::Key_Return);
    verifyMsgBoxes();
    EXPECT_EQ(focusOf(w), w->txt_pass);
    keys("admin");
    key(Qt::Key_Return);
    EXPECT_TRUE(forms::isLoaded<frmLogin2>());
    EXPECT_EQ(program->value("select sn || '|' || sa from Bank"), "Green Hill College|1 Road");
}

// The question before saving a bank outside its list has "No" as its default button: Enter on the box
// answers No.
TEST_F(KeysTest, BankQuestionsDefaultToNo) {
    struct Case {
        forms::ComboBox* frmMain::*combo;
        forms::TextBox* frmMain::*amount;  // the instalment (null: the salary)
        const char* question;
    };
    const Case cases[] = {
        {&frmMain::cmbBank, nullptr, "is not in the bank list"},
        {&frmMain::cmbLoanBank, &frmMain::txtLoanSchoolIII, "is not in the loan bank list"},
        {&frmMain::cmbGuruBank, &frmMain::txtGuruS, "is not in the Gurusetha bank list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        restart();
        teacher(1, {{"BS", 1000}, {"Bank", "HNB"}});
        frmMain* w = openShown();
        edit(w);
        if (c.amount) (w->*c.amount)->setText("100");
        (w->*c.combo)->setText("Sampth");
        const auto stored = rows();
        expectMsgBoxContaining(c.question, forms::vbNo);
        click(w->cmdSave);
        verifyMsgBoxes();
        EXPECT_EQ(rows(), stored);
        const forms::MsgBoxCall asked = msgBoxes().last();
        EXPECT_EQ(asked.buttons(), forms::vbYesNo);
        EXPECT_EQ(asked.defaultButton(), forms::vbDefaultButton2);

        // The box a clerk sees for that question: Enter answers No.
        const auto box = forms::msgBoxDialog(asked);
        box->show();
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
        ASSERT_TRUE(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(box->clickedButton());
        EXPECT_EQ(box->clickedButton()->property("vbAnswer").toInt(), forms::vbNo);
        box->hide();
    }
}
