#include "BackupFixture.h"

#include "data/ConnectionStrings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

QString BackupFixture::teachersIn(const QString& file) {
    try {
        db::Connection c;
        c.setMode(db::adModeRead);
        c.Open(data::backupConnectionString(file));
        db::Recordset rs;
        rs.Open("select count(*) from SP", c);
        return rs.Fields(0).Value().toString();
    } catch (const std::exception&) {
        return "<not a database>";
    }
}
