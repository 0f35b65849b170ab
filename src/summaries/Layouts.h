#pragma once
// The program's report layouts: one report object each for the whole run, created on first use.
//   DR19().control(summaries::DR19School).setCaption(name);   // a Written the layout lists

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

// Every report layout of the program by name, with its report object: a new layout is one more row
// (the tests load each; a layout of the code missing here fails them).
namespace summaries {
struct LayoutRow {
    const char* name;
    report::Report& (*report)();
};
inline constexpr LayoutRow AllLayouts[] = {
    {"DR17", &DR17}, {"DR19", &DR19}, {"DR2", &DR2},   {"DR3", &DR3},   {"DR5", &DR5},     {"DR7", &DR7},
    {"DR8", &DR8},   {"DR9", &DR9},   {"DR11", &DR11}, {"DR12", &DR12}, {"DR13", &DR13},   {"DR18", &DR18},
    {"DR21", &DR21}, {"DR22", &DR22}, {"DR23", &DR23}, {"DR4", &DR4},   {"DR14", &DR14},   {"DR15", &DR15},
    {"DR151", &DR151}, {"DR1", &DR1}, {"DR6", &DR6},   {"DR16", &DR16}};

// The labels "Full Details" writes into the schedules (each layout lists its own as written).

// DR15 and DR151: the bank, its branch, the school's name, address and telephone.
inline constexpr report::Written LoanBank{"Section4", "Label11"}, LoanBranch{"Section4", "Label24"},
    LoanSchool{"Section4", "Label15"}, LoanAddress{"Section4", "Label17"}, LoanTelephone{"Section4", "Label22"};

// DR1: the school's name and address, the pay month.
inline constexpr report::Written WelfareSchool{"Section4", "Label21"}, WelfareAddress{"Section4", "Label22"},
    WelfareMonth{"Section4", "Label6"};

// A label of DR1 or DR6 that shows a heading typed in "Full Details", by the heading's line:
// 0 Loan I, 1 Loan II, 2 Bank Loan I, 3 Bank Loan II.
struct TypedHeading {
    report::Written label;
    int line;
};
inline constexpr TypedHeading WelfareHeadings[] = {
    {{"Section2", "Label4"}, 0}, {{"Section2", "Label18"}, 1}, {{"Section5", "Label9"}, 0}, {{"Section5", "Label14"}, 1}};
inline constexpr TypedHeading AllDetailsHeadings[] = {
    {{"Section2", "Label4"}, 0}, {{"Section2", "Label18"}, 1}, {{"Section2", "Label20"}, 2},
    {{"Section2", "Label30"}, 3}, {{"Section5", "Label9"}, 0}, {{"Section5", "Label14"}, 1},
    {{"Section5", "Label10"}, 2}, {{"Section5", "Label31"}, 3}};

// DR16: the pay month in every block.
inline constexpr report::Written IndividualMonth{"Section1", "Label35"};

}  // namespace summaries
