#include "platform/vb/Conversions.h"

#include "platform/vb/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace vb {

namespace {

[[noreturn]] void throwTypeMismatch() { throw Error(ErrTypeMismatch, QStringLiteral("Type mismatch")); }
[[noreturn]] void throwOverflow() { throw Error(ErrOverflow, QStringLiteral("Overflow")); }

// strtod with "." whatever the process locale (QApplication sets it from the environment).
double parseC(const std::string& s) {
    static locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(s.c_str(), nullptr, c);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Exponents beyond this already overflow or vanish in every type the program converts to.
constexpr long long kExponentLimit = 100000;

bool hasNonZero(QStringView s) {
    for (QChar c : s) if (c != u'0') return true;
    return false;
}

// A hexadecimal or octal whole number from the characters `next` hands out.
template <class Next>
double readRadix(int radix, Next next) {
    double v = 0;
    for (QChar c = next(); !c.isNull(); c = next()) {
        const QChar u = c.toUpper();
        const int d = isDigit(u) ? u.unicode() - u'0' : (u >= u'A' && u <= u'F') ? u.unicode() - u'A' + 10 : 99;
        if (d >= radix) break;
        v = v * radix + d;
    }
    return v;
}

enum class Parse { Ok, NotNumber, TooLarge };

Parse parseStrict(const QString& text, double* out) {
    detail::NumberText n;
    if (!detail::scanStrict(text, &n)) return Parse::NotNumber;
    std::string s = n.negative ? "-" : "";
    s += n.whole.toStdString() + "." + n.fraction.toStdString() + "e" + std::to_string(n.exponent);
    const double v = parseC(s);
    if (!std::isfinite(v)) return Parse::TooLarge;
    if (out) *out = v;
    return Parse::Ok;
}

}  // namespace

double Val(const QString& text) {
    int i = 0;
    // Next non-blank character, or a null QChar at the end.
    auto peek = [&]() -> QChar {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n')) ++i;
        return i < text.size() ? text[i] : QChar();
    };
    auto next = [&]() -> QChar { QChar c = peek(); if (!c.isNull()) ++i; return c; };

    if (peek() == u'&') {
        ++i;
        const QChar k = next().toUpper();
        if (k == u'H') return readRadix(16, next);
        if (k == u'O') return readRadix(8, next);
        return 0;
    }

    std::string s;
    if (peek() == u'-' || peek() == u'+') s += char(next().unicode());
    bool digits = false, point = false;
    for (QChar c = peek(); isDigit(c) || (c == u'.' && !point); c = peek()) {
        if (c == u'.') point = true; else digits = true;
        s += char(next().unicode());
    }
    if (!digits) return 0;
    if (QChar e = peek().toUpper(); e == u'E' || e == u'D') {
        const int save = i;
        next();
        std::string exp = "e";
        if (peek() == u'-' || peek() == u'+') exp += char(next().unicode());
        bool expDigits = false;
        while (isDigit(peek())) { exp += char(next().unicode()); expDigits = true; }
        if (expDigits) s += exp; else i = save;
    }
    return parseC(s);
}

bool tryCDbl(const QString& text, double* out) { return parseStrict(text, out) == Parse::Ok; }

double CDbl(const QString& text) {
    double v = 0;
    switch (parseStrict(text, &v)) {
    case Parse::Ok: return v;
    case Parse::TooLarge: throwOverflow();
    case Parse::NotNumber: break;
    }
    throwTypeMismatch();
}

bool IsNumeric(const QString& text) { return tryCDbl(text, nullptr); }

namespace {

// The 15 significant digits of a finite non-zero value and its decimal exponent
// (value = d.dddddddddddddd * 10^exp).
void digits15(double v, QString* digits, int* exp) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string s(buf, r.ptr);  // "d.dddddddddddddde+XX"
    const auto e = s.find('e');
    *digits = QString::fromLatin1(s.substr(0, 1) + s.substr(2, e - 2));
    *exp = std::stoi(s.substr(e + 1));
}

}  // namespace

