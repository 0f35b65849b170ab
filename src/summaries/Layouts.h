#pragma once
// The program's report layouts: one report object each for the whole run, created on first use.
//   DR17().Sections("Section3").Controls("Label57").setCaption(name);

#include "families/DR17.h"  // DR17, the record screens' salary particulars
#include "platform/report/Report.h"

report::Report& DR19();  // bank summary, the month's payee totals

// Deposit letters, one to each bank (the list of its account holders with the amounts to credit).
report::Report& DR2();   // Commercial Bank
report::Report& DR3();   // Rural Bank
report::Report& DR5();   // People's Bank, the Gurusetha instalments
report::Report& DR7();   // People's Bank
report::Report& DR8();   // Bank of Ceylon
report::Report& DR9();   // Seylan Bank
report::Report& DR11();  // NSB
report::Report& DR12();  // Regional Development Bank
report::Report& DR13();  // Sampath Bank
report::Report& DR18();  // HNB
report::Report& DR21();  // DFCC Bank
report::Report& DR22();  // Nation Trust Bank
report::Report& DR23();  // the salaries sent back, to the zonal office
report::Report& DR4();   // the teachers paid by cheque
report::Report& DR14();  // the teachers without a bank

// Schedules.
report::Report& DR15();   // school bank loan I, a letter to the lending bank
report::Report& DR151();  // school bank loan II
report::Report& DR1();    // welfare
report::Report& DR6();    // all details, landscape, signed by every teacher
report::Report& DR16();   // individual, a block per teacher
