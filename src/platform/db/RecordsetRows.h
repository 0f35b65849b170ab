#pragma once
// A recordset seen as rows: reads its snapshot directly, so a report bound to it or a grid showing
// it leaves the recordset's current row where it was. It shares the recordset (a copy of the
// reference), so it reads what the recordset holds at each read.
//   DR17().setDataSource(db::RecordsetRows(rs));
//   DG1->setDataSource(std::make_shared<db::RecordsetRows>(rs));

#include "platform/db/Recordset.h"
#include "platform/vb/RowSource.h"

namespace db {

class RecordsetRows : public vb::RowSource {
public:
    explicit RecordsetRows(Recordset rs) : rs_(std::move(rs)) {}

    QStringList columns() const override {
        QStringList names;
        const FieldList fields = rs_.Fields();
        for (int i = 0; i < fields.Count(); ++i) names << fields.Item(i).Name();
        return names;
    }
    int rowCount() const override { return rs_.RecordCount(); }
    vb::Value value(int row, int column) const override { return rs_.valueAt(row, column); }

private:
    Recordset rs_;
};

}  // namespace db
