// The start of the program: a program folder whose path holds ";", "\" or quotes, a lock file that is a
// symbolic link, a database that can only be read.
#include "support/OrdinaryUser.h"
#include "support/WindowTest.h"

#include "admin/frmLogin.h"
#include "admin/frmSpalsh.h"
#include "app/app.h"
#include "platform/sys/DatabaseLock.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

using namespace forms;

namespace {

class StartTest : public ProgramTest {
protected:
    // A program folder of that name inside the temporary one, holding a copy of the delivered database.
    QString programFolder(const QString& name) {
        const QString folder = program->folder() + "/" + name;
        EXPECT_TRUE(QDir().mkpath(folder + "/mdb"));
        EXPECT_TRUE(QFile::copy(program->databasePath(), folder + "/mdb/salary.mdb"));
        sys::setProgramFolder(folder);
        return folder;
    }
};

}  // namespace

TEST_F(StartTest, ProgramFolderWithSemicolonBackslashAndQuotesStarts) {
    const QString folder = programFolder("pro;gram \\ it's \"x\";Data Source=y");
    std::unique_ptr<sys::DatabaseLock> lock;
    ASSERT_TRUE(app::start(lock));
    EXPECT_TRUE(lock->isHeld());
    EXPECT_EQ(lock->lockFilePath(), folder + "/mdb/salary.lock");
    frmSpalsh* splash = form<frmSpalsh>();
    EXPECT_TRUE(splash->Visible());
    tick(splash->Timer1, 20);
    ASSERT_TRUE(isLoaded<frmLogin>());
    EXPECT_EQ(form<frmLogin>()->txtSN->Text(), "School Name Here");
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// The lock file is never followed through a link: whatever it points at stays as it is.
TEST_F(StartTest, LockFileThatIsALinkIsRefused) {
    const QString lockFile = QDir(program->folder()).filePath("mdb/salary.lock");
    const QString existing = program->folder() + "/precious.txt";
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    for (const QString& pointsAt : {existing, program->folder() + "/made-by-the-lock"}) {
        SCOPED_TRACE(pointsAt.toStdString());
        QFile::remove(lockFile);
        ASSERT_TRUE(QFile::link(pointsAt, lockFile));
        expectMsgBoxContaining("The lock file " + lockFile + " is a symbolic link. The program does not follow it");
        std::unique_ptr<sys::DatabaseLock> lock;
        EXPECT_FALSE(app::start(lock));
        verifyMsgBoxes();
        EXPECT_EQ(msgBoxes().last().style & 0x7f, vbCritical);
        EXPECT_FALSE(isLoaded<frmSpalsh>());
    }
    EXPECT_FALSE(QFileInfo::exists(program->folder() + "/made-by-the-lock"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep me");
}

// A database whose file or folder cannot be written is said once, at the start, which goes on.
TEST_F(StartTest, DatabaseThatCanOnlyBeReadIsSaidOnceAtStart) {
    const QString mdb = QFileInfo(program->databasePath()).path();
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                     QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const struct { const char* name; QFile::Permissions file, folder; const char* why; bool locked; } cases[] = {
        {"file", readOnly, all, "The file cannot be written (Permission denied).", true},
        {"folder", all, readOnly | exec, "Its folder cannot be written (Permission denied).", false},
    };
    QFile::setPermissions(program->folder(), all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::setPermissions(program->databasePath(), c.file);
        QFile::setPermissions(mdb, c.folder);
        std::unique_ptr<sys::DatabaseLock> lock;
        const qsizetype boxes = msgBoxes().size();
        {
            OrdinaryUser user;
            expectMsgBox("The salary database can only be read:\n" + QDir::toNativeSeparators(program->databasePath()) +
                             "\n\n" + c.why + "\nThe program starts, but changes cannot be saved.",
                         vbOKOnly + vbExclamation, "");
            EXPECT_TRUE(app::start(lock));
            verifyMsgBoxes();
            EXPECT_EQ(msgBoxes().size(), boxes + 1);
            EXPECT_EQ(lock && lock->isHeld(), c.locked);
            EXPECT_TRUE(form<frmSpalsh>()->Visible());
            lock.reset();
        }
        form<frmSpalsh>()->Unload();
        QFile::setPermissions(mdb, all);
        QFile::setPermissions(program->databasePath(), all);
    }
    EXPECT_EQ(app::readOnlyNotice(), "");
}

// A database another program holds locked is waited for about five seconds, once, then said to be in use;
// the start ends there.
TEST_F(StartTest, DatabaseHeldByAnotherProgramIsSaidAfterAboutFiveSeconds) {
    const QString path = program->databasePath();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    expectMsgBox("The salary database cannot be used:\n" + QDir::toNativeSeparators(path) + "\n\nThe database file '" +
                     path + "' is in use by another program.",
                 vbOKOnly + vbCritical, "");
    std::unique_ptr<sys::DatabaseLock> lock;
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(app::start(lock));
    EXPECT_GE(waited.elapsed(), 4000);
    EXPECT_LT(waited.elapsed(), 8000);
    verifyMsgBoxes();
    EXPECT_FALSE(isLoaded<frmSpalsh>());
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(app::start(lock));
}
