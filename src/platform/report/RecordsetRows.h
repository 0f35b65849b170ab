#pragma once
// A recordset seen as report rows: reads its snapshot directly, so binding a report leaves the
// recordset's current row where it was.
//   DR17().setDataSource(report::RecordsetRows(rs));

#include "platform/db/Recordset.h"
#include "platform/report/Rows.h"

namespace report {

class RecordsetRows : public RowSource {
public:
    explicit RecordsetRows(const db::Recordset& rs) : rs_(rs) {}

    QStringList columns() const override {
        QStringList names;
        const db::FieldList fields = rs_.Fields();
        for (int i = 0; i < fields.Count(); ++i) names << fields.Item(i).Name();
        return names;
    }
    int rowCount() const override { return rs_.RecordCount(); }
    vb::Value value(int row, int column) const override { return rs_.valueAt(row, column); }

private:
    const db::Recordset& rs_;
};

}  // namespace report
