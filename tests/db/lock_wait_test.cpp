// A database another program holds locked: every wait of one step counts against one allowance, and the
// windows show the busy cursor while the program waits.
#include "DbTestUtil.h"
#include "platform/sys/LockWait.h"
#include "support/TempProgram.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <sqlite3.h>

namespace {

// Another program's hold: EXCLUSIVE keeps readers out too.
class Held {
public:
    explicit Held(const QString& path) {
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &h_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(h_, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Held() { release(); }
    void release() {
        if (h_) sqlite3_exec(h_, "rollback", nullptr, nullptr, nullptr);
        sqlite3_close(h_);
        h_ = nullptr;
    }

private:
    sqlite3* h_ = nullptr;
};

// How long a read of the held file took before it was refused as locked, in milliseconds.
qint64 refusedRead(sqlite3* h) {
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(sqlite3_exec(h, "select count(*) from sqlite_master", nullptr, nullptr, nullptr), SQLITE_BUSY);
    return t.elapsed();
}

}  // namespace

// Two handles in one step (as the backup's source and copy): the second finds the allowance spent; a new
// step waits afresh.
TEST(LockWait, EveryWaitOfAStepSharesOneAllowance) {
    TempProgram program;
    sqlite3* a = nullptr;
    sqlite3* b = nullptr;
    ASSERT_EQ(sqlite3_open(program.databasePath().toUtf8().constData(), &a), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(program.databasePath().toUtf8().constData(), &b), SQLITE_OK);
    Held held(program.databasePath());
    sys::LockWait wait;
    wait.start(std::chrono::milliseconds(800));
    wait.attach(a);
    wait.attach(b);
    EXPECT_GE(refusedRead(a), 700) << "the step waits its whole allowance";
    const int pauses = wait.pauses();
    EXPECT_GT(pauses, 0);
    refusedRead(b);
    EXPECT_EQ(wait.pauses(), pauses) << "the second wait of the step had an allowance of its own";
    wait.start(std::chrono::milliseconds(800));
    refusedRead(b);
    EXPECT_GT(wait.pauses(), 0) << "a new step waits afresh";
    EXPECT_EQ(sys::LockWait::Allowance, std::chrono::seconds(5));
    sqlite3_close(a);
    sqlite3_close(b);
    QCoreApplication::processEvents();  // the busy cursor of these waits goes
}

// While an open waits for the held file the cursor is busy; once the handler has returned (the events
// run) it is the ordinary one again. A step that never waits leaves the cursor alone.
TEST(LockWait, TheBusyCursorShowsWhileTheProgramWaits) {
    TempProgram program;
    Held held(program.databasePath());
    db::Connection cn;
    cn.setCommandTimeout(1);
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    dbtest::expectError(db::ErrFileInUse, [&] { cn.Open(dbtest::backupString(program.databasePath())); });
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "no busy cursor while the open waited";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor stayed busy after the handler";

    held.release();
    cn.Open(dbtest::backupString(program.databasePath()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    cn.Close();
}
