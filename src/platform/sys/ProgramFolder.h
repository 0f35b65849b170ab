#pragma once
#include <QString>

namespace sys {

// The folder that holds the program file, as the windows insert it into connection strings.
// Tests point it at a temporary folder.
QString programFolder();
void setProgramFolder(const QString& folder);

// The program's title, shown on message boxes that carry none.
QString appTitle();

// Path of the current database: program folder + "/mdb/salary.mdb".
QString databasePath();

}  // namespace sys
