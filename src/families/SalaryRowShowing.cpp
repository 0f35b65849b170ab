#include "families/SalaryRowShowing.h"

#include "data/SalaryRecord.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

namespace records {

using data::SalaryField;
using data::SalaryFields;

forms::Control* salaryBox(const forms::Form& w, const SalaryField& f) {
    return w.namedControl(QString::fromLatin1(f.box), "the salary box map");
}

void showSalaryTexts(forms::Form& w, const QStringList& texts) {
    for (const SalaryField& f : SalaryFields) forms::setTextOf(salaryBox(w, f), texts.value(f.pos));
}

bool showSalaryRow(forms::Form& w, const db::Recordset& rs) {
    QStringList texts;
    QString problem;
    // The whole row is checked before the first box is written: the screen never mixes two teachers.
    if (!data::salaryRowTexts(rs, &texts, &problem)) {
        forms::report({.what = QStringLiteral("Record %1 of %2 cannot be shown").arg(rs.AbsolutePosition()).arg(rs.RecordCount()),
                       .why = problem + QLatin1Char('.'), .title = QStringLiteral("Salary Database"),
                       .icon = forms::vbExclamation, .between = QStringLiteral(": "),
                       .after = QStringLiteral("The screen keeps the record it showed.")});
        return false;
    }
    showSalaryTexts(w, texts);
    return true;
}

}  // namespace records
