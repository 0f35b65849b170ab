// The all-details schedule DR6, landscape: every teacher's welfare and school deductions, gross and
// net pay and a blank for the signature, then the column sums and three summary blocks (welfare,
// school bank loans, totals). Filled at run time: the typed headings of the four loans, as column
// headings in Section2 (Label4, Label18, Label20, Label30) and summary captions in Section5
// (Label9, Label14, Label10, Label31).
#include "summaries/Layouts.h"
#include "summaries/WelfareColumns.h"

using namespace report;
using namespace summaries;

namespace {

const QString kAmounts = QStringLiteral("#,##0.00");
const QString kSums = QStringLiteral("0.00");

Control amount(const QString& name, const QString& field, int l, int w) {
    return text(name, field, l, 0, w, 285).format(kAmounts).right();
}
Control total(const QString& name, const QString& field, int l, int t, int w, int h = 285) {
    return sum(name, field, l, t, w, h).format(kSums).right();
}

// The close of a summary block: a rule, the block's caption and total, a double rule.
struct BlockTotal {
    const char *rule, *caption, *captionName, *function, *field, *firstRule, *secondRule;
    int left, width, sumLeft, sumWidth;
};
const BlockTotal kBlockTotals[] = {
    {"Line4", "Welfare Deduction", "Label12", "Function12", "wftot", "Line12", "Line13", 864, 3882, 2736, 2010},
    {"Line7", "School Bank Loan", "Label13", "Function13", "Bltot", "Line8", "Line9", 5472, 3738, 7200, 2010},
    {"Line11", "Gross Salary", "Label11", "Function9", "Dedu2", "Line14", "Line15", 9792, 3594, 12096, 1305},
};

std::vector<Control> summary() {
    std::vector<Control> c{
        line("Line1", 3024, 144, 11088),
        // the column sums, under their columns
        sum("Function3", "Welfare", 3168, 288, 1440, 285).format(kSums),
        sum("Function2", "WelfareLoan", 4176, 288, 1875, 288).format(kSums),
        sum("Function1", "LoanSchI", 5616, 288, 1575, 285).format(kSums),
        sum("Function4", "LoanSchII", 6624, 288, 1305, 288).format(kSums),
        sum("Function5", "LoanSchIII", 7488, 288, 1575, 285).format(kSums),
        sum("Function22", "LoanSchIV", 8640, 288, 1575, 288).format(kSums),
        total("Function18", "Gurusetha", 9072, 288, 1575),
        total("Function19", "Dedu1", 10224, 288, 1575, 288),
        total("Function15", "Dedu2", 11376, 288, 1575),
        total("Function16", "Famount", 12528, 288, 1575, 288),
        line("Line2", 3024, 576, 11088),
        line("Line3", 3024, 606, 11088),
        // welfare at 864, school bank loans at 5472, totals at 9792
        label("Label5", "Welfare Fee", 864, 1152, 2163, 285),
        total("Function8", "Welfare", 2880, 1152, 1860),
        label("Label7", "Welfare Loan", 864, 1584, 2160, 285),
        total("Function7", "WelfareLoan", 2448, 1584, 2310),
        label("Label10", "Bank Loan I", 5472, 1584, 2307, 285),
        total("Function6", "LoanSchIII", 7632, 1584, 1575),
        label("Label9", "Other Loan I", 864, 2016, 2163, 285),
        total("Function14", "LoanschI", 3312, 2016, 1440),
        label("Label31", "Bank Loan II", 5472, 2016, 2307, 285),
        total("Function23", "LoanSchIV", 7632, 2016, 1575),
        label("Label6", "Total Deduction", 9792, 2016, 1875, 285),
        total("Function10", "Dedu1", 11376, 2016, 2010),
        label("Label14", "Other Loan II", 864, 2448, 2163, 285),
        total("Function11", "LoanschII", 3456, 2448, 1296),
        label("Label15", "Gurusetha", 5472, 2448, 2307, 285),
        total("Function17", "Gurusetha", 7632, 2448, 1575),
        label("Label24", "Net Salary", 9792, 2448, 1875, 285),
        total("Function21", "Famount", 11808, 2448, 1575),
    };
    for (const BlockTotal& b : kBlockTotals) {
        c.push_back(line(b.rule, b.left, 2956, b.width));
        c.push_back(label(b.captionName, b.caption, b.left, 3024, 1875, 285));
        c.push_back(total(b.function, b.field, b.sumLeft, 3024, b.sumWidth));
        c.push_back(line(b.firstRule, b.left, 3388, b.width));
        c.push_back(line(b.secondRule, b.left, 3416, b.width));
    }
    return c;
}

Layout layoutDR6() {
    const Font bold{"Arial", 9.75, true};
    Layout l{"DR6", "Full Details", 15420, {100, 0, 100, 400}};
    l.sections = {
        {"Section4", 720,
         {label("Label8", "Teacher List & All Details", 5184, 0, 3888, 420).font({"Arial", 14.25, true}).center(),
          label("Label25", "%D", 0, 144, 3450, 285).font(bold), line("Line5", 5328, 432, 3744),
          line("Line6", 5328, 500, 3744)}},
        {"Section2", 660,
         summaries::welfareHeadingsThen(
             {label("Label4", "Loan I (Rs.)", 5472, 0, 720, 570), label("Label18", "Loan II (Rs.)", 6480, 0, 870, 570),
              label("Label20", "B Loan I (Rs.)", 7488, 0, 870, 570),
              label("Label30", "B Loan II (Rs.)", 8640, 0, 1020, 570),
              label("Label21", "Gurusetha (Rs.)", 9792, 0, 1155, 570),
              label("Label22", "Total Deduc (Rs.)", 10944, 0, 1155, 570),
              label("Label16", "Gross Pay (Rs.)", 12096, 0, 864, 570),
              label("Label19", "Net Pay (Rs.)", 13392, 0, 720, 570), label("Label23", "Signature", 14400, 0, 1020, 570),
              line("Line10", 0, 576, 15408)}),
         bold},
        // no field under "Signature": the teacher signs there
        {"Section1", 399,
         summaries::welfareFieldsThen(
             {amount("Text5", "LoanSchI", 4896, 1020), amount("Text4", "LoanschII", 6192, 855),
              amount("Text8", "LoanSchIII", 7200, 1005), amount("Text13", "LoanSchIV", 8496, 1005),
              amount("Text9", "Gurusetha", 9936, 855), amount("Text12", "Dedu1", 10944, 855),
              amount("Text10", "Dedu2", 12096, 864), amount("Text11", "FAmount", 13104, 1008)}),
         Font{"Arial", 9}},
        // the page number ends a blank before "of": "Page 100 of 200" prints apart
        {"Section3", 309,
         {label("Label27", "Page", 5616, 0, 585, 285), label("Label26", "%p", 6192, 0, 240, 240),
          label("Label29", "of", 6480, 0, 285, 285), label("Label28", "%P", 6768, 0, 585, 240)},
         bold},
        {"Section5", 3705, summary(), bold},
    };
    for (const TypedHeading& h : AllDetailsHeadings) l.written.push_back(h.label);
    return l;
}

}  // namespace

REPORT_LAYOUT(DR6, layoutDR6);
