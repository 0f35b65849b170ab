#include "summaries/DR19.h"

#include "summaries/PayeeTotals.h"

using namespace report;
using namespace summaries;

namespace {

// The lines of the table, top to bottom: caption label, caption, amount label.
struct Line {
    const char *label, *caption, *amount;
};
const Line kLines[] = {
    {"Label1", "Commercial  Bank", "Label15"},
    {"Label2", "Rural Bank", "Label16"},
    {"Label3", "Bank of Ceylon", "Label17"},
    {"Label4", "People's Bank", "Label18"},
    {"Label5", "Seylan Bank", "Label19"},
    {"Label6", "National Savings Bank", "Label20"},
    {"Label7", "Regional Development Bank", "Label21"},
    {"Label8", "Sampath Bank", "Label22"},
    {"Label10", "Hatton National Bank", "Label24"},
    {"Label45", "DFCC Bank", "Label47"},
    {"Label46", "Nation Trust Bank", "Label48"},
    {"Label9", "Gurusetha", "Label23"},
    {"Label11", "Welfare Society", "Label25"},
    {"Label12", "School Bank Loan I", "Label26"},
    {"Label43", "School Bank Loan II", "Label44"},
    {"Label49", "Return", "Label50"},
    {"Label13", "Cheque", "Label27"},
    {"Label41", "None", "Label42"},
    {"Label14", "Full Amount", "Label28"},
};
const Font kHeading{"Arial", 9.75, true};
constexpr int kFirstTop = 576, kStep = 432, kTotalTop = 8496, kLineHeight = 285;

std::vector<Control> table() {
    std::vector<Control> c{
        label("Label39", "Bank", 1872, 144, 720, kLineHeight).font(kHeading).center(),
        label("Label40", "Amount", 5328, 144, 1152, kLineHeight).font(kHeading).center(),
    };
    const int lines = int(std::size(kLines));
    for (int i = 0; i < lines; ++i) {
        const int top = i + 1 == lines ? kTotalTop : kFirstTop + i * kStep;
        c.push_back(label(kLines[i].label, kLines[i].caption, 1440, top, 2595, kLineHeight));
        c.push_back(label(kLines[i].amount, " ", 4320, top, 2160, kLineHeight).right());
    }
    // a rule above the Full Amount, a double rule below
    c.push_back(line("Line1", 5040, 8352, 1584));
    c.push_back(line("Line3", 5040, 8784, 1584));
    c.push_back(line("Line2", 5040, 8928, 1584));
    return c;
}

}  // namespace

Layout layoutDR19() {
    const Font title{"Arial", 12, true}, month{"Arial", 11.25, true}, small{"Arial", 9, true};
    // 8928 wide with inch margins fits A4 portrait.
    Layout l{"DR19", "DataReport1", 8928, {1440, 1440, 1440, 1440}};
    l.sections = {
        {"Section4", 2520,
         {label(DR19School.name, "", 1584, 432, 5472, 330).font(title).center(),
          label(DR19Address.name, "", 2592, 864, 3465, 330).font(title).center(),
          label("Label31", "Banks Details (Summary)", 2592, 1440, 3450, 330).font(title).center(),
          line("Line4", 3456, 1728, 1728),
          label("Label34", "%D", 288, 1872, 3024, 300).font({"Arial", 9.75, true}),
          label(DR19Year.name, "", 5616, 1872, 1161, 300).font(month).right(),
          label(DR19Month.name, "", 6912, 1872, 1875, 300).font(month),
          line("Line5", 144, 2304, 8640)}},
        {"Section2", 0},
        {"Section1", 9075, table(), Font{"Arial", 9, true}},
        {"Section3", 435,
         {line("Line6", 144, 0, 8640), label("Label36", "Page", 3600, 144, 576, kLineHeight).font(small),
          label("Label35", "%p", 4176, 144, 288, kLineHeight).font(small).center(),
          label("Label38", "of", 4464, 144, 288, kLineHeight).font(small).center(),
          label("Label37", "%P", 4752, 144, 576, kLineHeight).font(small)}},
        {"Section5", 0},
    };
    l.written = {DR19School, DR19Address, DR19Year, DR19Month, summaries::FullAmountReportLabel};
    for (const summaries::Payee& p : summaries::Payees) l.written.push_back(summaries::reportLabelOf(p));
    return l;
}

REPORT_LAYOUT(DR19, layoutDR19);
