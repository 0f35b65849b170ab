#include "platform/vb/Amount.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Value.h"

#include <limits>

namespace vb {

namespace {

enum class Read { Ok, NotNumber, TooLarge };

bool hasNonZero(const QString& s) {
    for (QChar c : s) if (c != u'0') return true;
    return false;
}

Read read(const QString& text, qint64* out) {
    detail::NumberText n;
    if (!detail::scanStrict(text, &n)) return Read::NotNumber;
    QString digits = n.whole + n.fraction;
    // The value is digits x 10^shift ten-thousandths.
    long long shift = n.exponent - n.fraction.size() + 4;
    while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
    if (digits == QLatin1String("0")) {
        *out = 0;
        return Read::Ok;
    }
    // Drop the digits below a ten-thousandth, remembering how the rest compares with a half.
    bool overHalf = false, half = false;
    if (shift < 0) {
        const qsizetype cut = digits.size() + shift;  // digits kept
        const QString dropped = cut <= 0 ? QString(-cut, u'0') + digits : digits.mid(cut);
        digits = cut <= 0 ? QString() : digits.left(cut);
        shift = 0;
        const bool rest = hasNonZero(dropped.mid(1));
        overHalf = dropped[0] > u'5' || (dropped[0] == u'5' && rest);
        half = dropped[0] == u'5' && !rest;
    }
    __extension__ using Wide = unsigned __int128;
    constexpr Wide limitPos = std::numeric_limits<qint64>::max();
    const Wide limit = limitPos + (n.negative ? 1 : 0);
    if (digits.size() + shift > 20) return Read::TooLarge;
    Wide v = 0;
    for (QChar c : std::as_const(digits)) v = v * 10 + (c.unicode() - u'0');
    for (long long i = 0; i < shift; ++i) v *= 10;
    if (overHalf || (half && v % 2 == 1)) ++v;
    if (v > limit) return Read::TooLarge;
    *out = n.negative ? qint64(-v) : qint64(v);
    return Read::Ok;
}

}  // namespace

Amount Amount::fromText(const QString& text) {
    qint64 u = 0;
    switch (read(text, &u)) {
    case Read::Ok: return Amount(u);
    case Read::TooLarge: throw Error(ErrOverflow, QStringLiteral("Overflow"));
    case Read::NotNumber: break;
    }
    throw Error(ErrTypeMismatch, QStringLiteral("Type mismatch"));
}

bool Amount::tryFromText(const QString& text, Amount* out) {
    qint64 u = 0;
    if (read(text, &u) != Read::Ok) return false;
    if (out) *out = Amount(u);
    return true;
}

Amount Amount::roundedToCents() const {
    // The range ends in ...5807 and ...5808, so rounding never leaves it.
    const qint64 r = units_ % 100;
    if (r >= 50) return Amount(units_ - r + 100);
    if (r <= -50) return Amount(units_ - r - 100);
    return Amount(units_ - r);
}

namespace {
[[noreturn]] void overflow() { throw Error(ErrOverflow, QStringLiteral("Overflow")); }
}  // namespace

Amount Amount::fromWhole(qint64 whole) {
    qint64 u = 0;
    if (__builtin_mul_overflow(whole, Scale, &u)) overflow();
    return Amount(u);
}

Amount operator-(Amount a, Amount b) {
    qint64 u = 0;
    if (__builtin_sub_overflow(a.units_, b.units_, &u)) overflow();
    return Amount(u);
}

Amount Amount::floor() const {
    const qint64 whole = units_ - units_ % Scale;  // toward zero: always in range
    if (units_ >= whole) return Amount(whole);
    if (whole < std::numeric_limits<qint64>::min() + Scale) overflow();
    return Amount(whole - Scale);
}

Amount Amount::aboveFloor() const {
    const qint64 r = units_ % Scale;
    return Amount(r < 0 ? r + Scale : r);
}

QString Format(Amount amount, const QString& pattern) {
    if (pattern.isEmpty()) {  // plain text: no grouping, no trailing zeros
        QString t = Format(amount, QStringLiteral("0.####"));
        if (t.endsWith(u'.')) t.chop(1);
        return t;
    }
    return detail::formatDigits(pattern, [amount](int decimals) {
        const qint64 u = amount.units();
        const bool negative = u < 0;
        // The magnitude as digits; the minimum has no positive counterpart in 64 bits.
        const quint64 m = negative ? quint64(0) - quint64(u) : quint64(u);
        QString all = QString::number(m).rightJustified(5, u'0');
        QString whole = all.left(all.size() - 4), frac = all.right(4);
        detail::Fixed f;
        if (decimals < 4) {
            const bool up = frac[decimals] >= u'5';
            QString kept = whole + frac.left(decimals);
            if (up) {
                qsizetype j = kept.size() - 1;
                for (; j >= 0 && kept[j] == u'9'; --j) kept[j] = u'0';
                if (j >= 0) kept[j] = QChar(kept[j].unicode() + 1); else kept.prepend(u'1');
            }
            whole = kept.left(kept.size() - decimals);
            frac = kept.right(decimals);
        } else {
            frac += QString(decimals - 4, u'0');
        }
        while (whole.startsWith(u'0')) whole.remove(0, 1);
        f.whole = whole;
        f.fraction = frac;
        f.negative = negative && (!whole.isEmpty() || hasNonZero(frac));
        return f;
    });
}

}  // namespace vb
