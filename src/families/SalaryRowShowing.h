#pragma once
// A salary row of table SP shown in a record screen's 46 boxes (the main window, the history viewer).

#include <QStringList>

namespace db { class Recordset; }
namespace data { struct SalaryField; }
namespace forms { class Form; class Control; }

namespace records {

// The box of window w that shows field f (a text box or a combo); a window without it throws
// std::logic_error naming both.
forms::Control* salaryBox(const forms::Form& w, const data::SalaryField& f);

// Writes the 46 texts (in the order of data::SalaryFields) into the boxes of window w (a combo takes its
// text whether or not it is in its list). Every write that changes a box raises its Change.
void showSalaryTexts(forms::Form& w, const QStringList& texts);

// Shows the current row of rs in w's boxes when the whole row can be shown. Otherwise says why in a
// message box and writes nothing, so the screen keeps the record it showed; returns false then.
bool showSalaryRow(forms::Form& w, const db::Recordset& rs);

}  // namespace records
