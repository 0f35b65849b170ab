#pragma once
// The record grid control.

#include "platform/forms/Control.h"

#include <QStringList>
#include <QVector>

class QTableWidget;

namespace db { class Recordset; }

namespace forms {

// Record grid: columns with captions and widths, rows of text, a current row. Events: Click, DblClick
// (after the row has become current), RowColChange.
class Grid : public Control {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent);
    // Binds rows: one column per name (heading = the name, default width), one row per entry.
    void setData(const QStringList& columnNames, const QVector<QStringList>& rows);
    // Binds a recordset: a copy of its rows as text (Null shows empty), columns named after its fields.
    // The recordset does not move.
    void setDataSource(const db::Recordset& rs);
    // Rebuilds columns from the bound data: headings and widths return to the defaults.
    void Rebind();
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
    void fill();
    QTableWidget* table_;
    QStringList names_;
    QVector<QStringList> rows_;
    QVector<double> widths_;
    int row_ = -1;
    bool locked_ = true, filling_ = false;
};

}  // namespace forms
