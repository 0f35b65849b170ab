#pragma once
// The backup file the history viewer loaded last with success. It outlives the viewer's unload:
// the history grid and the backup's column totals open this file, read-only.

#include <QString>

namespace history {

const QString& heldBackupPath();
void setHeldBackupPath(const QString& path);
// The connection string of the held backup; a vb::Error ("No backup file is open.") when none is held.
QString heldBackupConnectionString();

}  // namespace history
