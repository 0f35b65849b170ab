#pragma once
// The connection strings of the program, each written once, each with the path of the file it names.

#include "platform/db/Connection.h"

#include <QString>

namespace data {

// The four spellings the windows open the current database with (all reach the same file):
// A and A2 "...;Persist Security Info=False", B "...;Jet OLEDB", C with the database password.
// The file is the program folder's mdb/salary.mdb whatever characters the folder's path holds.
enum class SalaryVariant { A, A2, B, C };
db::ConnectionString salaryConnectionString(SalaryVariant variant);

// A new client-side connection to the current database, opened with the settings windows' spelling (B).
db::Connection openSettingsConnection();

// A backup copy of the database, opened by its full path.
db::ConnectionString backupConnectionString(const QString& path);

}  // namespace data
