#pragma once
// A salary row of table SP shown in a record screen's 46 boxes (the main window, the history viewer).

#include <QStringList>

namespace db { class Recordset; }
namespace forms { class Form; }

namespace records {

// Writes the 46 texts into the boxes of window w by position (a combo takes its text whether or not it
// is in its list). Every write that changes a box raises its Change.
void showSalaryTexts(forms::Form& w, const QStringList& texts);

// Shows the current row of rs in w's boxes when the whole row can be shown. Otherwise says why in a
// message box and writes nothing, so the screen keeps the record it showed; returns false then.
bool showSalaryRow(forms::Form& w, const db::Recordset& rs);

}  // namespace records