QString numberText(double value) {
    if (!std::isfinite(value)) throwOverflow();
    if (value == 0) return QStringLiteral("0");
    QString d;
    int exp = 0;
    digits15(value, &d, &exp);
    while (d.size() > 1 && d.endsWith(u'0')) d.chop(1);
    QString out = value < 0 ? QStringLiteral("-") : QString();
    if (exp >= 15 || exp < -4) {
        out += d.left(1);
        if (d.size() > 1) out += u'.' + d.mid(1);
        out += u'E';
        out += exp < 0 ? u'-' : u'+';
        out += QString::number(std::abs(exp)).rightJustified(2, u'0');
    } else if (exp < 0) {
        out += QStringLiteral("0.") + QString(-exp - 1, u'0') + d;
    } else if (d.size() > exp + 1) {
        out += d.left(exp + 1) + u'.' + d.mid(exp + 1);
    } else {
        out += d + QString(exp + 1 - d.size(), u'0');
    }
    return out;
}

namespace detail {

bool scanStrict(const QString& text, NumberText* out) {
    const QString t = text.trimmed();
    NumberText n;
    int i = 0;
    const int len = t.size();
    if (i < len && (t[i] == u'-' || t[i] == u'+')) n.negative = t[i++] == u'-';
    for (; i < len && (isDigit(t[i]) || (t[i] == u',' && !n.whole.isEmpty())); ++i)
        if (t[i] != u',') n.whole += t[i];
    if (i < len && t[i] == u'.')
        for (++i; i < len && isDigit(t[i]); ++i) n.fraction += t[i];
    if (n.whole.isEmpty() && n.fraction.isEmpty()) return false;
    if (i < len && (t[i].toUpper() == u'E' || t[i].toUpper() == u'D')) {
        ++i;
        bool minus = false;
        if (i < len && (t[i] == u'-' || t[i] == u'+')) minus = t[i++] == u'-';
        bool expDigits = false;
        long long e = 0;
        for (; i < len && isDigit(t[i]); ++i) {
            e = std::min(e * 10 + (t[i].unicode() - u'0'), kExponentLimit);
            expDigits = true;
        }
        if (!expDigits) return false;
        n.exponent = minus ? -e : e;
    }
    if (i != len) return false;
    *out = n;
    return true;
}

Fixed toFixed(double value, int digits, Tie tie) {
    Fixed f;
    f.fraction = QString(digits, u'0');
    if (value == 0 || !std::isfinite(value)) return f;
    QString d;
    int exp = 0;
    digits15(value, &d, &exp);
    // Lay the digits out around the decimal point.
    int point = exp + 1;  // digits before the point
    if (point <= 0) { d = QString(1 - point, u'0') + d; point = 1; }
    if (d.size() < point) d += QString(point - d.size(), u'0');
    const int keep = point + digits;
    if (d.size() < keep) f.exact = false;
    QString kept = d.left(keep).leftJustified(keep, u'0');
    const QString rest = d.mid(keep);
    bool up = false;
    if (!rest.isEmpty()) {
        const bool beyondHalf = rest[0] > u'5' || (rest[0] == u'5' && hasNonZero(QStringView(rest).mid(1)));
        const bool half = rest[0] == u'5' && !beyondHalf;
        const bool oddLast = (kept.back().unicode() - u'0') % 2 == 1;
        up = beyondHalf || (half && (tie == Tie::AwayFromZero || oddLast));
    }
    if (up) {
        int j = kept.size() - 1;
        for (; j >= 0 && kept[j] == u'9'; --j) kept[j] = u'0';
        if (j >= 0) kept[j] = QChar(kept[j].unicode() + 1); else { kept.prepend(u'1'); ++point; }
    }
    f.whole = kept.left(point);
    while (f.whole.startsWith(u'0')) f.whole.remove(0, 1);
    f.fraction = kept.mid(point);
    f.negative = value < 0 && (!f.whole.isEmpty() || hasNonZero(f.fraction));
    return f;
}

}  // namespace detail

double RoundHalfEven(double value, int digits) {
    if (digits < 0 || digits > 15) throw Error(ErrInvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    if (!std::isfinite(value) || value == 0) return value;
    const detail::Fixed f = detail::toFixed(value, digits, detail::Tie::Even);
    // Beyond 15 significant digits there is no decimal tie to decide: round the binary value.
    if (!f.exact) {
        const double scale = std::pow(10.0, digits);
        const double r = std::nearbyint(value * scale) / scale;
        return std::isfinite(r) ? r : value;
    }
    std::string s = f.negative ? "-" : "";
    s += (f.whole.isEmpty() ? QStringLiteral("0") : f.whole).toStdString();
    if (digits > 0) s += "." + f.fraction.toStdString();
    return parseC(s);
}

}  // namespace vb
