#include "platform/sys/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace sys {
namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { overrideFolder() = folder; }

QString appTitle() { return QStringLiteral("Tarvo"); }

QString databasePath() { return QDir(programFolder()).filePath(QStringLiteral("mdb/salary.mdb")); }

}  // namespace sys
