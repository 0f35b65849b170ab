#pragma once
// What a record grid lists, read as the user reads it.

#include "platform/forms/Controls.h"

#include <QStringList>
#include <algorithm>

// The texts of one column, in grid order (column 0: the teacher numbers).
inline QStringList gridColumn(const forms::Grid* grid, int column = 0) {
    QStringList texts;
    for (int r = 0; r < grid->RowCount(); ++r) texts << grid->cellText(r, column);
    return texts;
}

// Teacher numbers in ascending order, for lists whose order the database chooses.
inline QStringList byNumber(QStringList numbers) {
    std::sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return numbers;
}
