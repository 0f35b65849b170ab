#include "platform/forms/Grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

namespace forms {

// The rows of a source as a table model: headings are the grid's captions, cells are read when drawn.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void bind(std::shared_ptr<const vb::RowSource> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        captions_ = rows_ ? rows_->columns() : QStringList();
        rowCount_ = rows_ ? rows_->rowCount() : 0;
        endResetModel();
    }
    const QStringList& captions() const { return captions_; }
    void setCaption(int col, const QString& c) {
        captions_[col] = c;
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
    // The cell's text; empty for Null, outside the rows, or when the source cannot read it.
    QString text(int row, int col) const {
        if (!rows_ || row < 0 || row >= rowCount_ || col < 0 || col >= captions_.size()) return {};
        try {
            const vb::Value v = rows_->value(row, col);
            return v.isNull() ? QString() : v.toString();
        } catch (const vb::Error&) {
            return {};
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rowCount_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(captions_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return text(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return captions_.value(section);
        return QAbstractTableModel::headerData(section, o, role);
    }

private:
    std::shared_ptr<const vb::RowSource> rows_;
    QStringList captions_;
    int rowCount_ = 0;
};

Grid::Grid(QWidget* parent) : Control(parent), table_(new QTableView(this)), model_(new GridModel(this)) {
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->setWordWrap(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setInner(table_);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        const int r = current.row();
        if (r >= 0 && r != row_ && !filling_) {
            row_ = r;
            fire("RowColChange");
        }
    });
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& i) { userClickRow(i.row()); });
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { userDblClickRow(i.row()); });
}
Grid::~Grid() = default;

QWidget* Grid::inputWidget() { return table_; }

double Grid::DefaultColumnWidth() const { return 1500; }

void Grid::setDataSource(std::shared_ptr<const vb::RowSource> rows) {
    filling_ = true;
    model_->bind(std::move(rows));
    widths_ = QVector<double>(ColumnCount(), DefaultColumnWidth());
    for (int c = 0; c < ColumnCount(); ++c) table_->setColumnWidth(c, px(DefaultColumnWidth()));
    row_ = RowCount() > 0 ? 0 : -1;
    if (row_ >= 0) table_->selectRow(0);
    table_->scrollToTop();
    filling_ = false;
}

int Grid::ColumnCount() const { return int(model_->captions().size()); }
int Grid::RowCount() const { return model_->rowCount(); }

void Grid::checkColumn(int col) const {
    if (col < 0 || col >= ColumnCount()) throw vb::Error(9, QStringLiteral("Subscript out of range"));
}

QString Grid::ColumnCaption(int col) const {
    checkColumn(col);
    return model_->captions()[col];
}
void Grid::setColumnCaption(int col, const QString& c) {
    checkColumn(col);
    model_->setCaption(col, c);
}
double Grid::ColumnWidth(int col) const {
    checkColumn(col);
    return widths_[col];
}
void Grid::setColumnWidth(int col, double t) {
    checkColumn(col);
    widths_[col] = t;
    table_->setColumnWidth(col, px(t));
}
void Grid::setRow(int r) {
    if (r < 0 || r >= RowCount()) throw vb::Error(9, QStringLiteral("Subscript out of range"));
    if (r == row_) return;
    row_ = r;
    filling_ = true;
    table_->selectRow(r);
    filling_ = false;
    fire("RowColChange");
}
QString Grid::ColumnText(int col) const {
    checkColumn(col);
    return model_->text(row_, col);
}
QString Grid::cellText(int row, int col) const {
    checkColumn(col);
    return model_->text(row, col);
}
void Grid::userClickRow(int r) {
    if (r < 0 || r >= RowCount()) return;
    SetFocus();
    setRow(r);
    fire("Click");
}
void Grid::userDblClickRow(int r) {
    if (r < 0 || r >= RowCount()) return;
    SetFocus();
    setRow(r);
    fire("DblClick");
}

}  // namespace forms
