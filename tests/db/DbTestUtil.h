#pragma once
// Shared bits of the database tests: the files the windows open, error checks.

#include "data/ConnectionStrings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/vb/Value.h"

#include <gtest/gtest.h>

namespace dbtest {

// The current database and a backup, as the windows open them.
inline db::ConnectionString current() { return data::salaryConnectionString(); }
inline db::ConnectionString backupString(const QString& path) { return data::backupConnectionString(path); }

// Runs f, expects a vb::Error with the number, and returns its description.
template <class F>
QString expectError(int number, F&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), number) << e.description().toStdString();
        return e.description();
    }
    ADD_FAILURE() << "expected error " << number;
    return QString();
}

inline db::Connection openA() {
    db::Connection cn;
    cn.Open(current(), "", "", -1);
    return cn;
}

// A recordset as the main window opens it: client cursor, static, batch optimistic.
inline db::Recordset openClient(const QString& sql, const db::Connection& cn, int lockType = db::adLockBatchOptimistic) {
    db::Recordset rs;
    rs.setCursorLocation(db::adUseClient);
    rs.setCursorType(db::adOpenStatic);
    rs.setLockType(lockType);
    rs.Open(sql, cn, db::adOpenStatic, lockType, -1);
    return rs;
}

}  // namespace dbtest
