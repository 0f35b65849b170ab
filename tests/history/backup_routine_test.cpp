// The copy of a database that the program holds open: consistent, whole or nothing, never onto itself.
#include "BackupFixture.h"

#include "platform/db/Backup.h"
#include "platform/sys/Files.h"
#include "platform/vb/Value.h"

#include <sqlite3.h>

namespace {

class BackupRoutineTest : public BackupFixture {
protected:
    static int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::Error& e) {
            return e.number();
        }
        return 0;
    }
};

}  // namespace

// A write that is not committed yet stays out of the copy; the copy replaces an existing file whole.
TEST_F(BackupRoutineTest, CopyIsConsistentWhileAWriteIsOpen) {
    teachers(4);
    QFile old(at("2009-December.mdb"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file of that name");
    old.close();

    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(program->databasePath().toUtf8().constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "begin; insert into SP (TeaNo, Name) values (99, 'Pending');", nullptr, nullptr, nullptr),
              SQLITE_OK);
    db::BackupDatabase(program->databasePath(), at("2009-December.mdb"));
    sqlite3_exec(writer, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(writer);

    EXPECT_EQ(teachersIn(at("2009-December.mdb")), "4");
    EXPECT_EQ(entries(target.path()), QStringList({"2009-December.mdb"}));
}

TEST_F(BackupRoutineTest, FailuresLeaveNothingBehind) {
    teachers(2);
    const QString live = program->databasePath();
    const QByteArray liveDigest = digest(live);
    QFile junk(at("junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    QDir(target.path()).mkdir("folder.mdb");

    const struct { QString source, target; int error; } cases[] = {
        {live, live, sys::ErrPathFileAccess},
        {live, QFileInfo(live).path() + "/../mdb/salary.mdb", sys::ErrPathFileAccess},
        {live, at("folder.mdb"), sys::ErrPathFileAccess},
        {live, at("missing/x.mdb"), sys::ErrPathNotFound},
        {at("absent.mdb"), at("x.mdb"), sys::ErrFileNotFound},
        {at("junk.mdb"), at("x.mdb"), vb::ErrDatabase},
        {live, "/sys/x.mdb", sys::ErrPermissionDenied},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf([&] { db::BackupDatabase(c.source, c.target); }), c.error) << c.target.toStdString();
    }
    EXPECT_EQ(digest(live), liveDigest);
    EXPECT_EQ(entries(target.path()), QStringList({"folder.mdb", "junk.mdb"}));
    EXPECT_EQ(entries(QFileInfo(live).path()), QStringList({"salary.mdb"}));
}
