#include "data/FieldText.h"

#include "platform/db/Recordset.h"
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

}  // namespace data
