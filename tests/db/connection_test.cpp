// Opening the database file, running statements, SQL text helpers.
#include "DbTestUtil.h"

#include "data/ConnectionStrings.h"
#include "platform/db/SqlText.h"
#include "support/OrdinaryUser.h"
#include "support/TempProgram.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

using namespace dbtest;

namespace {

QStringList folderListing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

// The file travels beside the text: a program folder whose path holds ";", "\\", quotes or a text that looks
// like a setting opens with every spelling, and so does a backup named that way.
TEST(Connection, EveryConnectionStringOpensTheDatabase) {
    TempProgram program;
    const QString delivered = program.databasePath();
    const char* folders[] = {"plain", "pro;gram", "back\\slash", "it's \"quoted\"", "x;Data Source=y;"};
    for (const char* name : folders) {
        SCOPED_TRACE(name);
        const QString folder = program.folder() + "/" + QString::fromUtf8(name);
        ASSERT_TRUE(QDir().mkpath(folder + "/mdb"));
        const QString path = folder + "/mdb/salary.mdb";
        ASSERT_TRUE(QFile::copy(delivered, path));
        sys::setProgramFolder(folder);
        const QString backup = folder + "/2026;December \\ 'x'.mdb";
        ASSERT_TRUE(QFile::copy(delivered, backup));
        const struct { const char* name; db::ConnectionString cs; QString file; } cases[] = {
            {"current", current(), path}, {"backup", backupString(backup), backup},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            db::Connection cn;
            cn.setCursorLocation(db::adUseClient);
            ASSERT_NO_THROW(cn.Open(c.cs, "", "", -1)) << c.cs.file.toStdString();
            EXPECT_EQ(cn.State(), db::adStateOpen);
            EXPECT_EQ(cn.DataSource(), c.file);
            db::Recordset rs = openClient("Select * from bank", cn, db::adLockOptimistic);
            EXPECT_EQ(rs.Fields(11).Value().toString(), "School Name Here");
            cn.Close();
            EXPECT_EQ(cn.State(), db::adStateClosed);
        }
    }
}

TEST(Connection, RefusesWhatIsNotADatabaseAndCreatesNothing) {
    TempProgram program;
    const QString dir = program.folder() + "/other";
    ASSERT_TRUE(QDir().mkpath(dir + "/folder.mdb"));
    QFile text(dir + "/notes.mdb");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("This is not a database, just some words typed by somebody.\n");
    text.close();
    QFile(dir + "/empty.mdb").open(QIODevice::WriteOnly);

    const struct { const char* name; QString path; const char* says; } cases[] = {
        {"missing file", dir + "/2009-December.mdb", "Could not find file"},
        {"missing folder", dir + "/nowhere/salary.mdb", "Could not find file"},
        {"a folder", dir + "/folder.mdb", "Could not find file"},
        {"a text file", dir + "/notes.mdb", "Unrecognized database format"},
        {"an empty file", dir + "/empty.mdb", "Unrecognized database format"},
    };
    const QStringList before = folderListing(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int mode : {db::adModeUnknown, db::adModeRead}) {
            db::Connection cn;
            cn.setMode(mode);
            const QString why = expectError(vb::ErrDatabase, [&] { cn.Open(backupString(c.path), "", "", -1); });
            EXPECT_TRUE(why.contains(c.says)) << why.toStdString();
            EXPECT_TRUE(why.contains(c.path)) << why.toStdString();
            EXPECT_EQ(cn.State(), db::adStateClosed);
        }
    }
    EXPECT_EQ(folderListing(dir), before);
    EXPECT_FALSE(QFile::exists(dir + "/nowhere"));
    EXPECT_EQ(QFileInfo(dir + "/empty.mdb").size(), 0);
}

TEST(Connection, RefusesAnUnreadableFile) {
    TempProgram program;
    QFile::setPermissions(program.databasePath(), QFileDevice::WriteOwner);
    // Root reads any file: it opens this one as "nobody", with the folders open to be searched.
    const auto search = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(program.folder(), search);
    QFile::setPermissions(program.folder() + "/mdb", search);
    const OrdinaryUser user;
    ASSERT_TRUE(QFileInfo::exists(program.databasePath()));
    ASSERT_FALSE(QFileInfo(program.databasePath()).isReadable());
    db::Connection cn;
    const QString why = expectError(vb::ErrDatabase, [&] { cn.Open(current()); });
    EXPECT_TRUE(why.contains("you need permission to read it")) << why.toStdString();
    EXPECT_TRUE(why.contains(program.databasePath())) << why.toStdString();
}

TEST(Connection, NoDataSourceIsRefused) {
    db::Connection cn;
    expectError(vb::ErrDatabase, [&] { cn.Open({QString()}); });
}

