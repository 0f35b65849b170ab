#pragma once
// The backup file the history viewer loaded last with success. It outlives the viewer's unload:
// the history grid and the backup's column totals open this file, read-only.

#include <QString>

namespace history {

const QString& heldBackupPath();
void setHeldBackupPath(const QString& path);

}  // namespace history
