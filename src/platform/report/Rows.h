#pragma once
// What a report is bound to: named columns and rows of values. RowSource is what a data
// layer offers (db::RecordsetRows for a recordset); Rows is the report's own copy.

#include "platform/vb/RowSource.h"
#include "platform/vb/Value.h"

#include <QStringList>
#include <vector>

namespace report {

using RowSource = vb::RowSource;

struct Rows : RowSource {
    QStringList names;
    std::vector<std::vector<vb::Value>> data;

    Rows() = default;
    Rows(QStringList columnNames, std::vector<std::vector<vb::Value>> rows)
        : names(std::move(columnNames)), data(std::move(rows)) {}
    // A copy of any source.
    static Rows copyOf(const RowSource& src) {
        Rows r;
        r.names = src.columns();
        const int n = src.rowCount(), m = int(r.names.size());
        r.data.reserve(n);
        for (int i = 0; i < n; ++i) {
            std::vector<vb::Value> row;
            row.reserve(m);
            for (int j = 0; j < m; ++j) row.push_back(src.value(i, j));
            r.data.push_back(std::move(row));
        }
        return r;
    }

    QStringList columns() const override { return names; }
    int rowCount() const override { return int(data.size()); }
    vb::Value value(int row, int column) const override { return data.at(row).at(column); }
    // Position of a column, matched without regard to case; -1 when absent.
    int column(const QString& name) const {
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
};

}  // namespace report