TEST(Connection, OpenTwiceAndClosedUseAreRefused) {
    TempProgram program;
    db::Connection cn = openA();
    expectError(db::ErrObjectOpen, [&] { cn.Open(current()); });
    cn.Close();
    expectError(vb::ErrObjectClosed, [&] { cn.Execute("UPDATE Custom SET Pass = 'x' WHERE Key=1"); });
    expectError(db::ErrConnectionNotUsable, [&] { openClient("select * from SP", cn); });
}

TEST(Connection, ReadOnlyModeNeverWrites) {
    TempProgram program;
    db::Connection cn;
    cn.setMode(db::adModeRead);
    cn.Open(backupString(program.databasePath()), "", "", -1);
    expectError(vb::ErrDatabase, [&] { cn.Execute("UPDATE Bank SET Month1 = 'May'"); });
    db::Recordset rs = openClient("Select * from Bank", cn, db::adLockOptimistic);
    rs.Fields("Month1").setValue("May");
    expectError(vb::ErrDatabase, [&] { rs.Update(); });
    EXPECT_EQ(program.value("select Month1 from Bank"), "January");
}

TEST(Connection, ExecuteRunsStatementsAsBuilt) {
    TempProgram program;
    db::Connection cn;
    cn.setCursorLocation(db::adUseClient);
    cn.Open(current(), "", "", -1);
    // The options window's statement: leading blank, Key unquoted, numbers bare.
    EXPECT_EQ(cn.Execute(" UPDATE Custom SET Pass = 'secret', Splashtime = 3000, Viewe = 2, Welcome=0, Welcometime = 1500 WHERE Key=1"), 1);
    EXPECT_EQ(program.query("select Pass, Splashtime, Viewe, Welcome, Welcometime from Custom"),
              (QList<QStringList>{{"secret", "3000", "2", "0", "1500"}}));
    // The pay period statement: two blanks after SET, no WHERE clause.
    EXPECT_EQ(cn.Execute(" UPDATE Bank SET  Year1 = '2012', Month1 = 'March'"), 1);
    EXPECT_EQ(program.query("select Year1, Month1 from bank"), (QList<QStringList>{{"2012", "March"}}));
    program.insertSP({{"TeaNo", 1}, {"Name", "Perera"}});
    program.insertSP({{"TeaNo", 2}, {"Name", "Silva"}});
    program.insertSP({{"TeaNo", 2}, {"Name", "Fernando"}});
    EXPECT_EQ(cn.Execute("delete from SP where Teano=2", -1), 2);
    EXPECT_EQ(program.value("select count(*) from SP"), "1");
    expectError(vb::ErrDatabase, [&] { cn.Execute("UPDATE Nowhere SET x = 1"); });
    // One statement at a time: a second one is refused before anything runs.
    const QString why = expectError(vb::ErrDatabase, [&] { cn.Execute("UPDATE Custom SET Pass = 'x' WHERE Key=1; delete from SP"); });
    EXPECT_EQ(why, "Characters found after end of SQL statement.");
    EXPECT_EQ(program.value("select Pass from Custom"), "secret");
    EXPECT_EQ(program.value("select count(*) from SP"), "1");
    EXPECT_EQ(cn.Execute("UPDATE Custom SET Pass = 'y' WHERE Key=1;  "), 1);
}

TEST(Connection, JetTrueAndFalseLiterals) {
    TempProgram program;
    db::Connection cn = openA();
    for (const char* literal : {"False", "True"}) {
        cn.Execute(QString("UPDATE Custom SET Welcome=%1 WHERE Key=1").arg(literal));
        db::Recordset rs = openClient("select Dayslimit,Fratepday,Maxhold,Pass,Refcopy,Salnew,Salper,Saltemp,Splashtime,"
                                      "Viewe,Welcometime,Welcome from Custom", cn, db::adLockOptimistic);
        const vb::Value welcome = rs.Fields(11).Value();
        EXPECT_EQ(welcome.type(), vb::Value::Type::Bool);
        EXPECT_EQ(welcome.toBool(), QString(literal) == "True");
    }
}

TEST(Connection, SeveralConnectionsToOneFile) {
    TempProgram program;
    db::Connection school, main, period;
    for (db::Connection* cn : {&school, &main, &period}) cn->Open(current());
    db::Recordset bank = openClient("Select * from bank", school, db::adLockOptimistic);
    main.Execute(" UPDATE Bank SET  Year1 = '2013', Month1 = 'April'");
    EXPECT_EQ(bank.Fields(21).Value().toString(), "January");  // a snapshot
    bank.Fields("sn").setValue("Royal College");
    bank.Update();  // writes only the changed column
    db::Recordset check = openClient("Select * from Bank", period, db::adLockOptimistic);
    EXPECT_EQ(check.Fields(11).Value().toString(), "Royal College");
    EXPECT_EQ(check.Fields(21).Value().toString(), "April");
}

