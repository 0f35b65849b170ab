#pragma once
// Named columns and rows of values: what a data layer offers to a grid or a report.

#include "platform/vb/Value.h"

#include <QStringList>

namespace vb {

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual QStringList columns() const = 0;
    virtual int rowCount() const = 0;
    // Row and column 0-based, within rowCount() and columns().
    virtual Value value(int row, int column) const = 0;
};

}  // namespace vb
