// Client-side recordsets over the delivered database: reading, moving, writing back.
#include "DbTestUtil.h"

#include "support/TempProgram.h"

using namespace dbtest;

namespace {

const char* const kMainSql = "select * FROM SP ORDER BY SP.TeaNo;";

// A program folder with three teachers, and the main window's connection and recordset.
struct ThreeTeachers {
    TempProgram program;
    db::Connection cn;
    db::Recordset rs;
    ThreeTeachers() {
        program.insertSP({{"TeaNo", 3}, {"Name", "Silva"}, {"BS", 30000.0}, {"Bank", "BOC"}});
        program.insertSP({{"TeaNo", 1}, {"Name", "Perera"}, {"BS", 25000.5}, {"Bank", "Peoples"}});
        program.insertSP({{"TeaNo", 2}, {"Name", "Fernando"}, {"BS", 27000.0}, {"Bank", "HNB"}});
        cn = openA();
        rs = openClient(kMainSql, cn);
    }
    QString name() const { return rs.Fields(1).Value().toString(); }
};

QStringList fieldNames(const db::Recordset& rs) {
    QStringList names;
    for (int i = 0; i < rs.Fields().Count(); ++i) names << rs.Fields(i).Name();
    return names;
}

}  // namespace

TEST(Recordset, DeliveredColumnsStandInTheirPositions) {
    TempProgram program;
    db::Connection cn = openA();
    const QStringList sp{"TeaNo", "Name", "BS", "CoLe", "FA", "Incre", "SpA", "Total", "WNOP", "Stamp", "Agra", "EDCS",
                         "PrLoan", "LoanCom", "LoanSchI", "LoanSchII", "FestiAd", "Welfare", "OthLoanII", "WelfareLoan",
                         "Gurusetha", "TenMLoan", "TotalDedu", "FAmount", "Dedu", "Dedu1", "PriAll", "OthAll", "WnopArr",
                         "HouseRent", "Dedu2", "AccNum", "Bank", "OthLoanI", "LoanSchIII", "Guruacc", "Gurubank", "Title",
                         "WFTot", "PSNo", "loanAcc", "loanBank", "loanAcc1", "loanBank1", "LoanSchIV", "BLTot"};
    EXPECT_EQ(fieldNames(openClient(kMainSql, cn)), sp);

    for (const char* sql : {"Select * from Bank", "Select * from bank", "select * FROM BANK ORDER BY BANK.SN;"}) {
        db::Recordset bank = openClient(sql, cn, db::adLockOptimistic);
        EXPECT_EQ(bank.Fields().Count(), 22) << sql;
        EXPECT_EQ(bank.Fields(11).Name(), "sn");
        EXPECT_EQ(bank.Fields(11).Value().toString(), "School Name Here");
        EXPECT_EQ(bank.Fields(21).Name(), "Month1");
        EXPECT_EQ(bank.Fields(21).Value().toString(), "January");
        EXPECT_EQ(bank.Fields(16).Value().toString(), "N/A");
    }

    db::Recordset custom = openClient("Select * from custom", cn, db::adLockOptimistic);
    EXPECT_EQ(custom.Fields().Count(), 18);
    EXPECT_EQ(custom.Fields(0).Name(), "Pass");
    EXPECT_EQ(custom.Fields(0).Value().toString(), "admin");
    const QStringList letterhead{"Schoolname", "Schooladdress", "Schooltel", "Schoolfax", "Schoolemail"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(custom.Fields(13 + i).Name(), letterhead[i]);
        EXPECT_FALSE(custom.Fields(13 + i).Value().isNull());
    }
}

TEST(Recordset, ValuesComeWithTheirTypes) {
    ThreeTeachers t;
    t.program.exec("update SP set AccNum = NULL where TeaNo = 1");
    t.rs.Requery();
    const struct { const char* field; vb::Value::Type type; const char* text; } cases[] = {
        {"TeaNo", vb::Value::Type::Long, "1"},
        {"Name", vb::Value::Type::String, "Perera"},
        {"BS", vb::Value::Type::Double, "25000.5"},
        {"Incre", vb::Value::Type::Double, "0"},
        {"Title", vb::Value::Type::String, "Mr. "},
    };
    for (const auto& c : cases) {
        const vb::Value v = t.rs.Fields(c.field).Value();
        EXPECT_EQ(v.type(), c.type) << c.field;
        EXPECT_EQ(v.toString(), c.text) << c.field;
    }
    EXPECT_TRUE(t.rs.Fields("AccNum").Value().isNull());
    EXPECT_EQ(t.rs.valueAt(2, 1).toString(), "Silva");  // read without moving
    EXPECT_EQ(t.rs.AbsolutePosition(), 1);
}

