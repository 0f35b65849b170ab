#include "data/SchoolSettings.h"

#include "data/FieldText.h"
#include "platform/db/Recordset.h"

namespace data {

QString schoolSettingsLacks(const db::Recordset& rs) {
    QStringList columns;
    for (const char* c : SchoolSettingsColumns) columns << QString::fromLatin1(c);
    return missingColumns(QStringLiteral("Bank"), columns, columnPositions(rs, columns));
}

QString schoolSettingsLacks(const db::Connection& cn) {
    db::Recordset rs;
    rs.Open(QStringLiteral("select * from Bank limit 0"), cn, db::adOpenStatic, db::adLockReadOnly);
    return schoolSettingsLacks(rs);
}

}  // namespace data
