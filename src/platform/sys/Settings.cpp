#include "platform/sys/Settings.h"

#include "platform/sys/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace sys {
namespace {
QString& file() {
    static QString path;
    return path;
}
std::unique_ptr<QSettings> store() {
    if (!file().isEmpty()) return std::make_unique<QSettings>(file(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, appTitle(), appTitle());
}

// The system's reason why no file can be made in folder; empty when one can.
QString cannotMakeFileIn(const QString& folder) {
    QByteArray name = QFile::encodeName(folder) + "/.tarvo-settings-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    ::unlink(name.constData());
    return QString();
}

// The system's reason why the file cannot be opened for writing; empty when it can.
QString cannotWrite(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return QString();
}

// Why the store could not write the settings file at path: it makes a lock file beside the path and a new
// copy beside the file the path leads to (through a symbolic link), which it then renames onto that file.
QString unwritable(const QString& path) {
    const QFileInfo given(path);
    const QString real = given.exists() ? given.canonicalFilePath() : given.absoluteFilePath();
    QString why = cannotMakeFileIn(given.absolutePath());
    if (why.isEmpty() && QFileInfo::exists(real)) why = cannotWrite(real);
    if (why.isEmpty()) why = cannotMakeFileIn(QFileInfo(real).absolutePath());
    if (why.isEmpty()) return QStringLiteral("The settings file %1 could not be written.").arg(path);
    return QStringLiteral("The settings file %1 cannot be written (%2).").arg(path, why);
}
}  // namespace

QString GetSetting(const QString& section, const QString& key, const QString& def) {
    auto s = store();
    s->beginGroup(section);
    return s->value(key, def).toString();
}

QString SaveSettings(const QString& section, const QList<std::pair<QString, QString>>& values) {
    auto s = store();
    s->beginGroup(section);
    for (const auto& [key, value] : values) s->setValue(key, value);
    s->endGroup();
    s->sync();
    return s->status() == QSettings::AccessError ? unwritable(s->fileName()) : QString();
}

void DeleteSetting(const QString& section, const QString& key) {
    auto s = store();
    if (key.isEmpty()) s->remove(section);
    else s->remove(section + QLatin1Char('/') + key);
    s->sync();
}

void setSettingsFile(const QString& path) { file() = path; }

}  // namespace sys