TEST(Recordset, NamesAndTextCompareWithoutCase) {
    ThreeTeachers t;
    EXPECT_EQ(t.rs.Fields("teano").Value().toLong(), 1);
    EXPECT_EQ(t.rs.Fields("LoanschIV").Name(), "LoanSchIV");
    EXPECT_EQ(t.rs.Fields().Item("FAMOUNT").Name(), "FAmount");
    expectError(vb::ErrItemNotFound, [&] { t.rs.Fields("NoSuchColumn"); });
    expectError(vb::ErrItemNotFound, [&] { t.rs.Fields(46); });
    expectError(vb::ErrItemNotFound, [&] { t.rs.Fields(-1); });

    db::Recordset boc = openClient("select * from SP where Bank='boc'", t.cn);
    ASSERT_EQ(boc.RecordCount(), 1);
    EXPECT_EQ(boc.Fields("Bank").Value().toString(), "BOC");
    db::Recordset like = openClient("SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'hnb'ORDER BY TeaNo;", t.cn);
    ASSERT_EQ(like.RecordCount(), 1);
    EXPECT_EQ(like.Fields(0).Name().compare("teano", Qt::CaseInsensitive), 0);
    EXPECT_EQ(like.Fields("Name").Value().toString(), "Fernando");
}

TEST(Recordset, MovingThroughTheRows) {
    ThreeTeachers t;
    db::Recordset& rs = t.rs;
    EXPECT_EQ(rs.State(), db::adStateOpen);
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_FALSE(rs.isBOF());
    EXPECT_EQ(t.name(), "Perera");

    rs.MovePrevious();
    EXPECT_TRUE(rs.isBOF());
    EXPECT_FALSE(rs.isEOF());
    EXPECT_EQ(rs.AbsolutePosition(), db::adPosBOF);
    expectError(vb::ErrNoCurrentRecord, [&] { rs.Fields(0).Value(); });
    const QString why = expectError(vb::ErrNoCurrentRecord, [&] { rs.MovePrevious(); });
    EXPECT_EQ(why, "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");

    rs.MoveNext();
    rs.MoveNext();
    EXPECT_EQ(t.name(), "Fernando");
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.MoveLast();
    EXPECT_EQ(t.name(), "Silva");
    rs.MoveNext();
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(rs.AbsolutePosition(), db::adPosEOF);
    expectError(vb::ErrNoCurrentRecord, [&] { rs.MoveNext(); });
    expectError(vb::ErrNoCurrentRecord, [&] { rs.Fields("Name").setValue("X"); });
    expectError(vb::ErrNoCurrentRecord, [&] { rs.Update(); });
    rs.MoveFirst();
    EXPECT_EQ(t.name(), "Perera");
    rs.setAbsolutePosition(3);
    EXPECT_EQ(t.name(), "Silva");
    expectError(vb::ErrDatabase, [&] { rs.setAbsolutePosition(4); });
}

TEST(Recordset, AnEmptyResult) {
    TempProgram program;
    db::Connection cn = openA();
    db::Recordset rs = openClient(kMainSql, cn);
    EXPECT_TRUE(rs.isBOF());
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(rs.AbsolutePosition(), db::adPosUnknown);
    EXPECT_EQ(rs.Fields().Count(), 46);
    for (auto move : {&db::Recordset::MoveFirst, &db::Recordset::MoveLast, &db::Recordset::MoveNext, &db::Recordset::MovePrevious})
        expectError(vb::ErrNoCurrentRecord, [&] { (rs.*move)(); });
    expectError(vb::ErrNoCurrentRecord, [&] { rs.Fields(0).Value(); });
}

