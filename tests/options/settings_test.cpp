// The options window over the Custom row: viewing and changing states, Apply with its refusals,
// Default, and what reaches the database.

#include "SqlTrace.h"
#include "admin/frm_Settings.h"
#include "support/WindowTest.h"

using namespace forms;

namespace {

const char* const Row = "select Pass, Splashtime, Viewe, Welcome, Welcometime from Custom";

class SettingsTest : public ProgramTest {
protected:
    frm_Settings* open() {
        auto* w = form<frm_Settings>();
        w->Show();
        return w;
    }
    // "Change", then the four boxes written as the user left them.
    void change(frm_Settings* w, const QString& pass1, const QString& pass2) {
        click(w->cmd_Change);
        w->txt_pass1->setText(pass1);
        w->txt_pass2->setText(pass2);
    }
    QStringList row() const { return program->query(Row).value(0); }
    static bool viewing(frm_Settings* w) {
        return w->cmd_Change->isEnabled() && !w->cmd_apply->isEnabled() && w->Label8->Caption() == "OK" &&
               w->txt_pass1->Locked() && w->txt_pass2->Locked() && !w->txt_splash->Locked() &&
               !w->txt_welcome->Locked() && w->Check1->isEnabled();
    }
    static bool changing(frm_Settings* w) {
        return !w->cmd_Change->isEnabled() && w->cmd_apply->isEnabled() && w->Label8->Caption() == "Cancel" &&
               !w->txt_pass1->Locked() && !w->txt_pass2->Locked() && w->txt_splash->Locked() &&
               w->txt_welcome->Locked() && !w->Check1->isEnabled();
    }
};

TEST_F(SettingsTest, OpensOnTheStoredRowInTheViewingState) {
    auto* w = open();
    EXPECT_EQ(w->Caption(), "Setting");
    EXPECT_EQ(w->txt_pass1->Text(), "admin");
    EXPECT_EQ(w->txt_pass2->Text(), "admin");
    EXPECT_EQ(w->txt_splash->Text(), "2000");
    EXPECT_EQ(w->txt_welcome->Text(), "1000");
    EXPECT_EQ(w->Check1->Value(), 1);
    EXPECT_TRUE(w->opt_def->Value());
    EXPECT_FALSE(w->fra_form->isVisibleTo(w));
    EXPECT_EQ(w->Label8->Caption(), "OK");
    EXPECT_FALSE(w->cmd_apply->isEnabled());
    EXPECT_TRUE(w->txt_pass1->Locked() && w->txt_splash->Locked() && w->txt_welcome->Locked());
    EXPECT_FALSE(w->Check1->isEnabled());
    // The main window's "Password Setting" focuses the password box and selects it.
    ASSERT_TRUE(w->txt_pass1->SetFocus());
    EXPECT_EQ(focusOf(w), w->txt_pass1);

    click(w->cmd_Change);
    EXPECT_TRUE(changing(w));
    EXPECT_EQ(focusOf(w), w->txt_pass1);
    EXPECT_EQ(w->txt_pass1->SelStart(), 0);
    EXPECT_EQ(w->txt_pass1->SelLength(), 5);
}

struct ApplyCase {
    const char* what;
    QString pass1, pass2, splash, welcome;
    QString message, title;  // empty message: accepted
    QStringList stored{};    // Pass, Splashtime, Viewe, Welcome, Welcometime after accepting
    QString statement{};     // the statement sent
};

void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.what; }

class ApplyTest : public SettingsTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyTest, StoresOrRefuses) {
    const ApplyCase& c = GetParam();
    auto* w = open();
    SqlTrace trace(w->cn);
    change(w, c.pass1, c.pass2);
    w->txt_splash->setText(c.splash);
    w->txt_welcome->setText(c.welcome);
    if (c.message.isEmpty())
        expectMsgBox("Changes are Applied.", vbInformation, "Save");
    else
        expectMsgBox(c.message, c.title.isEmpty() ? vbOKOnly : vbInformation, c.title);
    click(w->cmd_apply);

    if (c.message.isEmpty()) {
        EXPECT_EQ(row(), c.stored);
        EXPECT_EQ(trace.writes(), QStringList{c.statement});
        EXPECT_TRUE(viewing(w));
        EXPECT_TRUE(w->opt_def->Value());
        return;
    }
    EXPECT_EQ(row(), (QStringList{"admin", "2000", "3", "1", "1000"})) << "nothing written";
    EXPECT_TRUE(trace.writes().isEmpty());
    EXPECT_TRUE(changing(w)) << "a refusal keeps the changing state";
    const bool mismatch = c.message == "Password confirmation error";
    EXPECT_EQ(w->txt_pass1->Text(), mismatch ? QString() : c.pass1);
    EXPECT_EQ(w->txt_pass2->Text(), mismatch ? QString() : c.pass2);
    EXPECT_EQ(w->txt_splash->Text(), c.splash);
}

const QString Twenty = "abcdefghijklmnopqrst";