// A statement past the connection's time limit is stopped with its own error; the next one runs.
TEST(Connection, TimeLimitStopsAStatementThatNeverEnds) {
    TempProgram program;
    db::Connection cn;
    cn.setMode(db::adModeRead);
    cn.setCommandTimeout(1);
    cn.Open(backupString(program.databasePath()));
    const QString endless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c ORDER BY x";
    const QString why = expectError(db::ErrTimeLimit, [&] { openClient(endless, cn); });
    EXPECT_TRUE(why.contains("took too long")) << why.toStdString();
    EXPECT_EQ(openClient("select count(*) from Bank", cn).Fields(0).Value().toString(), "1");
}

TEST(SqlText, JetSpellingsBecomeSqlite) {
    const struct { const char* in; const char* out; } cases[] = {
        {"SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='boc'))", "SELECT Sum(SP.FAmount) FROM SP WHERE (((SP.Bank)='boc'))"},
        {"SELECT Sum([SP]![famount])FROM SP", "SELECT Sum(SP.famount)FROM SP"},
        {"SELECT Sum([SP]![WelfareLoan])+ Sum([SP]![Welfare]) FROM SP ", "SELECT Sum(SP.WelfareLoan)+ Sum(SP.Welfare) FROM SP "},
        {"select * from SP where Name = '[SP]![x]'", "select * from SP where Name = '[SP]![x]'"},
        {"select [My Table]![A b] from x", "select [My Table].[A b] from x"},
        {" UPDATE Bank SET  Year1 = '2012'", " UPDATE Bank SET  Year1 = '2012'"},
    };
    for (const auto& c : cases) EXPECT_EQ(db::toSqlite(c.in), c.out);
}

TEST(SqlText, BangSpellingRunsOnTheDatabase) {
    TempProgram program;
    program.insertSP({{"TeaNo", 1}, {"Bank", "BOC"}, {"FAmount", 1000.5}, {"LoanSchIII", 10.0}});
    program.insertSP({{"TeaNo", 2}, {"Bank", "boc"}, {"FAmount", 2000.25}, {"LoanSchIII", 5.0}});
    program.insertSP({{"TeaNo", 3}, {"Bank", "HNB"}, {"FAmount", 7.0}});
    db::Connection cn = openA();
    const struct { const char* sql; double sum; } cases[] = {
        {"SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='boc'))", 3000.75},
        {"SELECT Sum([SP]![famount])FROM SP WHERE (((SP.Bank)='hnb'))", 7.0},
        {"SELECT Sum([SP]![LoanschIII])FROM SP ", 15.0},
    };
    for (const auto& c : cases) {
        db::Recordset rs = openClient(c.sql, cn, db::adLockOptimistic);
        EXPECT_DOUBLE_EQ(rs.Fields(0).Value().toDouble(), c.sum) << c.sql;
    }
    db::Recordset none = openClient("SELECT Sum([SP]![famount])FROM SP WHERE (((SP.Bank)='dfcc'))", cn);
    EXPECT_TRUE(none.Fields(0).Value().isNull());
}

TEST(SqlText, QuotesAreDoubledAndNumbersChecked) {
    EXPECT_EQ(db::sqlText("Perera"), "Perera");
    EXPECT_EQ(db::sqlText("D'Silva"), "D''Silva");
    EXPECT_EQ(db::sqlText("''"), "''''");

    const struct { vb::Value in; const char* out; } good[] = {
        {"5", "5"}, {" 12.50", " 12.50"}, {"-3", "-3"}, {"1,500", "1500"}, {vb::Value(2000.0), "2000"},
        {vb::Value(1.5), "1.5"}, {vb::Value(3), "3"},
    };
    for (const auto& c : good) EXPECT_EQ(db::sqlNumber(c.in), c.out);
    for (const char* bad : {"abc", "", "5; delete from SP", "1 or 1=1"})
        expectError(vb::ErrTypeMismatch, [&] { db::sqlNumber(vb::Value(bad)); });
}

TEST(SqlText, AQuoteInATypedValueIsStoredIntact) {
    TempProgram program;
    db::Connection cn;
    cn.setCursorLocation(db::adUseClient);
    cn.Open(current(), "", "", -1);
    for (const char* lname : {"Perera", "D'Silva"}) {
        const QString sql = QString("INSERT INTO Emptab (Address,Email,Empid,Fname,Lname,Spe,Psword,Phone,Sex) VALUES('Galle', 'None', 'E%1', 'Nimal', '%2', 'None', 'pw', 'None', 'Male')")
                                .arg(lname[0]).arg(db::sqlText(lname));
        EXPECT_EQ(cn.Execute(sql, 129), 1);
    }
    EXPECT_EQ(program.query("select Empid, Lname from Emptab order by Empid"),
              (QList<QStringList>{{"ED", "D'Silva"}, {"EP", "Perera"}}));
}

