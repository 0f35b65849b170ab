#pragma once
// Shared bits of the database tests: connection strings as the windows build them, error checks.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/vb/Value.h"

#include <gtest/gtest.h>

namespace dbtest {

inline const QString kProvider = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
inline const QString kProviderUpper = QStringLiteral("PROVIDER=Microsoft.Jet.OLEDB.4.0;");

// The four strings of the current database, as concatenated by the windows.
inline QString variantA() { return kProvider + "Data Source=" + sys::programFolder() + "\\mdb\\salary.mdb;Persist Security Info=False"; }
inline QString variantA2() { return kProviderUpper + "Data Source=" + sys::programFolder() + "\\mdb\\salary.mdb;Persist Security Info=False"; }
inline QString variantB() { return kProviderUpper + "Data Source=" + sys::programFolder() + "\\mdb\\salary.mdb;Jet OLEDB"; }
inline QString variantC() {
    return kProviderUpper + "Data Source=" + sys::programFolder() + "\\mdb\\salary.mdb;Jet OLEDB:Database Password=" + "KWB" + ";";
}
inline QString backupString(const QString& path) { return kProvider + "Data Source=" + path + ";Persist Security Info=False"; }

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
    cn.Open(variantA(), "", "", -1);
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
