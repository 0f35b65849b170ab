#include "platform/sys/Settings.h"

#include "platform/sys/ProgramFolder.h"

#include <QSettings>
#include <memory>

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
}  // namespace

QString GetSetting(const QString& section, const QString& key, const QString& def) {
    auto s = store();
    s->beginGroup(section);
    return s->value(key, def).toString();
}

void SaveSetting(const QString& section, const QString& key, const QString& value) {
    auto s = store();
    s->beginGroup(section);
    s->setValue(key, value);
    s->endGroup();
    s->sync();
}

void DeleteSetting(const QString& section, const QString& key) {
    auto s = store();
    if (key.isEmpty()) s->remove(section);
    else s->remove(section + QLatin1Char('/') + key);
    s->sync();
}

void setSettingsFile(const QString& path) { file() = path; }

}  // namespace sys
