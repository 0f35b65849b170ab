#include "summaries/PayeeTotals.h"

namespace summaries {

// The welfare society adds four column sums; a column that is Null in every row counts as 0, so only
// the four sums are asked for and added here.
const std::array<Payee, 18> Payees{{
    {"Text6", "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='Commercial'))", 0, "Option2", "Label93",
     "Commercial  Bank", "Label15"},
    {"Text7", "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='Rural'))", 1, "Option4", "Label91", "Rural Bank",
     "Label16"},
    {"Text8", "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='boc'))", 2, "Option5", "Label94", "BOC",
     "Label17"},
    {"Text9", "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='Peoples'))", 3, "Option6", "Label90",
     "People's Bank", "Label18"},
    {"Text10", "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='Seylan'))", 4, "Option7", "Label89",
     "Seylan Bank", "Label19"},
    {"Text11", "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='nsb'))", 5, "Option8", "Label88", "NSB",
     "Label20"},
    {"Text12", "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='Regional D.B'))", 6, "Option9", "Label87",
     "Regional DB", "Label21"},
    {"Text13", "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='Sampath'))", 7, "Option10", "Label86",
     "Sampath Bank", "Label22"},
    {"Text14", "SELECT Sum([SP]![gurusetha]) FROM SP ", 11, "Option14", "Label85", "Gurusetha", "Label23"},
    {"Text15", "SELECT Sum([SP]![FAmount]) FROM SP WHERE (((SP.Bank)='hnb'))", 8, "Option11", "Label95", "HNB",
     "Label24"},
    {"Text16", "SELECT Sum([SP]![WelfareLoan]), Sum([SP]![Welfare]), Sum([SP]![LoanSchI]), Sum([SP]![LoanSchII]) FROM SP ",
     12, "Option15", "Label96", "Welfare Society", "Label25"},
    {"Text17", "SELECT Sum([SP]![LoanschIII])FROM SP ", 13, "Option16", "Label97", "Bank Loan I (School)", "Label26"},
    {"Text18", "SELECT Sum([SP]![famount])FROM SP WHERE (((SP.Bank)='cheque'))", 16, nullptr, "Label98", "Cheque",
     "Label27"},
    {"Text1", "SELECT Sum([SP]![famount])FROM SP WHERE (((SP.Bank)='None'))", 17, nullptr, "Label17", "None",
     "Label42"},
    {"Text2", "SELECT Sum([SP]![LoanschIV])FROM SP ", 14, "Option17", "Label69", "Bank Loan II (School)", "Label44"},
    {"Text26", "SELECT Sum([SP]![famount])FROM SP WHERE (((SP.Bank)='dfcc'))", 9, "Option12", "Label103", "DFCC",
     "Label47"},
    {"Text25", "SELECT Sum([SP]![famount])FROM SP WHERE (((SP.Bank)='Nation Trust'))", 10, "Option13", "Label104",
     "Nation Trust", "Label48"},
    {"Text27", "SELECT Sum([SP]![famount])FROM SP WHERE (((SP.Bank)='Return'))", 15, "Option18", "Label111", "Return",
     "Label50"},
}};

}  // namespace summaries
