#include "history/HeldBackup.h"

namespace history {
namespace {
QString& held() {
    static QString path;
    return path;
}
}  // namespace

const QString& heldBackupPath() { return held(); }
void setHeldBackupPath(const QString& path) { held() = path; }

}  // namespace history