TEST(Recordset, AddNewSaveAndCancel) {
    ThreeTeachers t;
    db::Recordset& rs = t.rs;
    rs.MoveNext();  // on Fernando
    rs.AddNew();
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.AbsolutePosition(), 4);
    EXPECT_TRUE(rs.Fields("Name").Value().isNull());
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_EQ(t.name(), "Fernando");
    EXPECT_EQ(t.program.value("select count(*) from SP"), "3");

    // As "Save" does: every one of the 46 fields by position, as box text.
    rs.AddNew();
    for (int i = 0; i < 46; ++i) rs.Fields(i).setValue(i == 1 ? QString("Jayasuriya") : i == 0 ? QString("4") : QString("0"));
    rs.Fields("BS").setValue("1,500");
    rs.Fields("Title").setValue("Miss. ");
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.AbsolutePosition(), 4);
    EXPECT_EQ(t.name(), "Jayasuriya");
    EXPECT_EQ(rs.Fields("BS").Value().type(), vb::Value::Type::Double);
    EXPECT_EQ(t.program.query("select TeaNo, typeof(TeaNo), Name, BS, typeof(BS), Title, length(Title), AccNum from SP where Name = 'Jayasuriya'"),
              (QList<QStringList>{{"4", "integer", "Jayasuriya", "1500", "real", "Miss. ", "6", "0"}}));

    // The saved row stays current and can be changed again.
    rs.Fields("Name").setValue("Jayasuriya A.");
    rs.Update();
    EXPECT_EQ(t.program.value("select count(*) from SP where Name = 'Jayasuriya A.'"), "1");
    EXPECT_EQ(t.program.value("select count(*) from SP"), "4");
}

TEST(Recordset, WritingTextIntoNumberColumns) {
    ThreeTeachers t;
    db::Recordset& rs = t.rs;  // on Perera, BS 25000.5
    const QList<QStringList> before = t.program.query("select * from SP order by TeaNo");
    const struct { const char* field; const char* text; } refused[] = {
        {"BS", "abc"}, {"FAmount", ""}, {"TeaNo", "x1"}, {"LoanSchIV", "12abc"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.field);
        const QString why = expectError(vb::ErrTypeMismatch, [&] { rs.Fields(c.field).setValue(c.text); });
        EXPECT_EQ(why, "Type mismatch");
    }
    // A refusal part way through a save leaves the row as stored.
    rs.Fields("Name").setValue("Changed");
    expectError(vb::ErrTypeMismatch, [&] { rs.Fields("BS").setValue("abc"); });
    rs.CancelUpdate();
    rs.Update();
    EXPECT_EQ(t.program.query("select * from SP order by TeaNo"), before);
    EXPECT_EQ(t.name(), "Perera");

    const struct { const char* field; const char* text; const char* stored; } converted[] = {
        {"BS", "1,500", "1500"}, {"CoLe", " 12.5 ", "12.5"}, {"TeaNo", "7", "7"}, {"FA", "-0.25", "-0.25"},
        {"AccNum", "00", "00"},
    };
    for (const auto& c : converted) rs.Fields(c.field).setValue(c.text);
    rs.Update();
    EXPECT_EQ(t.program.query("select BS, CoLe, TeaNo, FA, AccNum from SP where Name = 'Perera'"),
              (QList<QStringList>{{"1500", "12.5", "7", "-0.25", "00"}}));
}

TEST(Recordset, WritingThroughABankRowByName) {
    TempProgram program;
    db::Connection cn;
    cn.setCursorLocation(db::adUseClient);
    cn.Open(current(), "", "", -1);
    db::Recordset rs;
    rs.Open("Select * from bank", cn, db::adOpenStatic, db::adLockOptimistic, -1);
    const struct { const char* field; const char* text; } details[] = {
        {"sn", "St. Mary's College"}, {"sa", "Main Street, Galle"}, {"tn", "0912222222"}, {"fn", "0913333333"},
        {"ea", "office@stmarys.lk"}, {"zo", "Galle"}, {"Pic", "/home/clerk/logo.png"},
    };
    for (const auto& d : details) rs.Fields(d.field).setValue(d.text);
    rs.Update();
    EXPECT_EQ(program.query("select sn, sa, tn, fn, ea, zo, Pic, Year1, Month1, CB from Bank"),
              (QList<QStringList>{{"St. Mary's College", "Main Street, Galle", "0912222222", "0913333333",
                                   "office@stmarys.lk", "Galle", "/home/clerk/logo.png", "2010", "January", "City 1"}}));
    EXPECT_EQ(program.value("select count(*) from Bank"), "1");
}

