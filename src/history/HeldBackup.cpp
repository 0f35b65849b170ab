#include "history/HeldBackup.h"

#include "data/ConnectionStrings.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Value.h"

namespace history {
namespace {
QString& held() {
    static QString path;
    return path;
}

bool isTable(const db::Connection& cn, const char* name) {
    db::Recordset rs;
    rs.Open(QStringLiteral("select sql from sqlite_master where type = 'table' and name = '%1' collate nocase")
                .arg(QLatin1String(name)),
            cn, db::adOpenStatic, db::adLockReadOnly);
    if (rs.RecordCount() != 1) return false;
    const vb::Value sql = rs.Fields(0).Value();
    return !sql.isNull() && !sql.toString().trimmed().startsWith(QLatin1String("create virtual"), Qt::CaseInsensitive);
}
}  // namespace

void openBackup(db::Connection& cn, const QString& path) {
    cn = db::Connection();
    cn.setMode(db::adModeRead);  // nothing is ever written to a backup
    cn.setCommandTimeout(BackupTimeLimit);
    cn.Open(data::backupConnectionString(path), QString(), QString(), -1);
    try {
        for (const char* table : {"SP", "Bank"})
            if (!isTable(cn, table))
                throw vb::Error(vb::ErrDatabase,
                                QStringLiteral("The file \"%1\" is not a salary database: its %2 is not a table.")
                                    .arg(path, QLatin1String(table)));
    } catch (const vb::Error&) {
        cn.Close();
        throw;
    }
}

const QString& heldBackupPath() { return held(); }
void setHeldBackupPath(const QString& path) { held() = path; }

void openHeldBackup(db::Connection& cn) {
    if (held().isEmpty()) throw vb::Error(vb::ErrDatabase, QStringLiteral("No backup file is open."));
    openBackup(cn, held());
}

}  // namespace history
