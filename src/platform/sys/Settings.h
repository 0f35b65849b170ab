#pragma once
// The per-user settings store under the program's title (the "Settings" section keeps the last backup).
// Tests point it at a temporary file. A settings file that is a symbolic link stays one: its target is
// written.

#include <QList>
#include <QString>
#include <utility>

namespace sys {

// The stored value, or def when the key is not there.
QString GetSetting(const QString& section, const QString& key, const QString& def = QString());
// Writes the values of one section together. Returns why the settings file could not be written, naming
// the file ("The settings file /home/clerk/.config/Tarvo/Tarvo.conf cannot be written (Permission
// denied)."); empty when it was.
QString SaveSettings(const QString& section, const QList<std::pair<QString, QString>>& values);
// Removes one key, or the whole section when key is empty.
void DeleteSetting(const QString& section, const QString& key = QString());

// Keeps the settings in this INI file instead of the user's store; an empty path restores the store.
void setSettingsFile(const QString& path);

}  // namespace sys
