#include "platform/vb/Value.h"

#include "platform/vb/Conversions.h"

#include <cmath>

namespace vb {

namespace {
[[noreturn]] void throwNull() { throw Error(ErrInvalidUseOfNull, QStringLiteral("Invalid use of Null")); }
}  // namespace

QString Value::toString() const {
    switch (type_) {
    case Type::Empty: return QString();
    case Type::Null: throwNull();
    case Type::Bool: return i_ ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Long: return QString::number(i_);
    case Type::Double: return numberText(d_);
    case Type::String: return s_;
    }
    return QString();
}

double Value::toDouble() const {
    switch (type_) {
    case Type::Empty: return 0;
    case Type::Null: throwNull();
    case Type::Bool:
    case Type::Long: return double(i_);
    case Type::Double: return d_;
    case Type::String: return CDbl(s_);
    }
    return 0;
}

long long Value::toLong() const {
    if (type_ == Type::Bool || type_ == Type::Long) return i_;
    const double r = std::nearbyint(toDouble());  // default rounding mode: ties to even
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        throw Error(ErrOverflow, QStringLiteral("Overflow"));
    return static_cast<long long>(r);
}

bool Value::toBool() const {
    if (type_ == Type::String) {
        const QString t = s_.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    }
    return toDouble() != 0;
}

}  // namespace vb
