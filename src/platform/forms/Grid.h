#pragma once
// The record grid control.

#include "platform/forms/Control.h"
#include "platform/vb/RowSource.h"

#include <QStringList>
#include <QVector>
#include <memory>

class QTableView;

namespace forms {

class GridModel;

// Record grid: columns with captions and widths, rows of values, a current row. Events: Click, DblClick
// (after the row has become current), RowColChange.
//
// The grid shows a row source without copying it: it reads the values of the rows it draws (Null shows
// empty), so binding costs the same for ten rows as for ten thousand.
//   DG1->setDataSource(std::make_shared<db::RecordsetRows>(rs));
class Grid : public Control {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent);
    ~Grid() override;
    // Binds rows: one column per source column (heading = its name, default width), one row per source
    // row, the first current. The grid keeps the source while it is bound; a source that fails a read
    // shows an empty cell. Nullptr binds nothing.
    void setDataSource(std::shared_ptr<const vb::RowSource> rows);
    int ColumnCount() const;
    int RowCount() const;
    QString ColumnCaption(int col) const;
    void setColumnCaption(int col, const QString& c);
    double ColumnWidth(int col) const;  // twips
    void setColumnWidth(int col, double twips);
    double DefaultColumnWidth() const;
    int Row() const { return row_; }  // current row, -1 when none
    void setRow(int r);
    QString ColumnText(int col) const;  // text of a column in the current row, "" when none
    QString cellText(int row, int col) const;
    bool Locked() const { return locked_; }
    void setLocked(bool l) { locked_ = l; }
    void userClickRow(int r);
    void userDblClickRow(int r);

    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

private:
    void checkColumn(int col) const;
    QTableView* table_;
    GridModel* model_;
    QVector<double> widths_;
    int row_ = -1;
    bool locked_ = true, filling_ = false;
};

}  // namespace forms
