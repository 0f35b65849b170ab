#pragma once
// The per-user settings store under the program's title (the "Settings" section keeps the last backup).
// Tests point it at a temporary file.

#include <QString>

namespace sys {

// The stored value, or def when the key is not there.
QString GetSetting(const QString& section, const QString& key, const QString& def = QString());
void SaveSetting(const QString& section, const QString& key, const QString& value);
// Removes one key, or the whole section when key is empty.
void DeleteSetting(const QString& section, const QString& key = QString());

// Keeps the settings in this INI file instead of the user's store; an empty path restores the store.
void setSettingsFile(const QString& path);

}  // namespace sys
