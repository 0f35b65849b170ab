#include "BackupFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

QString BackupFixture::teachersIn(const QString& file) {
    try {
        db::Connection c;
        c.setMode(db::adModeRead);
        c.Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file + ";Persist Security Info=False");
        db::Recordset rs;
        rs.Open("select count(*) from SP", c);
        return rs.Fields(0).Value().toString();
    } catch (const std::exception&) {
        return "<not a database>";
    }
}
