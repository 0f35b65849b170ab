#pragma once
// The number conversions every window uses. Regional settings are fixed: decimal
// separator ".", digit grouping ",", whatever the process locale says.

#include <QString>

namespace vb {

// Leading-number reading. Blanks (space, tab, line feed) anywhere are skipped; then an
// optional sign, digits with at most one ".", an optional exponent (E or D, either case).
// Reading stops at the first character that cannot continue the number; no digit gives 0.
// "&H1F" / "&O17" read as hexadecimal / octal whole numbers. Never throws; a value too
// large for a double gives +-infinity (which numberText refuses with error 6).
double Val(const QString& text);

// Strict number conversion: blanks around, a leading sign, digits with "," grouping
// anywhere after the first digit of the whole part, one ".", an exponent (E or D).
// Empty text or anything else throws Error 13 (type mismatch); too large throws Error 6.
double CDbl(const QString& text);
// The same without throwing: false when CDbl would throw; *out untouched then.
bool tryCDbl(const QString& text, double* out);
// The numeric test: true exactly when CDbl accepts the text.
bool IsNumeric(const QString& text);

// General number text: shortest form with at most 15 significant digits, no grouping,
// no trailing zeros, "-" for negatives; exponent form ("1E+15", "1.5E-07") from 1E+15
// up and below 0.0001. A non-finite value throws Error 6 (overflow).
QString numberText(double value);
// Same text (note: unlike the classic Str, no leading blank for positives).
inline QString Str(double value) { return numberText(value); }

// Round to `digits` decimals (0..15), an exact decimal tie going to the even neighbour.
// The tie is judged on the value's 15-significant-digit decimal form, so binary noise
// such as 12.125000000000002 (a sum of amounts) still counts as a tie.
// Other digit counts throw Error 5.
double RoundHalfEven(double value, int digits);
// Two-decimal rounding: 12.125 -> 12.12, 12.375 -> 12.38, -0.125 -> -0.12.
inline double Round2(double value) { return RoundHalfEven(value, 2); }
// Text is converted strictly first (Error 13 when it is not a number).
inline double Round2(const QString& text) { return RoundHalfEven(CDbl(text), 2); }

namespace detail {
// The parts of a number text in the strict grammar of CDbl.
struct NumberText {
    bool negative = false;
    QString whole;         // digits before the point, grouping removed (may be empty)
    QString fraction;      // digits after the point (may be empty)
    long long exponent = 0;
};
// Splits text as CDbl reads it; false when CDbl would refuse it as not a number.
bool scanStrict(const QString& text, NumberText* out);

enum class Tie { Even, AwayFromZero };
// A value as exact decimal digits after rounding to `digits` decimals.
struct Fixed {
    bool negative = false;  // never set for a result of zero
    QString whole;          // integer digits without leading zeros ("" for a zero whole part)
    QString fraction;       // exactly `digits` digits
    bool exact = true;      // false when the 15 significant digits stop before the rounding place
};
Fixed toFixed(double value, int digits, Tie tie);
}  // namespace detail

}  // namespace vb
