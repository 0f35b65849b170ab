#include "platform/forms/Grid.h"

#include "platform/db/Recordset.h"
#include "platform/vb/Value.h"

#include <QHeaderView>
#include <QTableWidget>

namespace forms {

Grid::Grid(QWidget* parent) : Control(parent), table_(new QTableWidget(this)) {
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->verticalHeader()->setDefaultSectionSize(18);
    setInner(table_);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (r >= 0 && r != row_ && !filling_) {
            row_ = r;
            fire("RowColChange");
        }
    });
    connect(table_, &QTableWidget::cellClicked, this, [this](int r) { userClickRow(r); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int r) { userDblClickRow(r); });
}
QWidget* Grid::inputWidget() { return table_; }

double Grid::DefaultColumnWidth() const { return 1500; }

void Grid::setData(const QStringList& columnNames, const QVector<QStringList>& rows) {
    names_ = columnNames;
    rows_ = rows;
    fill();
}

void Grid::setDataSource(const db::Recordset& rs) {
    QStringList names;
    QVector<QStringList> rows;
    const int cols = rs.Fields().Count();
    for (int c = 0; c < cols; ++c) names << rs.Fields().Item(c).Name();
    const int count = rs.RecordCount();
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c) {
            const vb::Value v = rs.valueAt(r, c);
            row << (v.isNull() ? QString() : v.toString());
        }
        rows << row;
    }
    setData(names, rows);
}

void Grid::Rebind() { fill(); }

void Grid::fill() {
    filling_ = true;
    table_->clear();
    table_->setColumnCount(names_.size());
    table_->setRowCount(rows_.size());
    table_->setHorizontalHeaderLabels(names_);
    widths_ = QVector<double>(names_.size(), DefaultColumnWidth());
    for (int c = 0; c < names_.size(); ++c) table_->setColumnWidth(c, px(DefaultColumnWidth()));
    for (int r = 0; r < rows_.size(); ++r)
        for (int c = 0; c < names_.size(); ++c) table_->setItem(r, c, new QTableWidgetItem(rows_[r].value(c)));
    row_ = rows_.isEmpty() ? -1 : 0;
    if (row_ >= 0) table_->selectRow(0);
    filling_ = false;
}

int Grid::ColumnCount() const { return names_.size(); }
int Grid::RowCount() const { return rows_.size(); }

namespace {
void checkColumn(int col, int count) {
    if (col < 0 || col >= count) throw vb::Error(9, QStringLiteral("Subscript out of range"));
}
}  // namespace

QString Grid::ColumnCaption(int col) const {
    checkColumn(col, names_.size());
    auto* item = table_->horizontalHeaderItem(col);
    return item ? item->text() : names_[col];
}
void Grid::setColumnCaption(int col, const QString& c) {
    checkColumn(col, names_.size());
    table_->setHorizontalHeaderItem(col, new QTableWidgetItem(c));
}
double Grid::ColumnWidth(int col) const {
    checkColumn(col, names_.size());
    return widths_[col];
}
void Grid::setColumnWidth(int col, double t) {
    checkColumn(col, names_.size());
    widths_[col] = t;
    table_->setColumnWidth(col, px(t));
}
void Grid::setRow(int r) {
    if (r < 0 || r >= rows_.size()) throw vb::Error(9, QStringLiteral("Subscript out of range"));
    if (r == row_) return;
    row_ = r;
    filling_ = true;
    table_->selectRow(r);
    filling_ = false;
    fire("RowColChange");
}
QString Grid::ColumnText(int col) const {
    checkColumn(col, names_.size());
    return row_ < 0 ? QString() : rows_[row_].value(col);
}
QString Grid::cellText(int row, int col) const {
    checkColumn(col, names_.size());
    return row >= 0 && row < rows_.size() ? rows_[row].value(col) : QString();
}
void Grid::userClickRow(int r) {
    if (r < 0 || r >= rows_.size()) return;
    SetFocus();
    setRow(r);
    fire("Click");
}
void Grid::userDblClickRow(int r) {
    if (r < 0 || r >= rows_.size()) return;
    SetFocus();
    setRow(r);
    fire("DblClick");
}

}  // namespace forms
