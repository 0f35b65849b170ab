// Start-up: the splash, the login and what a successful login leaves behind.

#include "AdminTest.h"

#include "app/app.h"
#include "platform/sys/DatabaseLock.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using forms::vbInformation;

class StartupTest : public AdminTest {};

TEST_F(StartupTest, SplashShowsTheLoginAtTheTwentiethTickAndNeverItsCounter) {
    auto* splash = forms::form<frmSpalsh>();
    splash->Show();
    for (int n = 1; n <= 19; ++n) {
        tick(splash->Timer1);
        ASSERT_EQ(splash->Text1->Text(), QString::number(n));
        EXPECT_FALSE(splash->Text1->isVisible());
        EXPECT_FALSE(forms::isLoaded<frmLogin>()) << "tick " << n;
    }
    EXPECT_TRUE(splash->Visible());
    tick(splash->Timer1);
    EXPECT_EQ(splash->Text1->Text(), "20");
    EXPECT_FALSE(splash->Text1->isVisible());
    EXPECT_FALSE(splash->isLoaded());
    EXPECT_FALSE(splash->Timer1->isRunning());
    auto* login = forms::form<frmLogin>();
    EXPECT_TRUE(login->Visible());
    EXPECT_EQ(forms::activeForm(), login);
    EXPECT_EQ(focusOf(login), login->txt_pass);
    EXPECT_EQ(login->cmb_as->Text(), "Administrator");
    EXPECT_FALSE(forms::programEnded());
}

TEST_F(StartupTest, EnterPressesOkAndEscPressesCancel) {
    auto* w = showLogin();
    type(w->txt_pass, "admin");
    pressKey(w->txt_pass, forms::vbKeyReturn);
    EXPECT_FALSE(forms::isLoaded<frmLogin>());
    EXPECT_TRUE(forms::form<frmLogin2>()->Visible());

    forms::resetProgram();
    w = showLogin();
    pressKey(w->txt_pass, forms::vbKeyEscape);
    EXPECT_FALSE(forms::isLoaded<frmLogin>());
    EXPECT_TRUE(forms::programEnded());
}

TEST_F(StartupTest, OnlyTheExactPlaceholderSchoolNameBlocksTheLogin) {
    const struct { const char* name; bool blocked; } cases[] = {
        {"School Name Here", true}, {"school name here", false}, {"SCHOOL NAME HERE", false}, {"School Name Here ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forms::resetProgram();
        auto* w = showLogin(c.name);
        type(w->txt_pass, "admin");
        if (c.blocked)
            expectMsgBox("Please Change, Correct School Name and Address", vbInformation, "Invalid School Name");
        click(w->cmdOK);
        verifyMsgBoxes();
        EXPECT_EQ(forms::isLoaded<frmLogin>(), c.blocked);
        EXPECT_EQ(forms::isLoaded<frmLogin2>(), !c.blocked);
        if (!c.blocked) continue;
        // The details panel is open for editing, the focus on the school name with its text selected.
        EXPECT_EQ(w->Height(), 7065);
        EXPECT_EQ(w->Shape1->Height(), 4014);
        EXPECT_FALSE(w->txtSN->Locked());
        EXPECT_EQ(focusOf(w), w->txtSN);
        EXPECT_EQ(w->txtSN->SelLength(), w->txtSN->Text().size());
        EXPECT_FALSE(w->cmdOK->isEnabled());
        EXPECT_FALSE(w->cmdCancel->isEnabled());
        EXPECT_TRUE(w->cmd_apply->isEnabled());
        EXPECT_TRUE(w->Label84->isVisible());
    }
}

TEST_F(StartupTest, PasswordsAreComparedExactly) {
    const struct { const char* typed; const char* message; const char* title; } cases[] = {
        {"", "Please enter password.", "Password missing"},
        {"Admin", "Invalid password.", "Acess Denied"},
        {"ADMIN", "Invalid password.", "Acess Denied"},
        {"admin ", "Invalid password.", "Acess Denied"},
        {" admin", "Invalid password.", "Acess Denied"},
        {"wrong", "Invalid password.", "Acess Denied"},
    };
    auto* w = showLogin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->txt_pass->setText(c.typed);
        expectMsgBox(c.message, vbInformation, c.title);
        click(w->cmdOK);
        verifyMsgBoxes();
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(w->txt_pass->Text(), "");
        EXPECT_FALSE(forms::isLoaded<frmLogin2>());
        EXPECT_FALSE(forms::isLoaded<frmMain>());
        if (c.typed[0] == 0) { EXPECT_EQ(focusOf(w), w->txt_pass); }
    }
}

