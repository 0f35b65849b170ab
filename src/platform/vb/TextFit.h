#pragma once
// The one rule for a text too wide for its place, on screen and on paper: it is narrowed, down to
// kNarrowest of its width; beyond that a figure takes a smaller type until it fits, and any other
// text is elided ("…").

#include <QString>

namespace vb {

inline constexpr double kNarrowest = 0.7;

// A figure: digits with their grouping commas, a decimal point, a sign, brackets, and the asterisks and
// blanks that frame an amount ("***1,234.50", "-12", "(5.00)").
bool isFigure(const QString& text);

}  // namespace vb
