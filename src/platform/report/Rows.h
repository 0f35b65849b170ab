#pragma once
// What a report is bound to: named columns and rows of values. RowSource is what a data
// layer offers (db::RecordsetRows for a recordset); Rows is a plain set of rows to bind; Table
// is the report's own copy, which it keeps for as long as the program runs.

#include "platform/vb/RowSource.h"
#include "platform/vb/Value.h"

#include <QStringList>
#include <vector>

namespace report {

using RowSource = vb::RowSource;

// Position of a column among names, matched without regard to case; -1 when absent.
inline int columnOf(const QStringList& names, const QString& name) {
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

struct Rows : RowSource {
    QStringList names;
    std::vector<std::vector<vb::Value>> data;

    Rows() = default;
    Rows(QStringList columnNames, std::vector<std::vector<vb::Value>> rows)
        : names(std::move(columnNames)), data(std::move(rows)) {}

    QStringList columns() const override { return names; }
    int rowCount() const override { return int(data.size()); }
    vb::Value value(int row, int column) const override { return data.at(row).at(column); }
    int column(const QString& name) const { return columnOf(names, name); }
};

// A compact copy of rows: a cell is 16 bytes, its text (if any) kept once aside.
class Table : public RowSource {
public:
    Table() = default;
    // A copy of the source's columns that are among wanted (matched without regard to case), in the
    // source's order.
    static Table copyOf(const RowSource& src, const QStringList& wanted) {
        Table t;
        std::vector<int> from;
        const QStringList all = src.columns();
        for (int j = 0; j < all.size(); ++j)
            if (wanted.contains(all[j], Qt::CaseInsensitive)) {
                t.names_ << all[j];
                from.push_back(j);
            }
        t.rows_ = src.rowCount();
        t.cells_.reserve(size_t(t.rows_) * from.size());
        for (int i = 0; i < t.rows_; ++i)
            for (int j : from) t.cells_.push_back(t.cellOf(src.value(i, j)));
        t.texts_.shrink_to_fit();
        return t;
    }

    QStringList columns() const override { return names_; }
    int rowCount() const override { return rows_; }
    vb::Value value(int row, int column) const override {
        const Cell& c = cells_.at(size_t(row) * names_.size() + column);
        switch (c.type) {
        case vb::Value::Type::Empty: return vb::Value();
        case vb::Value::Type::Null: return vb::Value::null();
        case vb::Value::Type::Bool: return vb::Value(c.i != 0);
        case vb::Value::Type::Long: return vb::Value(c.i);
        case vb::Value::Type::Double: return vb::Value(c.d);
        case vb::Value::Type::String: return vb::Value(texts_[size_t(c.i)]);
        }
        return vb::Value();
    }
    int column(const QString& name) const { return columnOf(names_, name); }

private:
    struct Cell {
        union {
            long long i;  // Bool, Long; String: its place in texts_
            double d;     // Double
        };
        vb::Value::Type type;
    };
    static_assert(sizeof(Cell) == 16, "a cell of a bound row stays small");

    Cell cellOf(const vb::Value& v) {
        Cell c;
        c.type = v.type();
        c.i = 0;
        switch (v.type()) {
        case vb::Value::Type::Bool:
        case vb::Value::Type::Long: c.i = v.rawLong(); break;
        case vb::Value::Type::Double: c.d = v.rawDouble(); break;
        case vb::Value::Type::String:
            c.i = (long long)texts_.size();
            texts_.push_back(v.rawString());
            break;
        case vb::Value::Type::Empty:
        case vb::Value::Type::Null: break;
        }
        return c;
    }

    QStringList names_;
    int rows_ = 0;
    std::vector<Cell> cells_;     // row by row
    std::vector<QString> texts_;  // shared with the source's texts
};

}  // namespace report