INSTANTIATE_TEST_SUITE_P(
    Options, ApplyTest,
    ::testing::Values(
        ApplyCase{"NewPassword", "secret", "secret", "2000", "1000", {}, {},
                  {"secret", "2000", "3", "1", "1000"},
                  " UPDATE Custom SET Pass = 'secret', Splashtime = 2000, Viewe = 3, Welcome=1, Welcometime = 1000 "
                  "WHERE Key=1"},
        ApplyCase{"GroupedSplashTime", "admin", "admin", "1,500", "750", {}, {},
                  {"admin", "1500", "3", "1", "750"},
                  " UPDATE Custom SET Pass = 'admin', Splashtime = 1500, Viewe = 3, Welcome=1, Welcometime = 750 "
                  "WHERE Key=1"},
        ApplyCase{"PasswordTrimmed", " pw 2 ", " pw 2 ", "2000", "1000", {}, {},
                  {"pw 2", "2000", "3", "1", "1000"},
                  " UPDATE Custom SET Pass = 'pw 2', Splashtime = 2000, Viewe = 3, Welcome=1, Welcometime = 1000 "
                  "WHERE Key=1"},
        ApplyCase{"PasswordWithQuote", "O'Brien", "O'Brien", "2000", "1000", {}, {},
                  {"O'Brien", "2000", "3", "1", "1000"},
                  " UPDATE Custom SET Pass = 'O''Brien', Splashtime = 2000, Viewe = 3, Welcome=1, Welcometime = 1000 "
                  "WHERE Key=1"},
        ApplyCase{"TwentyCharactersBetweenBlanks", " " + Twenty + " ", " " + Twenty + " ", "2000", "1000", {}, {},
                  {Twenty, "2000", "3", "1", "1000"},
                  " UPDATE Custom SET Pass = '" + Twenty + "', Splashtime = 2000, Viewe = 3, Welcome=1, "
                  "Welcometime = 1000 WHERE Key=1"},
        ApplyCase{"ConfirmationDiffersByTrailingBlank", "new", "new ", "2000", "1000", "Password confirmation error", ""},
        ApplyCase{"EmptySplash", "new", "new", "", "1000", "Please enter splashscreen stay time in ms.", "Field missing"},
        ApplyCase{"EmptyWelcome", "new", "new", "2000", "", "Please enter Welcome screen stay time in ms.",
                  "Field missing"},
        ApplyCase{"EmptyPassword", "", "", "2000", "1000", "Please enter Password.", "Field missing"},
        ApplyCase{"BlankPassword", "   ", "   ", "2000", "1000", "Please enter Password.", "Field missing"},
        ApplyCase{"BlankSplashIsNotEmpty", "new", "new", " ", "1000", "Splash screen stay time mustbe Numeric.",
                  "Improper value"},
        ApplyCase{"LetterSplash", "new", "new", "abc", "1000", "Splash screen stay time mustbe Numeric.",
                  "Improper value"},
        ApplyCase{"BlankWelcomeIsNotEmpty", "new", "new", "2000", "  ", "Welcome screen stay time mustbe Numeric.",
                  "Improper value"},
        ApplyCase{"PasswordTooLongForTheLogin", Twenty + "u", Twenty + "u", "2000", "1000",
                  "The password can have at most 20 characters.", "Improper value"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SettingsTest, OptionsEditedAfterApplyAreWrittenByTheNextApply) {
    auto* w = open();
    change(w, "admin", "admin");
    expectMsgBox("Changes are Applied.", vbInformation, "Save");
    click(w->cmd_apply);
    ASSERT_TRUE(viewing(w));
    pressKey(w->txt_splash, vbKeyEnd);
    type(w->txt_splash, "5");
    click(w->Check1);
    ASSERT_EQ(w->Check1->Value(), 0);
    click(w->cmd_Change);
    EXPECT_EQ(w->txt_splash->Text(), "20005");
    EXPECT_EQ(w->Check1->Value(), 0);
    expectMsgBox("Changes are Applied.", vbInformation, "Save");
    click(w->cmd_apply);
    EXPECT_EQ(row(), (QStringList{"admin", "20005", "3", "0", "1000"}));

    click(w->cmd_cancel);  // "OK" closes; the next opening reads the row again
    EXPECT_FALSE(isLoaded<frm_Settings>());
    w = open();
    EXPECT_EQ(w->Check1->Value(), 0);
    EXPECT_EQ(w->txt_splash->Text(), "20005");
}

TEST_F(SettingsTest, StoredWindowPositionSelectsItsOptionAndApplyWritesIt) {
    const struct {
        int stored;
        const char* selected;
        const char* written;
    } cases[] = {{1, "opt_tl", "1"}, {2, "opt_ce", "2"}, {3, "opt_def", "3"}, {0, "opt_def", "3"}, {4, "opt_def", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        program->exec(QString("update Custom set Viewe = %1").arg(c.stored));
        auto* w = open();
        for (OptionButton* o : {w->opt_tl, w->opt_ce, w->opt_def})
            EXPECT_EQ(o->Value(), o->Name() == c.selected) << o->Name().toStdString();
        change(w, "admin", "admin");
        expectMsgBox("Changes are Applied.", vbInformation, "Save");
        click(w->cmd_apply);
        EXPECT_EQ(program->value("select Viewe from Custom"), c.written);
        EXPECT_TRUE(w->control<OptionButton>(c.selected)->Value());
        click(w->cmd_cancel);
    }
}

TEST_F(SettingsTest, DefaultWritesFactoryValuesAndKeepsThePasswordStoredNow) {
    program->exec("update Custom set Dayslimit = 9, Fratepday = 9, Maxhold = 9, Refcopy = 9, Salnew = 9, "
                  "Salper = 9, Saltemp = 9, Splashtime = 5, Viewe = 1, Welcome = 0, Welcometime = 7");
    auto* w = open();
    SqlTrace trace(w->cn);
    change(w, "newpass", "newpass");
    expectMsgBox("Changes are Applied.", vbInformation, "Save");
    click(w->cmd_apply);

    click(w->cmd_Change);
    w->txt_splash->setText("123");  // typed values are replaced by the stored ones
    expectMsgBox("Default Changes are Applied.", vbInformation, "Save");
    click(w->cmd_default);

    EXPECT_EQ(program->query("select Pass, Dayslimit, Fratepday, Maxhold, Refcopy, Salnew, Salper, Saltemp, "
                             "Splashtime, Viewe, Welcome, Welcometime from Custom")
                  .value(0),
              (QStringList{"newpass", "15", "1", "2", "2", "2000", "4500", "3000", "2000", "3", "1", "1000"}));
    EXPECT_EQ(trace.writes().value(1),
              " UPDATE Custom SET Dayslimit = 15,Fratepday = 1,Maxhold = 2,Pass = 'newpass', Refcopy = 2,"
              "Salnew = 2000,Salper = 4500,Saltemp = 3000,Splashtime = 2000,Viewe = 3,Welcome = True,"
              "Welcometime =1000   WHERE Key=1");
    EXPECT_TRUE(viewing(w));
    EXPECT_EQ(w->txt_splash->Text(), "2000");
    EXPECT_EQ(w->txt_welcome->Text(), "1000");
    EXPECT_EQ(w->Check1->Value(), 1);
    EXPECT_TRUE(w->opt_def->Value());
    EXPECT_EQ(w->txt_pass1->Text(), "newpass");
    EXPECT_EQ(w->txt_pass2->Text(), "newpass");

    // A password stored with a quote survives "Default" intact.
    program->exec("update Custom set Pass = 'it''s'");
    expectMsgBox("Default Changes are Applied.", vbInformation, "Save");
    click(w->cmd_default);
    EXPECT_EQ(program->value("select Pass from Custom"), "it's");
}

TEST_F(SettingsTest, EnterInAPasswordBoxPressesDefault) {
    auto* w = open();
    click(w->cmd_Change);
    type(w->txt_pass1, "typed");
    expectMsgBox("Default Changes are Applied.", vbInformation, "Save");
    pressKey(w->txt_pass1, vbKeyReturn);
    verifyMsgBoxes();
    EXPECT_EQ(program->value("select Pass from Custom"), "admin");
    EXPECT_TRUE(viewing(w));
    EXPECT_EQ(w->txt_pass1->Text(), "admin");
}

TEST_F(SettingsTest, CancelClosesWithoutWriting) {
    auto* w = open();
    change(w, "other", "other");
    click(w->cmd_cancel);
    EXPECT_FALSE(isLoaded<frm_Settings>());
    EXPECT_EQ(program->value("select Pass from Custom"), "admin");
}

TEST_F(SettingsTest, ARowWithoutKeyOneIsNotReportedAsChanged) {
    program->exec("update Custom set \"Key\" = 2");
    auto* w = open();
    change(w, "new", "new");
    expectMsgBox("The options row (Key 1) of table Custom is missing: nothing was changed.", vbCritical, "Setting");
    click(w->cmd_apply);
    verifyMsgBoxes();
    EXPECT_TRUE(changing(w));
    expectMsgBox("The options row (Key 1) of table Custom is missing: nothing was changed.", vbCritical, "Setting");
    click(w->cmd_default);
    verifyMsgBoxes();
    EXPECT_EQ(program->value("select Pass from Custom"), "admin");
}

TEST_F(SettingsTest, DatabaseErrorsShowTheirNumberAndDescription) {
    auto* w = open();
    program->exec("alter table Custom rename to Custom2");
    change(w, "new", "new");
    expectMsgBoxContaining("Custom");
    click(w->cmd_apply);
    ASSERT_EQ(msgBoxes().size(), 1);
    const MsgBoxCall& box = msgBoxes().first();
    EXPECT_TRUE(box.text.at(0).isDigit() && !box.text.startsWith("0")) << box.text.toStdString();
    EXPECT_EQ(box.icon(), 0);
    EXPECT_EQ(box.title, "Tarvo");
    EXPECT_TRUE(changing(w)) << "the handler ends where it failed";

    click(w->cmd_cancel);
    expectMsgBoxContaining("Custom");  // the load fails too, and the window still shows
    w = open();
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
