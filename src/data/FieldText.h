#pragma once
// Stored values as the windows show them.

#include <QString>

namespace db { class Recordset; }

namespace data {

// A column of the current row as text; Null shows as the empty text.
QString fieldText(const db::Recordset& rs, int position);
// The text without leading and trailing blanks (spaces only, as the classic Trim).
QString trimBlanks(const QString& text);

}  // namespace data
