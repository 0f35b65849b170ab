#include "platform/db/SqlText.h"

#include <QRegularExpression>

namespace db {

QString toSqlite(const QString& sql) {
    static const QRegularExpression bang(
        QStringLiteral(R"(\[([^\[\]]+)\]\s*!\s*\[([^\[\]]+)\])"));
    static const QRegularExpression word(QStringLiteral(R"(^\w+$)"));
    if (!sql.contains(QLatin1Char('!'))) return sql;

    QString out;
    out.reserve(sql.size());
    int i = 0;
    const int n = sql.size();
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {  // copy a quoted literal whole
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('[')) {
            const auto m = bang.match(sql, i, QRegularExpression::NormalMatch,
                                      QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                const QString t = m.captured(1), col = m.captured(2);
                out += word.match(t).hasMatch() && word.match(col).hasMatch()
                           ? t + QLatin1Char('.') + col
                           : QLatin1Char('[') + t + QStringLiteral("].[") + col + QLatin1Char(']');
                i = m.capturedEnd();
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

QString sqlText(const QString& typed) {
    QString s = typed;
    return s.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString sqlNumber(const vb::Value& value) {
    static const QRegularExpression plain(
        QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$)"));
    if (value.isString() && plain.match(value.rawString()).hasMatch()) return value.rawString();
    const double d = value.toDouble();  // throws 13 for text that is not a number, 94 for Null
    return vb::Value(d).toString();
}

}  // namespace db
