// The individual schedule DR16: a block per teacher (five to an A4 page) with a grey heading line
// and three columns: earnings, pay-sheet deductions, school deductions. No report header or footer,
// no totals. Filled at run time: Section1 Label35, the pay month ("2009 December") in every block.
#include "summaries/Layouts.h"

using namespace report;
using namespace summaries;

namespace {

const Font kField{"Arial", 9};
const Font kStrong{"Arial", 9, true};

Control caption(const char* name, const char* text, int l, int t, int w, int h = 285) {
    return label(name, text, l, t, w, h);
}
Control amount(const char* name, const char* field, int l, int t, int w) {
    return text(name, field, l, t, w, 285).font(kField).format(QStringLiteral("#,##0.00")).right();
}

std::vector<Control> block() {
    return {
        shape("Shape1", 0, 0, 10224, 288),
        // the heading line
        caption("Label13", "Pay Sheet No:", 144, 0, 1296),
        text("Text1", "PSNo", 1296, 0, 570, 285).font(kField).right(),
        // the teacher number ends clear of its caption, four figures included
        text("Text31", "TeaNo", 3024, 0, 1152, 285).font(kField).right(),
        caption("Label31", "Tea.No", 3024, 0, 720).font(kStrong),
        text("Text6", "Title", 4752, 0, 585, 285).font(kField).right(),
        text("Text2", "Name", 5472, 0, 2730, 285).font(kField),
        label("Label35", "", 8208, 0, 1872, 288).font(Font{}),
        // column headings
        caption("Label32", "Pay sheet Deduction ", 2880, 432, 4752).font(kStrong).center(),
        caption("Label33", "School Deduction ", 8064, 432, 1995).font(kStrong).center(),
        // earnings
        caption("Label16", "Basic Salary", 144, 432, 1296, 288), amount("Text10", "BS", 1440, 432, 864),
        caption("Label3", "Cost of Leav;", 144, 720, 1296), amount("Text3", "CoLe", 1296, 720, 1005),
        caption("Label17", "Fest; Advance", 144, 1008, 1296, 288), amount("Text7", "FA", 1440, 1008, 864),
        caption("Label29", "Arrears", 144, 1296, 1296, 288), amount("Text29", "Incre", 1440, 1296, 864),
        caption("Label27", "Incre. Allowance", 144, 1584, 1440), amount("Text27", "OthAll", 1440, 1584, 864),
        caption("Label28", "Speci; Advance", 144, 1872, 1296, 288), amount("Text28", "SpA", 1440, 1872, 864),
        caption("Label30", "Prin. Allowance", 144, 2160, 1440, 288), amount("Text30", "PriAll", 1440, 2160, 864),
        caption("Label4", "Gross Pay ", 288, 2592, 1440), amount("Text5", "Total", 1440, 2592, 870).font(kStrong),
        // pay-sheet deductions, first sub-column
        caption("Label18", "W&OP", 2880, 720, 1155), amount("Text4", "WNOP", 4176, 720, 855),
        line("Line6", 4320, 720, 1872),
        caption("Label1", "W&OP Arre;", 2880, 1008, 1440), amount("Text15", "WnopArr", 4032, 1008, 1005),
        caption("Label2", "House Rent ", 2880, 1296, 1440, 300), amount("Text16", "HouseRent", 4176, 1296, 870),
        caption("Label5", "Stamp ", 2880, 1584, 1020), amount("Text17", "Stamp", 4176, 1584, 855),
        caption("Label6", "Agrahara ", 2880, 1872, 1305), amount("Text18", "Agra", 4176, 1872, 855),
        caption("Label20", "EDCS ", 2880, 2160, 1005), amount("Text8", "EDCS", 3888, 2160, 1140),
        // second sub-column, their total between two rules, the total deduction
        caption("Label8", "Fest; Adva", 5472, 720, 1005), amount("Text20", "FestiAd", 6480, 720, 1140),
        caption("Label9", "Ten Month ", 5472, 1008, 1305), amount("Text21", "TenMLoan", 6480, 1008, 1140),
        caption("Label7", "Proper Loan", 5472, 1296, 1155, 300), amount("Text19", "PrLoan", 6480, 1296, 1140),
        caption("Label21", "Other Loan I", 5472, 1584, 1440, 300), amount("Text22", "OthLoanI", 6768, 1584, 855),
        caption("Label10", "Other Loan II", 5472, 1872, 1155), amount("Text9", "OthLoanII", 6624, 1872, 1005),
        amount("Text33", "Dedu", 6624, 2160, 1005), line("Line2", 6624, 2160, 1008), line("Line3", 6624, 2448, 1008),
        caption("Label22", "Total Deduc ", 5472, 2592, 1155),
        amount("Text12", "TotalDedu", 6768, 2592, 855).font(kStrong),
        // school deductions, their total between two rules, the net pay
        caption("Label12", "Welfare Fee", 8064, 720, 1155), line("Line7", 8352, 720, 1440),
        amount("Text24", "welfare", 8928, 720, 1140),
        caption("Label34", "Welfa. Loan", 8064, 1008, 1008), amount("Text32", "welfareloan", 8928, 1008, 1140),
        caption("Label25", "Loan I", 8064, 1296, 1440), amount("Text25", "LoanschIII", 9216, 1296, 870),
        caption("Label26", "Loan II", 8064, 1584, 1440), amount("Text26", "LoanSchIV", 9072, 1584, 1005),
        caption("Label11", "Gurusetha ", 8064, 1872, 1005, 300), amount("Text23", "Gurusetha", 9072, 1872, 1005),
        amount("Text34", "Dedu1", 9072, 2160, 1005), line("Line4", 9072, 2160, 1008), line("Line5", 9072, 2448, 1008),
        caption("Label19", "Net Pay", 8352, 2592, 870, 300), amount("Text11", "FAmount", 9216, 2592, 855).font(kStrong),
        line("Line1", 0, 2900, 10080),
    };
}

Layout layoutDR16() {
    const Font bold{"Arial", 9.75, true};
    Layout l{"DR16", "Individual", 10230, {820, 820, 300, 200}};
    l.sections = {
        {"Section2", 0},
        {"Section1", 2970, block(), Font{"Arial", 8.25, true}},
        // the page number ends a blank before "of": "Page 100 of 200" prints apart
        {"Section3", 285,
         {label("Label15", "Page", 3456, 0, 585, 285), label("Label14", "%p", 4032, 0, 240, 240),
          label("Label24", "of", 4320, 0, 285, 285), label("Label23", "%P", 4608, 0, 585, 240)},
         bold},
    };
    l.written = {IndividualMonth};
    return l;
}

}  // namespace

REPORT_LAYOUT(DR16, layoutDR16);
