#pragma once
// The database files the windows open, each named once.

#include "platform/db/Connection.h"

#include <QString>

namespace data {

// The current database: the program folder's mdb/salary.mdb, whatever characters the folder's path holds.
db::ConnectionString salaryConnectionString();

// A new client-side connection to the current database, as the settings windows open it.
db::Connection openSettingsConnection();

// A backup copy of the database, opened by its full path.
db::ConnectionString backupConnectionString(const QString& path);

}  // namespace data
