#pragma once
// What the tests of both column-totals windows share: a column summed over two teachers, and the five
// boxes that stay open to typing.

#include <QLatin1String>
#include <QVariantMap>
#include <initializer_list>
#include <utility>

// Two teachers' values of one column, and the text its box must show for their sum.
struct ColumnSumCase {
    const char *column, *box;
    double first, second;
    const char* shown;
};

// The two teachers' rows holding every case's values.
template <class Cases> std::pair<QVariantMap, QVariantMap> twoTeachers(const Cases& cases) {
    QVariantMap a, b;
    for (const ColumnSumCase& c : cases) {
        a.insert(c.column, c.first);
        b.insert(c.column, c.second);
    }
    return {a, b};
}

inline bool isOpenTotalBox(QLatin1String box) {
    for (const char* b : {"txtOthLoanI", "txtLoanSchoolIII", "txtWFTot", "txtLoanSchoolIV", "txtBLoan"})
        if (box == QLatin1String(b)) return true;
    return false;
}
