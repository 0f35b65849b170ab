// The school bank loan schedules DR15 (loan I) and DR151 (loan II): a letter from the principal to the
// lending bank's manager, then a row per teacher with the loan account and instalment, and the total.
// One design; what differs between the two is a LoanLayout.
#include "summaries/Layouts.h"

using namespace report;
using namespace summaries;

namespace {

struct Box {
    int left, top, width, height;
};

struct LoanLayout {
    const char *name, *caption;
    int width;
    int headerHeight;
    Box bankName, branch, request;  // Label11, Label24, Label12
    int underscores;                 // the blank for the cheque number in Label12
    int listTop, titleTop;           // Label16, Label8
    int pageHeaderHeight;
    Box nameHeading;                 // Label2
    int bankHeadingLeft;             // Label4
    int detailHeight;
    int nameLeft, bankLeft, amountWidth;  // Text2, Text5, Text7
    const char *bankField, *accountField, *amountField;
    Align totalRs;                   // Label7
    int ruleWidth;                   // Line4, Line5, Line6
};

const LoanLayout kLoanI{
    .name = "DR15", .caption = "Bank Loan", .width = 8913, .headerHeight = 4515,
    .bankName = {288, 2160, 3465, 285}, .branch = {288, 2448, 4035, 300}, .request = {288, 3312, 7488, 285},
    .underscores = 27, .listTop = 3600, .titleTop = 3888,
    .pageHeaderHeight = 345, .nameHeading = {1728, 0, 1872, 285}, .bankHeadingLeft = 4320,
    .detailHeight = 291, .nameLeft = 1728, .bankLeft = 4176, .amountWidth = 855,
    .bankField = "LoanBank", .accountField = "Loanacc", .amountField = "LoanSchIII",
    .totalRs = Align::Right, .ruleWidth = 1713};

const LoanLayout kLoanII{
    .name = "DR151", .caption = "Bank Loan 2", .width = 8910, .headerHeight = 4029,
    .bankName = {288, 2160, 3168, 288}, .branch = {288, 2448, 3600, 285}, .request = {288, 3024, 8208, 285},
    .underscores = 30, .listTop = 3312, .titleTop = 3600,
    .pageHeaderHeight = 336, .nameHeading = {1584, 0, 2295, 285}, .bankHeadingLeft = 4032,
    .detailHeight = 285, .nameLeft = 1440, .bankLeft = 4032, .amountWidth = 870,
    .bankField = "LoanBank1", .accountField = "Loanacc1", .amountField = "LoanSchIV",
    .totalRs = Align::Left, .ruleWidth = 1710};

Control at(Control c, const Box& b) {
    c.left = b.left, c.top = b.top, c.width = b.width, c.height = b.height;
    return c;
}

Layout loanSchedule(const LoanLayout& d) {
    const Font reportFont{}, heading{"Arial", 9.75, true};
    const QString request = QStringLiteral("Please deposite the  amount with Cheque Number ") +
                            QString(d.underscores, QLatin1Char('_')) + QString(31, QLatin1Char(' '));
    Control totalRs = label("Label7", "Rs.", 7200, 144, 285, 285);
    totalRs.align = d.totalRs;
    Layout l{d.name, d.caption, d.width, {1440, 1440, 500, 400}};
    l.sections = {
        {"Section4", d.headerHeight,
         {label("Label9", "Principal", 288, 288, 1140, 285), label("Label15", "", 288, 576, 5190, 285),
          label("Label17", "", 288, 864, 3300, 285), label("Label22", "", 288, 1152, 3312, 285),
          label("Label19", "%D", 288, 1440, 3450, 285), label("Label13", "The Manager", 288, 1872, 1872, 285),
          at(label("Label11", "", 0, 0, 0, 0), d.bankName), at(label("Label24", "", 0, 0, 0, 0), d.branch),
          at(label("Label12", request, 0, 0, 0, 0), d.request),
          label("Label16", "to the following Accounts holders that has mentioned.      ", 288, d.listTop, 8355, 285),
          label("Label8", "Teacher List", 2304, d.titleTop, 4320, 420).font({"Arial", 14.25, true}).center()},
         Font{"Arial", 9, true}},
        {"Section2", d.pageHeaderHeight,
         {label("Label10", "Tea.No", 0, 0, 720, 285), label("Label1", "PS.No", 720, 0, 720, 285),
          at(label("Label2", "Teacher Name", 0, 0, 0, 0), d.nameHeading),
          label("Label4", "Bank", d.bankHeadingLeft, 0, 1155, 285), label("Label3", "Account Number", 5760, 0, 1725, 285),
          label("Label5", "Amount", 7632, 0, 870, 285)},
         heading},
        {"Section1", d.detailHeight,
         {text("Text4", "Teano", 0, 0, 570, 285), text("Text1", "PSNo", 576, 0, 570, 285),
          // the title's box ends where the name begins
          text("Text6", "Title", 1152, 0, d.nameLeft - 1152, 285).font(reportFont),
          text("Text2", "Name", d.nameLeft, 0, 2592, 285), text("Text5", d.bankField, d.bankLeft, 0, 1725, 285),
          text("Text3", d.accountField, 5760, 0, 1575, 285), label("Label6", "Rs.", 7200, 0, 300, 285).font(reportFont),
          text("Text7", d.amountField, 7488, 0, d.amountWidth, 285).format("0.00").right().font(reportFont)},
         Font{"Arial", 9}},
        // the page number ends a blank before "of": "Page 100 of 200" prints apart
        {"Section3", 285,
         {label("Label18", "Page", 3888, 0, 585, 285), label("Label14", "%p", 4464, 0, 240, 240),
          label("Label21", "of", 4752, 0, 285, 285), label("Label20", "%P", 5040, 0, 585, 240)},
         heading},
        {"Section5", 825,
         {line("Line4", 7200, 76, d.ruleWidth), totalRs,
          sum("Function1", d.amountField, 7632, 144, 1155, 285).format("0.00"), line("Line5", 7200, 508, d.ruleWidth),
          line("Line6", 7200, 536, d.ruleWidth)},
         heading},
    };
    l.written = {LoanBank, LoanBranch, LoanSchool, LoanAddress, LoanTelephone};
    return l;
}

}  // namespace

REPORT_LAYOUT(DR15, [] { return loanSchedule(kLoanI); });
REPORT_LAYOUT(DR151, [] { return loanSchedule(kLoanII); });
