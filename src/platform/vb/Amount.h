#pragma once
// A fixed-point amount of money: a signed 64-bit count of ten-thousandths, so every amount with at
// most four decimals between -922,337,203,685,477.5808 and 922,337,203,685,477.5807 is held exactly.

#include <QString>
#include <QtGlobal>

namespace vb {

class Amount {
public:
    static constexpr qint64 Scale = 10000;

    Amount() = default;
    static constexpr Amount fromUnits(qint64 tenThousandths) { return Amount(tenThousandths); }
    // Whole rupees; Error 6 (overflow) beyond the range.
    static Amount fromWhole(qint64 whole);

    // Reads text in the grammar of CDbl (blanks around, a sign, "," grouping, one ".", an exponent),
    // exactly, never through a double; more than four decimals round half to even. Text that is not a
    // number throws Error 13, an amount outside the range Error 6.
    static Amount fromText(const QString& text);
    // The same without throwing: false when fromText would throw; *out untouched then.
    static bool tryFromText(const QString& text, Amount* out);

    constexpr qint64 units() const { return units_; }
    constexpr bool isNegative() const { return units_ < 0; }

    // Rounded to whole cents, an exact half away from zero (as the money patterns round).
    Amount roundedToCents() const;
    // The whole rupees below or at the amount (rounded down, so -5.25 gives -6). Error 6 (overflow) for
    // an amount between -922,337,203,685,478 and -922,337,203,685,477, whose floor lies below the range.
    Amount floor() const;
    // What the amount holds above its floor, 0 to 0.9999 (-5.25 gives 0.75); never fails.
    Amount aboveFloor() const;

    friend constexpr bool operator==(Amount a, Amount b) { return a.units_ == b.units_; }
    friend constexpr auto operator<=>(Amount a, Amount b) { return a.units_ <=> b.units_; }
    // Error 6 (overflow) when the difference leaves the range.
    friend Amount operator-(Amount a, Amount b);

private:
    constexpr explicit Amount(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};

// Money text: "###,###,###,###.00" and the like (see Format for the patterns), exactly for an amount.
QString Format(Amount amount, const QString& pattern);

}  // namespace vb
