#include "platform/vb/AmountWords.h"

namespace vb {

namespace {

const char* const kUnits[] = {"One",    "Two",    "Three",    "Four",    "Five",     "Six",      "Seven",
                              "Eight",  "Nine",   "Ten",      "Eleven",  "Twelve",   "Thirteen", "Fourteen",
                              "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char* const kTens[] = {"Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

struct Group {
    qint64 unit;  // in whole rupees
    const char* name;
};
const Group kGroups[] = {{1'000'000'000'000, "Trillion"}, {1'000'000'000, "Billion"}, {1'000'000, "Million"},
                         {1'000, "Thousand"},             {1, ""}};

// Trimming removes blanks only.
QString trimBlanks(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

}  // namespace

QString UnitsToWords(qint16 n) { return n >= 1 && n <= 19 ? QString::fromLatin1(kUnits[n - 1]) : QString(); }

QString TensToWords(qint16 n) {
    const qint16 t = n / 10;
    QString tens;
    if (t > 1) {
        tens = QString::fromLatin1(kTens[t - 2]);
        n = qint16(n - 10 * t);
    }
    return trimBlanks(tens + u' ' + UnitsToWords(n));
}

QString HundredsToWords(qint16 n) {
    const qint16 h = n / 100;
    const qint16 r = qint16(n - 100 * h);
    QString s;
    if (h > 0) s = UnitsToWords(h) + QStringLiteral(" Hundred ");
    if (r > 0) s += TensToWords(r);
    return trimBlanks(s);
}

QString NumberToWords(Amount value) {
    // Whole rupees; the amount passed is always whole here.
    qint64 v = value.units() / Amount::Scale;
    QString s;
    if (value.units() < Amount::Scale) return s;
    for (const Group& g : kGroups) {
        if (v < g.unit) continue;
        const qint16 q = qint16(v / g.unit);
        if (!s.isEmpty()) s += QStringLiteral(", ");
        s += HundredsToWords(q) + u' ' + QString::fromLatin1(g.name);
        v -= q * g.unit;
    }
    return trimBlanks(s);
}

QString AmountToWords(Amount amount) {
    const Amount a = amount.roundedToCents();
    // The whole rupees of a negative amount have no words; its floor may lie below the range.
    QString rupees = a.isNegative() ? QString() : NumberToWords(a.floor());
    if (rupees.isEmpty()) rupees = QStringLiteral("zero");
    // Whole cents after rounding, so no tie is left to decide.
    const qint16 cents = qint16(a.aboveFloor().units() / 100);
    QString centWords = NumberToWords(Amount::fromWhole(cents));
    if (centWords.isEmpty()) centWords = QStringLiteral("zero");
    centWords += cents == 1 ? QStringLiteral(" cent") : QStringLiteral(" cents");
    return rupees + QStringLiteral(" and ") + centWords;
}

}  // namespace vb
