#include "history/HeldBackup.h"

#include "data/ConnectionStrings.h"
#include "platform/vb/Value.h"

namespace history {
namespace {
QString& held() {
    static QString path;
    return path;
}
}  // namespace

const QString& heldBackupPath() { return held(); }
void setHeldBackupPath(const QString& path) { held() = path; }

QString heldBackupConnectionString() {
    if (held().isEmpty()) throw vb::Error(vb::ErrDatabase, QStringLiteral("No backup file is open."));
    return data::backupConnectionString(held());
}

}  // namespace history