TEST_F(StartupTest, PasswordBoxTakesTwentyCharactersShownAsStars) {
    auto* w = showLogin();
    type(w->txt_pass, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(w->txt_pass->Text(), "abcdefghijklmnopqrst");
    EXPECT_EQ(w->txt_pass->PasswordChar(), QChar('*'));
}

TEST_F(StartupTest, StoredPasswordThatIsNullOrEmptyAdmitsNobody) {
    for (const char* stored : {"NULL", "''"}) {
        SCOPED_TRACE(stored);
        forms::resetProgram();
        program->exec(QString("UPDATE Custom SET Pass = %1").arg(stored));
        auto* w = showLogin();
        expectMsgBox("Please enter password.", vbInformation, "Password missing");
        click(w->cmdOK);
        type(w->txt_pass, "admin");
        expectMsgBox("Invalid password.", vbInformation, "Acess Denied");
        click(w->cmdOK);
        verifyMsgBoxes();
        EXPECT_FALSE(forms::isLoaded<frmLogin2>());
    }
}

TEST_F(StartupTest, AnotherRoleIsToldSoThenTheProgramEnds) {
    auto* w = showLogin();
    w->cmb_as->setText("Clerk");
    type(w->txt_pass, "admin");
    expectMsgBox("Only the administrator may log in.", forms::vbOKOnly | vbInformation, "Login");
    click(w->cmdOK);
    verifyMsgBoxes();
    EXPECT_FALSE(forms::isLoaded<frmLogin>());
    EXPECT_FALSE(forms::isLoaded<frmLogin2>());
    EXPECT_TRUE(forms::programEnded());
}

TEST_F(StartupTest, GoodLoginOpensThePayPeriodWindowWithTheMainWindowHiddenBehind) {
    auto* pay = logIn();
    EXPECT_FALSE(forms::isLoaded<frmLogin>());
    EXPECT_TRUE(pay->Visible());
    EXPECT_EQ(pay->Text1->Text(), "1");
    EXPECT_TRUE(forms::isLoaded<frmMain>());
    auto* main = forms::form<frmMain>();
    EXPECT_FALSE(main->Visible());
    EXPECT_EQ(main->Label72->Caption(), "Administrator");
    EXPECT_FALSE(forms::programEnded());

    click(pay->cmdOK);
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(main->lblYear->Caption(), "2010");
    EXPECT_EQ(main->lblMonth->Caption(), "January");
    EXPECT_FALSE(forms::isLoaded<frmLogin2>());
}

// The login opens in the password box; Tab runs role, password, OK, Cancel.
TEST_F(StartupTest, TabRunsRolePasswordOkCancel) {
    auto* w = showLogin();
    EXPECT_EQ(focusOf(w), w->txt_pass);
    w->cmb_as->SetFocus();
    const forms::Control* order[] = {w->txt_pass, w->cmdOK, w->cmdCancel};
    for (const forms::Control* next : order) {
        pressKey(forms::vbKeyTab);
        EXPECT_EQ(focusOf(w), next) << next->Name().toStdString();
    }
    pressKey(w->txt_pass, forms::vbKeyTab, forms::vbShiftMask);
    EXPECT_EQ(focusOf(w), w->cmb_as);
}

TEST_F(StartupTest, ChoosingARoleFromTheListPutsTheFocusInThePassword) {
    auto* w = showLogin();
    w->cmb_as->SetFocus();
    pick(w->cmb_as, 0);
    EXPECT_EQ(focusOf(w), w->txt_pass);
}

// ---- The database check at start ----

TEST_F(StartupTest, UsableDatabaseHasNoProblem) { EXPECT_EQ(app::databaseProblem(), ""); }

TEST_F(StartupTest, MissingDatabaseIsNamedAndNotCreated) {
    const QString path = program->databasePath();
    ASSERT_TRUE(QFile::remove(path));
    const QString problem = app::databaseProblem();
    EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(StartupTest, FileThatIsNoDatabaseOrLacksASettingsRowIsRefused) {
    program->exec("DELETE FROM Custom");
    EXPECT_TRUE(app::databaseProblem().contains("The table Custom has no row.")) << app::databaseProblem().toStdString();

    const QString path = program->databasePath();
    ASSERT_TRUE(QFile::remove(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray junk("not a database at all, only some text that is long enough to be read");
    f.write(junk);
    f.close();
    const QString problem = app::databaseProblem();
    EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), junk.size());
}

// The check proves the tables there without reading the salary rows: a missing table is still named,
// and so is a settings table without its row.
TEST_F(StartupTest, MissingTableOrSettingsRowIsNamed) {
    const struct { const char* sql; const char* problem; } cases[] = {
        {"DROP TABLE SP", "The table SP is missing."},
        {"DELETE FROM Bank", "The table Bank has no row."},
        {"DROP TABLE Emptab", "The table Emptab is missing."},
    };
    for (const auto& c : cases) {
        TempProgram fresh;
        fresh.insertSP({{"TeaNo", 1}, {"Name", "Sunil Perera"}});
        fresh.exec(c.sql);
        EXPECT_TRUE(app::databaseProblem().contains(c.problem)) << c.sql << ": " << app::databaseProblem().toStdString();
    }
}

// ---- One copy of the program per database ----

namespace {
const QString InUse = QStringLiteral("The salary database is in use by another copy of the program:");
}

TEST_F(StartupTest, SecondCopyOnTheSameDatabaseIsRefusedUntilTheFirstEnds) {
    QString refusal;
    auto first = app::lockDatabase(&refusal);
    ASSERT_TRUE(first) << refusal.toStdString();
    const QString lockFile = QDir(program->folder()).filePath("mdb/salary.lock");
    EXPECT_TRUE(QFileInfo::exists(lockFile));

    // A second program folder whose database is the first one's file.
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkpath("mdb"));
    ASSERT_TRUE(QFile::link(program->databasePath(), QDir(other.path()).filePath("mdb/salary.mdb")));
    sys::setProgramFolder(other.path());
    EXPECT_FALSE(app::lockDatabase(&refusal));
    EXPECT_TRUE(refusal.startsWith(InUse)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QDir::toNativeSeparators(sys::databasePath()))) << refusal.toStdString();

    // So is a second copy in the same folder.
    sys::setProgramFolder(program->folder());
    refusal.clear();
    EXPECT_FALSE(app::lockDatabase(&refusal));
    EXPECT_TRUE(refusal.startsWith(InUse)) << refusal.toStdString();

    // The first copy ends: its lock file goes and the next copy starts.
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    sys::setProgramFolder(other.path());
    EXPECT_TRUE(app::lockDatabase(&refusal));
    sys::setProgramFolder(program->folder());
}

TEST_F(StartupTest, LockLeftByAProcessThatIsGoneIsTakenOver) {
    const QString lockFile = sys::DatabaseLock::lockFileFor(program->databasePath());
    // Another process holds the lock, then dies without cleaning up.
    QProcess holder;
    // (-o: the lock belongs to the flock process alone, not to the command it runs.)
    holder.start("flock", {"-o", lockFile, "-c", "echo locked; exec sleep 20"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAllStandardOutput(), "locked\n");
    QString refusal;
    std::unique_ptr<sys::DatabaseLock> lock = app::lockDatabase(&refusal);
    EXPECT_FALSE(lock);
    EXPECT_TRUE(refusal.startsWith(InUse)) << refusal.toStdString();
    const qint64 gone = holder.processId();
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(lockFile));
    lock = app::lockDatabase(&refusal);
    EXPECT_TRUE(lock);

    // A lock file naming a process that has ended, left behind by a crash, does not keep the program out.
    lock.reset();
    QFile left(lockFile);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(QByteArray::number(gone) + "\n");
    left.close();
    lock = app::lockDatabase(&refusal);
    EXPECT_TRUE(lock);
}
