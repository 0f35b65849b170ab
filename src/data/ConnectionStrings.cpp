#include "data/ConnectionStrings.h"

#include "platform/sys/ProgramFolder.h"

namespace data {

db::ConnectionString salaryConnectionString() { return {sys::databasePath()}; }

db::ConnectionString backupConnectionString(const QString& path) { return {path}; }

db::Connection openSettingsConnection() {
    db::Connection cn;
    cn.setCursorLocation(db::adUseClient);
    cn.Open(salaryConnectionString(), QString(), QString(), -1);
    return cn;
}

}  // namespace data
