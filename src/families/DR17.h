#pragma once
// Salary particulars: one A4 portrait sheet per teacher, bound to the salary rows (table SP) in
// teacher-number order. Filled at run time:
//   Section2: Image1 (logo), Label48 (school name), Label49 (address), Label50 (telephone line),
//             Label51 (fax line), Label52 (e-mail line): the letterhead for blank paper;
//   Section1: Label62 (pay month, "2009 December");
//   Section3: Label57 (school name in the footer).
// All of them are empty until a print writes them, and keep what was written.

#include "platform/report/Report.h"

report::Layout layoutDR17();
report::Report& DR17();  // the one report object, created on first use

// What one print of the salary particulars puts on the sheets. Blank paper gets the school's
// heading and logo, the pay month in each teacher's statement and the school name in the footer;
// letter-head paper carries the heading already, so a letter-head print clears what an earlier
// blank-paper print left; it prints the month, and the footer or, without letterHeadFooter, clears it too.
struct ParticularsPaper {
    bool letterHead = false;
    QString logo;  // picture file of the school logo ("\" separators allowed); "" for none
    QString name, address, telephone, fax, email;
    QString payMonth;  // "2009 December"
    bool letterHeadFooter = true;
};

// Fills DR17 for that paper, binds the rows and shows the report, portrait. A logo that cannot be
// loaded is said in a message box and the sheets print without one.
//   showSalaryParticulars({Option1->Value(), txtPicture->Text(), Text1->Text(), ...}, db::RecordsetRows(rs));
void showSalaryParticulars(const ParticularsPaper& paper, const report::RowSource& rows);
