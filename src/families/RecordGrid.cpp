// The record grid windows: load, searches, the pick and "Exit".
#include "families/RecordGrid.h"

#include "data/SalaryRecord.h"
#include "families/MoneyPass.h"
#include "families/RecordScreen.h"
#include "families/SalaryRowShowing.h"
#include "figures/LiveTotals.h"
#include "platform/db/RecordsetRows.h"
#include "platform/db/SqlText.h"
#include "platform/vb/Value.h"

#include <algorithm>
#include <memory>

namespace records {

namespace {
const char* const LoadQuery = "select * from SP ORDER BY SP.TeaNo;";
// Headings are set for the first 40 columns; the rest keep their column names.
constexpr int HeadedColumns = 40;
const std::pair<int, double> Widths[] = {{9, 900}, {21, 1200}, {22, 1200}};

// The salary rows with their columns in the order of the boxes and headings, each found by its name,
// then any other columns of the table; a column the table lacks shows empty (and the pick says it).
class SalaryOrderRows : public vb::RowSource {
public:
    explicit SalaryOrderRows(const db::Recordset& rs) : rows_(rs) {
        const QStringList stored = rows_.columns();
        QList<bool> taken(stored.size(), false);
        for (const data::SalaryField& f : data::SalaryFields) {
            const auto at = std::find_if(stored.begin(), stored.end(), [&](const QString& name) {
                return name.compare(QLatin1String(f.column), Qt::CaseInsensitive) == 0;
            });
            const int i = at == stored.end() ? -1 : int(at - stored.begin());
            if (i >= 0) taken[i] = true;
            names_ << (i >= 0 ? stored[i] : QString::fromLatin1(f.column));
            from_ << i;
        }
        for (int i = 0; i < int(stored.size()); ++i)
            if (!taken[i]) {
                names_ << stored[i];
                from_ << i;
            }
    }
    QStringList columns() const override { return names_; }
    int rowCount() const override { return rows_.rowCount(); }
    vb::Value value(int row, int column) const override {
        const int i = from_.value(column, -1);
        return i < 0 ? vb::Value::null() : rows_.value(row, i);
    }

private:
    db::RecordsetRows rows_;
    QStringList names_;
    QList<int> from_;
};

// The pick's steps: one that fails is passed over and the pick goes on with the next; at the end the
// steps that failed are said in one box.
class PickSteps {
public:
    template <class F> void take(const QString& step, F&& f) {
        try {
            f();
        } catch (const vb::Error& e) {
            failed_ << step + QStringLiteral(": ") + e.description();
        }
    }
    void reportFailed() const {
        if (failed_.isEmpty()) return;
        forms::report({.what = QStringLiteral("The picked record was not copied in full."), .why = failed_.join(u'\n'),
                       .title = QStringLiteral("Salary Database"), .icon = forms::vbExclamation,
                       .after = QStringLiteral("What could not be copied keeps its earlier text.")});
    }

private:
    QStringList failed_;
};
}  // namespace

forms::Design recordGridDesign(const char* grid, const QString& caption, const forms::WindowProps& windowProps) {
    using forms::Ctl;
    using forms::K;
    return forms::Design{caption, 14190, 8115, windowProps, {
        Ctl{K::Shape, "Shape1", {}, 120, 120, 13965, 7935}.shape(0),
        Ctl{K::Label, "Label4", {}, 4680, 360, 4455, 495}.size(24).bold().center(),
        Ctl{K::Label, "Label1", "Search", 240, 1080, 735, 255},
        Ctl{K::Label, "Label2", "Teacher No.", 1080, 720, 1215, 255},
        Ctl{K::TextBox, "Text1", {}, 1080, 1080, 1215, 285}.tab(0),
        Ctl{K::Label, "Label3", "Name", 2640, 720, 1215, 255},
        Ctl{K::TextBox, "Text2", {}, 2640, 1080, 2775, 285}.tab(1),
        Ctl{K::Grid, grid, {}, 240, 1560, 13695, 5884}.tab(2),
        Ctl{K::CommandButton, "Command1", "Exit", 12720, 7560, 1215, 375}.tab(3),
    }};
}

forms::Grid* RecordGrid::grid() const {
    return namedControl<forms::Grid>(QString::fromLatin1(setup().grid), "the grid's setup");
}

void RecordGrid::connectGrid() { grid()->on(QStringLiteral("DblClick"), [this] { RecordPick(); }); }

void RecordGrid::prepare(db::Recordset& r) const {
    r.setLockType(db::adLockOptimistic);
    r.setCursorType(db::adOpenStatic);
    r.setCursorLocation(db::adUseClient);
}

void RecordGrid::Form_Load() {
    setCaption(QStringLiteral("Salary Database"));
    con = db::Connection();
    rs = db::Recordset();
    forms::Grid* g = grid();
    try {
        setup().openConnection(con);
        prepare(rs);
        rs.Open(QString::fromLatin1(LoadQuery), con, db::adOpenDynamic, db::adLockPessimistic, -1);
        g->setDataSource(std::make_shared<SalaryOrderRows>(rs));
    } catch (const vb::Error& e) {
        rs = db::Recordset();
        forms::report({.what = QStringLiteral("The salary records could not be read."), .why = e.description(),
                       .title = QStringLiteral("Salary Database"), .icon = forms::vbCritical});
    }
    setHeadings();
    g->setLocked(true);
    RecordScreen* target = setup().target();
    checkMoneyPass(*target, setup().pass());
    Label4->setCaption(target->lblYear->Caption() + QLatin1Char(' ') + target->lblMonth->Caption());
}

void RecordGrid::Form_Unload(int&) {
    if (con.State() != db::adStateClosed) con.Close();
}

void RecordGrid::setHeadings() {
    forms::Grid* g = grid();
    for (int i = 0; i < std::min(HeadedColumns, g->ColumnCount()); ++i)
        g->setColumnCaption(i, QString::fromLatin1(data::SalaryFields[i].gridHeading));
    for (auto [col, width] : Widths)
        if (col < g->ColumnCount()) g->setColumnWidth(col, width);
}

void RecordGrid::Reread() {
    if (!isLoaded() || rs.State() == db::adStateClosed) return;
    const QString source = rs.Source();
    search(source);
    if (source == QLatin1String(LoadQuery)) setHeadings();
}

QString RecordGrid::numberSearch(const QString& typed) {
    return QStringLiteral("SELECT * FROM SP WHERE Teano Like '") + db::sqlText(typed) + QStringLiteral("%'");
}

QString RecordGrid::nameSearch(const QString& typed) {
    return QStringLiteral("SELECT * FROM SP WHERE Name Like '%") + db::sqlText(typed) + QStringLiteral("%'");
}

void RecordGrid::Text1_Change() { search(numberSearch(Text1->Text())); }
void RecordGrid::Text2_Change() { search(nameSearch(Text2->Text())); }

void RecordGrid::search(const QString& sql) {
    db::Recordset next;
    prepare(next);
    try {
        next.Open(sql, con, db::adOpenDynamic, db::adLockPessimistic, -1);
    } catch (const vb::Error& e) {
        // The grid keeps the rows it shows and its record set stays open for the pick and "Exit".
        forms::report({.what = QStringLiteral("The salary records could not be searched."), .why = e.description(),
                       .title = QStringLiteral("Salary Database"), .icon = forms::vbCritical});
        return;
    }
    if (rs.State() != db::adStateClosed) rs.Close();
    rs = next;
    grid()->setDataSource(std::make_shared<SalaryOrderRows>(rs));
}

void RecordGrid::RecordPick() {
    forms::Grid* g = grid();
    bool blank = true;
    try {
        blank = rs.State() == db::adStateClosed || rs.RecordCount() == 0 || g->Row() < 0;
    } catch (const vb::Error&) {
        // rows that cannot be counted are no rows to pick
    }
    if (blank) {
        forms::MsgBox(QStringLiteral("Record Blank"));
        return;
    }
    const RecordGridSetup& s = setup();
    if (s.mayPick && !s.mayPick(*s.target())) return;
    PickSteps steps;
    steps.take(QStringLiteral("showing the record"), [&] { s.target()->Show(); });
    steps.take(QStringLiteral("hiding the grid"), [&] { Hide(); });
    RecordScreen* target = s.target();
    figures::LiveTotals::OneOverflowMessage oneMessage;
    for (const data::SalaryField& f : data::SalaryFields)
        steps.take(QStringLiteral("copying \"%1\"").arg(QLatin1String(f.gridHeading)),
                   [&] {
                       (void)rs.Fields(QString::fromLatin1(f.column));  // a column the table lacks fails its step
                       forms::setTextOf(salaryBox(*target, f), g->ColumnText(f.pos));
                   });
    if (s.afterCopy) steps.take(QStringLiteral("finishing the copy"), [&] { s.afterCopy(*target); });
    steps.take(QStringLiteral("formatting the amounts"), [&] { runMoneyPass(*target, s.pass()); });
    steps.take(QStringLiteral("emptying the name search"), [&] { Text2->setText(QString()); });
    steps.reportFailed();
}

void RecordGrid::Command1_Click() {
    Unload();
    if (rs.State() != db::adStateClosed) rs.Close();
}

}  // namespace records
