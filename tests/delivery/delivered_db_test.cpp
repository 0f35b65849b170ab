// The build makes the delivered database only when it is absent; it never touches a user's data.
#include "platform/db/Connection.h"
#include "data/ConnectionStrings.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
int runMkdb(const QString& db) {
    return QProcess::execute(QStringLiteral(TARVO_MKDB_PATH), {db, QStringLiteral(TARVO_SQL_PATH)});
}

QString firstValue(const QString& db, const QString& sql) {
    db::Connection cn;
    cn.Open(data::backupConnectionString(db));
    db::Recordset rs;
    rs.Open(sql, cn);
    return rs.Fields(0).Value().toString();
}
}  // namespace

TEST(DeliveredDatabase, MadeWhenAbsentWithItsSingleRows) {
    QTemporaryDir dir;
    const QString db = dir.filePath("mdb/salary.mdb");
    ASSERT_EQ(runMkdb(db), 0);
    ASSERT_TRUE(QFile::exists(db));
    const struct { const char* sql; const char* expected; } cases[] = {
        {"select count(*) from Bank", "1"},
        {"select sn from Bank", "School Name Here"},
        {"select Pic from Bank", "N/A"},
        {"select GS from Bank", "City 12"},
        {"select Pass from Custom where Key=1", "admin"},
        {"select count(*) from SP", "0"},
        {"select count(*) from Emptab", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(firstValue(db, c.sql), c.expected) << c.sql;
    EXPECT_EQ(QDir(dir.filePath("mdb")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"salary.mdb"});
}

TEST(DeliveredDatabase, ExistingFileIsLeftAsItIs) {
    QTemporaryDir dir;
    const QString db = dir.filePath("mdb/salary.mdb");
    QDir().mkpath(dir.filePath("mdb"));
    QFile f(db);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a user's data");
    f.close();
    ASSERT_EQ(runMkdb(db), 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a user's data"));
}
