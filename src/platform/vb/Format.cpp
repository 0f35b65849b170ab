#include "platform/vb/Format.h"

#include "platform/vb/Conversions.h"

#include <cmath>

namespace vb {

namespace {

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

}  // namespace

QString MonthName(int month, bool abbreviate) {
    if (month < 1 || month > 12) return QString();
    const QString name = QString::fromLatin1(kMonths[month - 1]);
    return abbreviate ? name.left(3) : name;
}

namespace detail {

QString formatDigits(const QString& pattern, const std::function<Fixed(int decimals)>& digits) {
    // prefix | body (placeholders, ",", ".") | suffix
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool pointFirst = pattern[i] == u'.' && i + 1 < pattern.size() && isPlaceholder(pattern[i + 1]);
        if (first < 0 && (isPlaceholder(pattern[i]) || pointFirst)) first = i;
        if (isPlaceholder(pattern[i])) last = i;
    }
    if (first < 0) return pattern;  // nothing to fill in
    const QString body = pattern.mid(first, last - first + 1);
    const qsizetype dot = body.indexOf(u'.');
    const QString wholePat = dot < 0 ? body : body.left(dot);
    const QString fracPat = dot < 0 ? QString() : body.mid(dot + 1);

    const int minWhole = int(wholePat.count(u'0'));
    const bool grouping = wholePat.contains(u',');
    const int minFrac = int(fracPat.count(u'0'));
    const int maxFrac = minFrac + int(fracPat.count(u'#'));

    const Fixed f = digits(maxFrac);
    QString whole = f.whole.rightJustified(minWhole, u'0');
    if (grouping)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, u',');
    QString frac = f.fraction;
    while (frac.size() > minFrac && frac.endsWith(u'0')) frac.chop(1);

    QString out = f.negative ? QStringLiteral("-") : QString();
    out += pattern.left(first) + whole;
    if (dot >= 0) out += u'.' + frac;
    return out + pattern.mid(last + 1);
}

}  // namespace detail

QString Format(double value, const QString& pattern) {
    if (pattern.isEmpty() || !std::isfinite(value)) return numberText(value);  // non-finite: Error 6
    return detail::formatDigits(
        pattern, [value](int decimals) { return detail::toFixed(value, decimals, detail::Tie::AwayFromZero); });
}

QString Format(const Value& value, const QString& pattern) {
    switch (value.type()) {
    case Value::Type::Null:
    case Value::Type::Empty: return QString();
    case Value::Type::String: {
        double d = 0;
        return tryCDbl(value.rawString(), &d) ? Format(d, pattern) : value.rawString();
    }
    default:
        return pattern.isEmpty() ? value.toString() : Format(value.toDouble(), pattern);
    }
}

QString Format(const QDateTime& when, const QString& pattern) {
    const QDate d = when.date();
    const QTime t = when.time();
    const bool twelveHour = pattern.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
    auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };

    // Split into tokens first so "m" can look at its neighbours.
    struct Token { QChar kind; int len; QString text; };  // kind 0: literal text
    QList<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const QChar k = c.toLower();
        if (pattern.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            tokens.append({u'a', 5, pattern.mid(i, 5)});
            i += 5;
        } else if (QStringLiteral("dmyhns").contains(k)) {
            qsizetype j = i;
            while (j < pattern.size() && pattern[j].toLower() == k) ++j;
            tokens.append({k, int(j - i), {}});
            i = j;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            tokens.append({QChar(), 0, pattern.mid(i + 1, 1)});
            i += 2;
        } else if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            tokens.append({QChar(), 0, pattern.mid(i + 1, stop - i - 1)});
            i = stop + 1;
        } else {
            tokens.append({QChar(), 0, QString(c)});
            ++i;
        }
    }
    // Nearest date/time token before or after position i.
    auto neighbour = [&](qsizetype i, int step) -> QChar {
        for (i += step; i >= 0 && i < tokens.size(); i += step)
            if (!tokens[i].kind.isNull()) return tokens[i].kind;
        return QChar();
    };

    QString out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& tk = tokens[i];
        const char16_t kind = tk.kind.unicode();
        const int n = tk.len;
        switch (kind) {
        case u'd':
            out += n == 1 ? QString::number(d.day()) : n == 2 ? two(d.day())
                 : QString::fromLatin1(kDays[d.dayOfWeek() - 1]).left(n == 3 ? 3 : -1);
            break;
        case u'm':
            if (n <= 2 && (neighbour(i, -1) == u'h' || neighbour(i, 1) == u's'))
                out += n == 1 ? QString::number(t.minute()) : two(t.minute());
            else
                out += n == 1 ? QString::number(d.month()) : n == 2 ? two(d.month()) : MonthName(d.month(), n == 3);
            break;
        case u'y':
            out += n == 1 ? QString::number(d.dayOfYear()) : n == 2 ? two(d.year() % 100) : QString::number(d.year());
            break;
        case u'h': {
            int h = t.hour();
            if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
            out += n == 1 ? QString::number(h) : two(h);
            break;
        }
        case u'n': out += n == 1 ? QString::number(t.minute()) : two(t.minute()); break;
        case u's': out += n == 1 ? QString::number(t.second()) : two(t.second()); break;
        case u'a': {
            const QString ampm = t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += tk.text.front().isLower() ? ampm.toLower() : ampm;
            break;
        }
        default: out += tk.text;
        }
    }
    return out;
}

QString Format(const QDate& date, const QString& pattern) { return Format(QDateTime(date, QTime(0, 0)), pattern); }

QString Format(const QTime& time, const QString& pattern) {
    return Format(QDateTime(QDate(1899, 12, 30), time), pattern);
}

}  // namespace vb