TEST(Recordset, RequeryCloseAndReopen) {
    ThreeTeachers t;
    db::Recordset& rs = t.rs;
    rs.MoveLast();
    t.program.insertSP({{"TeaNo", 0}, {"Name", "Abeysekara"}});
    EXPECT_EQ(rs.RecordCount(), 3);  // a snapshot
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_EQ(t.name(), "Abeysekara");

    // The grid's search: close, new source, open with every argument omitted.
    rs.Close();
    EXPECT_EQ(rs.State(), db::adStateClosed);
    expectError(vb::ErrObjectClosed, [&] { rs.RecordCount(); });
    expectError(vb::ErrObjectClosed, [&] { rs.Fields(0); });
    rs.setSource("SELECT * FROM SP WHERE Name Like '%ER%'");
    rs.Open();
    EXPECT_EQ(rs.RecordCount(), 2);  // Perera, Fernando
    EXPECT_EQ(rs.CursorType(), db::adOpenStatic);
    EXPECT_EQ(rs.LockType(), db::adLockBatchOptimistic);
    expectError(db::ErrObjectOpen, [&] { rs.Open(); });
    expectError(db::ErrObjectOpen, [&] { rs.setSource("select * from SP"); });
    rs.Close();
    rs.setSource("SELECT * FROM SP WHERE Teano Like '2%'");
    rs.Open();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(t.name(), "Fernando");
    rs.Close();
    rs.Open();  // the same source again
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(rs.ActiveConnection().isSameAs(t.cn));
}

TEST(Recordset, WhatCannotBeWrittenIsRefused) {
    ThreeTeachers t;
    db::Recordset sum = openClient("SELECT Sum(SP.BS) AS SumOfBS, Sum(SP.CoLe) AS SumOfCoLe FROM SP", t.cn);
    EXPECT_EQ(sum.Fields(0).Name(), "SumOfBS");
    EXPECT_DOUBLE_EQ(sum.Fields(0).Value().toDouble(), 82000.5);
    expectError(db::ErrNotUpdatable, [&] { sum.Fields(0).setValue(1); });
    expectError(db::ErrNotUpdatable, [&] { sum.AddNew(); });

    db::Recordset readOnly = openClient(kMainSql, t.cn, db::adLockReadOnly);
    expectError(db::ErrNotUpdatable, [&] { readOnly.Fields("Name").setValue("X"); });
    expectError(db::ErrNotUpdatable, [&] { readOnly.AddNew(); });
    EXPECT_EQ(t.program.value("select count(*) from SP where Name = 'X'"), "0");
}

TEST(Recordset, ARowDeletedMeanwhileIsNotSilentlyLost) {
    ThreeTeachers t;
    t.cn.Execute("delete from SP where Teano=1");
    t.rs.Fields("Name").setValue("Perera K.");
    expectError(vb::ErrDatabase, [&] { t.rs.Update(); });
    EXPECT_EQ(t.program.value("select count(*) from SP"), "2");
}

TEST(Recordset, OptionsRowThroughStatementsAndRequery) {
    TempProgram program;
    db::Connection cn;
    cn.setCursorLocation(db::adUseClient);
    cn.Open(current(), "", "", -1);
    db::Recordset rs = openClient("select Dayslimit,Fratepday,Maxhold,Pass,Refcopy,Salnew,Salper,Saltemp,Splashtime,Viewe,"
                                  "Welcometime,Welcome from Custom", cn, db::adLockOptimistic);
    EXPECT_EQ(rs.Fields(3).Value().toString(), "admin");
    EXPECT_EQ(rs.Fields(8).Value().toString(), "2000");
    EXPECT_TRUE(rs.Fields(11).Value().toBool());
    EXPECT_EQ(cn.Execute(" UPDATE Custom SET Pass = 'n3w', Splashtime = 2500, Viewe = 1, Welcome=0, Welcometime = 1000 WHERE Key=1", -1), 1);
    rs.Requery(-1);
    EXPECT_EQ(rs.Fields(3).Value().toString(), "n3w");
    EXPECT_EQ(rs.Fields(8).Value().toString(), "2500");
    EXPECT_EQ(rs.Fields(9).Value().toString(), "1");
    EXPECT_FALSE(rs.Fields(11).Value().toBool());
    // A yes/no column written through the recordset reads back as a Boolean.
    rs.Fields("Welcome").setValue(true);
    rs.Update();
    rs.Requery();
    EXPECT_EQ(rs.Fields(11).Value().type(), vb::Value::Type::Bool);
    EXPECT_TRUE(rs.Fields(11).Value().toBool());
}
