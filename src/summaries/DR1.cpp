// The welfare schedule DR1: every teacher's welfare fee, welfare loan and the two welfare-society
// loans with their total, the column sums and a summary. Portrait. Filled at run time:
//   Section4: Label21 (school name), Label22 (address), Label6 (pay month, "2009 December");
//   Section2 and Section5: Label4/Label9 and Label18/Label14, the typed headings of the two loans.
#include "summaries/Layouts.h"
#include "summaries/WelfareColumns.h"

using namespace report;
using namespace summaries;

namespace {

Layout layoutDR1() {
    const Font bold{"Arial", 9.75, true}, school{"Arial", 11.25, true}, money{"Arial", 9};
    const QString amounts = QStringLiteral("#,##0.00");
    const QString sums = QStringLiteral("0.00");
    Layout l{"DR1", "Welfare", 9357, {840, 500, 100, 200}};
    l.sections = {
        {"Section4", 1665,
         {label("Label11", "Teacher List & Welfare Summary ", 3456, 144, 5325, 420).font({"Arial", 14.25, true}).center(),
          label("Label19", "%D", 0, 288, 3450, 285), line("Line10", 3888, 576, 4464), line("Line11", 3888, 644, 4470),
          label("Label21", "", 3600, 720, 5190, 285).font(school).center(),
          label("Label6", "", 1728, 1152, 2160, 288).center(),
          label("Label22", "", 4464, 1152, 3300, 285).font(school).center()},
         bold},
        {"Section2", 576,
         summaries::welfareHeadingsThen({label("Label4", "Loan I (Rs.)", 5328, 0, 1440, 570),
                                         label("Label18", "Loan II (Rs.)", 6768, 0, 1584, 570),
                                         label("Label10", "Total Dedu(Rs.)", 8352, 0, 1005, 570),
                                         line("Line7", 0, 576, 9216)}),
         bold},
        {"Section1", 314,
         summaries::welfareFieldsThen({text("Text5", "LoanSchI", 5328, 0, 1020, 285).format(amounts).right(),
                                       text("Text4", "LoanschII", 6768, 0, 855, 285).format(amounts).right(),
                                       text("Text9", "WFtot", 8352, 0, 855, 285).format(amounts).right()}),
         money},
        // the page number ends a blank before "of": "Page 100 of 200" prints apart
        {"Section3", 330,
         {label("Label15", "Page", 4464, 0, 585, 285), label("Label13", "%p", 5040, 0, 240, 240),
          label("Label16", "of", 5328, 0, 285, 285), label("Label8", "%P", 5616, 0, 585, 240)},
         bold},
        {"Section5", 4365,
         {line("Line1", 2880, 144, 6192), sum("Function3", "Welfare", 3312, 288, 1440, 285).format(sums),
          sum("Function2", "WelfareLoan", 4320, 288, 1875, 285).format(sums),
          sum("Function1", "LoanSchI", 5760, 288, 1575, 285).format(sums),
          sum("Function4", "LoanschII", 7056, 288, 1305, 285).format(sums),
          sum("Function11", "wftot", 7920, 288, 1290, 285).format(sums).right(),
          line("Line2", 2880, 720, 6192), line("Line3", 2880, 760, 6192),
          label("Label5", "Welfare Fee", 2880, 1296, 1875, 285),
          sum("Function8", "Welfare", 4464, 1296, 1860, 285).format(sums).right(),
          label("Label7", "Welfare Loan", 2880, 1728, 1875, 285),
          sum("Function7", "WelfareLoan", 4032, 1728, 2310, 285).format(sums).right(),
          label("Label9", "Other Loan I", 2880, 2160, 1875, 285),
          sum("Function10", "LoanschI", 4896, 2160, 1440, 285).format(sums).right(),
          label("Label14", "Other Loan II", 2880, 2592, 1875, 285),
          sum("Function9", "LoanschII", 5040, 2592, 1296, 285).format(sums).right(),
          line("Line4", 2880, 3100, 3450), label("Label12", "Total Deduction", 2880, 3168, 1875, 285),
          sum("Function12", "wftot", 4320, 3168, 2010, 285).format(sums).right(),
          line("Line5", 2880, 3532, 3450), line("Line6", 2880, 3560, 3450)},
         bold},
    };
    l.written = {WelfareSchool, WelfareAddress, WelfareMonth};
    for (const TypedHeading& h : WelfareHeadings) l.written.push_back(h.label);
    return l;
}

}  // namespace

REPORT_LAYOUT(DR1, layoutDR1);
