#pragma once
// Format patterns for numbers and dates. Regional settings are fixed: decimal ".",
// grouping ",", date separator "/", English month and day names.

#include "platform/vb/Conversions.h"
#include "platform/vb/Value.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>

namespace vb {

// Number patterns built of "0" (digit always shown), "#" (digit shown when significant),
// "," (digit grouping by thousands when it stands in the whole part) and "." (decimal
// point, always written). Text before the first / after the last placeholder is copied.
// All whole digits are shown however few "#" the pattern has; rounding is to the
// pattern's decimals with an exact decimal half away from zero.
//   "########0.00": 1234.5 -> "1234.50", 0 -> "0.00", -12.3 -> "-12.30"
//   ".00": 0 -> ".00", 0.5 -> ".50", 12.5 -> "12.50"
//   "#,##0.00": 1234.5 -> "1,234.50";   "###,###,###,###.00": 0 -> ".00"
// An empty pattern gives the general number text.
QString Format(double value, const QString& pattern);
// Numbers and Booleans as above; text that converts strictly is formatted as that number,
// other text is returned unchanged; Null and Empty give "".
QString Format(const Value& value, const QString& pattern);

// Date and time patterns: d dd ddd dddd, m mm mmm mmmm (m/mm after h or before s are
// minutes), y (day of year) yy yyyy, h hh, n nn, s ss, AM/PM am/pm; "/" and ":" and any
// other character are written as they stand, "\x" writes x, "..." writes the quoted text.
//   "mmmm" -> "December", "dd, mmm, yyyy" -> "05, Dec, 2009", "hh:mm:ss AM/PM" -> "03:07:09 PM"
QString Format(const QDateTime& when, const QString& pattern);
QString Format(const QDate& date, const QString& pattern);
QString Format(const QTime& time, const QString& pattern);

namespace detail {
// Fills a number pattern; digits(n) gives the value rounded to n decimals (the pattern's most).
QString formatDigits(const QString& pattern, const std::function<Fixed(int decimals)>& digits);
}  // namespace detail

// English month name for 1..12 ("January" / "Jan"); "" out of range.
QString MonthName(int month, bool abbreviate = false);

}  // namespace vb
