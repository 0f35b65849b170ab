#pragma once
// SQL text: the one place where the desktop database's spellings become SQLite's,
// and the helpers that put typed values safely into a statement.

#include "platform/vb/Value.h"

#include <QString>

namespace db {

// Rewrites the few desktop-database spellings SQLite does not know: "[T]![C]" becomes "T.C".
// Text inside quotes is left alone; everything else is returned exactly as written.
QString toSqlite(const QString& sql);

// A typed text for use inside single quotes: each single quote is doubled, nothing else changes.
QString sqlText(const QString& typed);

// A number for use bare in a statement. A plain number text is returned as written; another text
// that converts strictly ("1,500") becomes its general number text; a numeric value becomes its
// general number text. Anything else throws vb::Error 13 (Null throws 94).
QString sqlNumber(const vb::Value& value);

}  // namespace db
