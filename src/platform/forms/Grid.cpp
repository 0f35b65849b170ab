#include "platform/forms/Grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace forms {

namespace {

// A cell is one line of text cut at the cell's edges, drawn once: the style's item painting lays each
// text out twice and elides it, which a search that repaints the grid on every keystroke pays for.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* w = opt.widget;
        const QStyle* style = w ? w->style() : QApplication::style();
        p->save();
        p->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, w);
        if (!opt.text.isEmpty()) {
            QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active)) cg = QPalette::Inactive;
            p->setPen(opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
            p->setFont(opt.font);
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
            p->drawText(opt.rect.adjusted(margin, 0, -margin, 0),
                        int(QStyle::visualAlignment(opt.direction, opt.displayAlignment)) | Qt::TextSingleLine, opt.text);
        }
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(opt);
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.backgroundColor = opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, w);
        }
        p->restore();
    }
};

// The row numbers: every section is as wide as the last row's number, measured once per row count
// (the header otherwise measures two hundred numbers after every search).
class RowHeader : public QHeaderView {
public:
    explicit RowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
        // as the table's own row header
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    QSize sectionSizeFromContents(int section) const override {
        if (count() != measuredFor_ || font() != measuredFont_) {
            measured_ = QHeaderView::sectionSizeFromContents(count() - 1);
            measuredFor_ = count();
            measuredFont_ = font();
        }
        return section < count() ? measured_ : QHeaderView::sectionSizeFromContents(section);
    }

private:
    mutable QSize measured_;
    mutable int measuredFor_ = -1;
    mutable QFont measuredFont_;
};

}  // namespace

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
    table_->setItemDelegate(new CellDelegate(table_));
    table_->setVerticalHeader(new RowHeader(table_));
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setDefaultSectionSize(px(DefaultColumnWidth()));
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
    // the header keeps a column's width across the reset: only the columns set or dragged wider or
    // narrower go back
    QHeaderView* header = table_->horizontalHeader();
    for (int c = 0; c < ColumnCount(); ++c)
        if (header->sectionSize(c) != header->defaultSectionSize()) header->resizeSection(c, header->defaultSectionSize());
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
