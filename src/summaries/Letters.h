#pragma once
// The month's letters and lists: the twelve deposit letters to the banks (a covering letter to the
// branch manager, then the account holders with their amounts, the total and the principal's
// signature), the return letter to the zonal office, and the lists of the teachers paid by cheque and
// of those without a bank. One page design; what differs from layout to layout is a row of a table.
//
// Each prints portrait, one line per bound row (teacher number, pay sheet number, title and name,
// account, amount) under headings repeated on every page, "Page n of N" at every foot, and the sum of
// the amounts once after the last line. The letter text prints once, at the top of the first page.
// What a print writes into a layout's report header (Section4) is named by letterLabels(); the layout lists
// those labels as written.

#include "summaries/Layouts.h"

namespace summaries {

// Labels of a layout's report header that a print writes; null where the layout has none.
struct LetterLabels {
    const char* name = nullptr;       // the school name
    const char* address = nullptr;    // the school address
    const char* telephone = nullptr;  // "T.P - " and the telephone number
    const char* place = nullptr;      // the bank's branch city; the education zone in the return letter
    const char* total = nullptr;      // the month's total for the bank
};

// A label of the report header, as the layout lists it written.
constexpr report::Written letterLabel(const char* label) { return {"Section4", label}; }

// The labels of that layout (DR2 ... DR23); all null for the two lists DR4 and DR14.
// Error 9 for a name that is not one of the fifteen.
const LetterLabels& letterLabels(const QString& layout);

// The layout of that name, built from its row of the table. Error 9 for any other name.
report::Layout letterLayout(const QString& name);

}  // namespace summaries
