#pragma once
// The program's report layouts: one report object each for the whole run, created on first use.
//   DR17().Sections("Section3").Controls("Label57").setCaption(name);

#include "platform/report/Report.h"

report::Report& DR17();  // salary particulars, one sheet per teacher
report::Report& DR19();  // bank summary, the month's payee totals
