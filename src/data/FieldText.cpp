#include "data/FieldText.h"

#include "platform/db/Recordset.h"
#include "platform/forms/Controls.h"
#include "platform/vb/Value.h"

namespace data {

QString fieldText(const db::Recordset& rs, int position) {
    const vb::Value v = rs.Fields(position).Value();
    return v.isNull() ? QString() : v.toString();
}

QString trimBlanks(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' ')) ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' ')) --to;
    return text.mid(from, to - from);
}

QList<int> columnPositions(const db::Recordset& rs, const QStringList& columns) {
    const db::FieldList fields = rs.Fields();
    QStringList stored;
    for (int i = 0; i < fields.Count(); ++i) stored << fields.Item(i).Name();
    QList<int> at;
    at.reserve(columns.size());
    for (const QString& c : columns) {
        int found = -1;
        for (int i = 0; i < stored.size() && found < 0; ++i)
            if (stored.at(i).compare(c, Qt::CaseInsensitive) == 0) found = i;
        at << found;
    }
    return at;
}

QString missingColumns(const QString& table, const QStringList& columns, const QList<int>& positions) {
    QStringList missing;
    for (int i = 0; i < columns.size(); ++i)
        if (positions.value(i, -1) < 0) missing << columns.at(i);
    if (missing.isEmpty()) return {};
    return QStringLiteral("the table %1 has no column %2").arg(table, missing.join(QStringLiteral(", ")));
}

QString asSentence(const QString& clause) {
    return clause.isEmpty() ? clause : clause.at(0).toUpper() + clause.mid(1) + QLatin1Char('.');
}

bool showNamedColumns(const db::Recordset& rs, const QString& table, const QList<ColumnShown>& shown,
                      QString* problem) {
    QStringList columns;
    for (const ColumnShown& c : shown) columns << QString::fromLatin1(c.column);
    const QList<int> at = columnPositions(rs, columns);
    if (QString missing = missingColumns(table, columns, at); !missing.isEmpty()) {
        *problem = std::move(missing);
        return false;
    }
    // Every text is read before the first control changes.
    QStringList texts;
    for (int i : at) texts << fieldText(rs, i);
    for (int i = 0; i < shown.size(); ++i) forms::setTextOf(shown.at(i).control, texts.at(i));
    return true;
}

}  // namespace data
