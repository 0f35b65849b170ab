#pragma once
// Opening a backup file, and the backup the history viewer loaded last with success. The held file
// outlives the viewer's unload: the history grid and the backup's column totals open it, read-only.

#include "platform/db/Connection.h"

#include <QString>

namespace history {

// Seconds any statement on a backup file may run before it is stopped.
constexpr int BackupTimeLimit = 5;

// Opens the backup file at path on cn, replacing whatever cn was: read-only, each statement limited to
// BackupTimeLimit, and only when its SP and Bank are tables (a view or anything else may never end).
// Throws vb::Error: db::ErrFileInUse, db::ErrTimeLimit, or another number when the file cannot be one of
// the program's databases.
void openBackup(db::Connection& cn, const QString& path);

const QString& heldBackupPath();
void setHeldBackupPath(const QString& path);
// openBackup on the held backup; a vb::Error ("No backup file is open.") when none is held.
void openHeldBackup(db::Connection& cn);

}  // namespace history
