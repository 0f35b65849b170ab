#pragma once
// An amount in English words, as cheques write it: groups (Trillion, Billion, Million, Thousand) joined by
// ", ", then " and " and the cents followed by " cents" (" cent" for exactly one), "zero" for a part
// without words. 1,234.50 gives "One Thousand, Two Hundred Thirty Four and Fifty cents".

#include "platform/vb/Amount.h"

#include <QString>

namespace vb {

// The whole text. The amount is first rounded to cents as the money patterns round (an exact half away
// from zero), so the cents are always 0 to 99.
QString AmountToWords(Amount amount);

// The words of the groups of a whole amount; "" below 1.
QString NumberToWords(Amount value);
// 1 to 999 ("One Hundred Ten"); "" for 0.
QString HundredsToWords(qint16 n);
// 1 to 99 ("Forty Seven", "Thirteen").
QString TensToWords(qint16 n);
// 1 to 19; "" for any other number.
QString UnitsToWords(qint16 n);

}  // namespace vb
