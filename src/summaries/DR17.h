#pragma once
// Salary particulars: one A4 portrait sheet per teacher, bound to the salary rows (table SP) in
// teacher-number order. Filled at run time:
//   Section2: Image1 (logo), Label48 (school name), Label49 (address), Label50 (telephone line),
//             Label51 (fax line), Label52 (e-mail line): the letterhead for blank paper;
//   Section1: Label62 (pay month, "2009 December");
//   Section3: Label57 (school name in the footer).
// All of them are empty until a print writes them, and keep what was written.

#include "summaries/Layouts.h"

report::Layout layoutDR17();
