#pragma once
// Stored values as the windows show them.

#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Recordset; }
namespace forms { class Control; }

namespace data {

// A column of the current row as text; Null shows as the empty text.
QString fieldText(const db::Recordset& rs, int position);
// The text without leading and trailing blanks (spaces only, as the classic Trim).
QString trimBlanks(const QString& text);

// Where each named column stands in rs (names compared without case); -1 for a column rs lacks.
QList<int> columnPositions(const db::Recordset& rs, const QStringList& columns);
// The sentence for the user when table lacks columns: "the table Bank has no column zo" (the columns at -1
// of positions, named as columns names them); empty when it lacks none.
QString missingColumns(const QString& table, const QStringList& columns, const QList<int>& positions);
// That sentence standing alone in a message: "The table Bank has no column zo."
QString asSentence(const QString& clause);
// A control and the column whose text it shows.
struct ColumnShown {
    forms::Control* control;
    const char* column;
};
// Shows the named columns of the current row in their controls (Null as the empty text), each column
// found by its name wherever it stands in the table. When table lacks one of them, shows none and returns
// false with the missing columns named in *problem. No current row throws vb::Error, as reading a field does.
bool showNamedColumns(const db::Recordset& rs, const QString& table, const QList<ColumnShown>& shown, QString* problem);

}  // namespace data
