#include "families/DR17.h"

#include "platform/forms/Failure.h"
#include "platform/sys/Printer.h"

using namespace report;

namespace {

constexpr const char* kMoney = "#,##0.00";

// What a print writes: the logo and the letterhead's lines, the footer's school name, the pay month.
constexpr Written kLogo{"Section2", "Image1"}, kSchool{"Section2", "Label48"}, kAddress{"Section2", "Label49"},
    kTelephone{"Section2", "Label50"}, kFax{"Section2", "Label51"}, kEmail{"Section2", "Label52"},
    kFooter{"Section3", "Label57"}, kPayMonth{"Section1", "Label62"};

// One line of an amount column: caption, "Rs." and the amount, side by side.
struct Amount {
    const char *caption, *captionName, *rsName, *textName, *field;
    bool tall;      // caption and "Rs." 300 twips high instead of 285
    bool tallText;  // the amount box too
};

struct AmountRow {
    int top;
    Amount earning, deduction;  // an entry without caption leaves its side empty
};

constexpr Amount none{nullptr, nullptr, nullptr, nullptr, nullptr, false, false};

const AmountRow kAmounts[] = {
    {2736, {"Basic Salary", "Label4", "Label12", "Text1", "BS", true, true},
     {"WOP", "Label11", "Label25", "Text8", "WNOP", true, false}},
    {3168, {"Arrears", "Label5", "Label13", "Text2", "Incre", false, false},
     {"WOP Arrears", "Label19", "Label26", "Text9", "WnopArr", false, false}},
    {3600, {"Cost of leaving ", "Label6", "Label14", "Text3", "CoLe", false, false},
     {"Computer Loan", "Label20", "Label27", "Text10", "Loancom", false, false}},
    {4032, {"Other Allowance", "Label7", "Label15", "Text4", "FA", false, false},
     {"House Rent", "Label21", "Label28", "Text11", "HouseRent", false, false}},
    {4464, {"Other Allowance", "Label8", "Label16", "Text5", "OthAll", false, false},
     {"Stamp", "Label22", "Label29", "Text12", "Stamp", false, false}},
    {4896, {"Other Allowance", "Label9", "Label17", "Text6", "SpA", true, false},
     {"Agrahara", "Label23", "Label30", "Text13", "Agra", true, false}},
    {5328, {"Princi; Allowance", "Label60", "Label61", "Text28", "priall", true, false},
     {"EDCS", "Label24", "Label31", "Text14", "EDCS", false, false}},
    {5760, none, {"Festival Advance", "Label32", "Label38", "Text15", "FestiAd", false, false}},
    {6192, none, {"Ten Month Loan", "Label35", "Label41", "Text16", "TenMLoan", false, false}},
    {6624, none, {"Property Loan", "Label36", "Label42", "Text17", "PrLoan", false, false}},
    {7056, none, {"Other Loan I", "Label37", "Label43", "Text22", "OthLoanI", true, false}},
    {7488, none, {"Other Loan II", "Label44", "Label45", "Text23", "OthLoanII", false, false}},
    {8064, none, {"Total Deduction", "Label33", "Label39", "Text24", "Dedu", false, false}},
    {8784, {"Gross Pay", "Label10", "Label18", "Text7", "Total", false, false},
     {"Net Pay", "Label34", "Label40", "Text25", "Dedu2", false, false}},
};

// Column places: caption, "Rs." and amount lefts for earnings (0) and deductions (1).
struct Column {
    int caption, rs, amount;
};
constexpr Column kColumns[] = {{288, 2016, 2160}, {5616, 7344, 7488}};
constexpr int kCaptionWidth = 1725, kRsWidth = 435, kAmountWidth = 1155;

void addAmount(std::vector<Control>& out, const Amount& a, const Column& c, int top) {
    if (!a.caption) return;
    const int h = a.tall ? 300 : 285;
    out.push_back(label(a.captionName, a.caption, c.caption, top, kCaptionWidth, h));
    out.push_back(label(a.rsName, QStringLiteral("Rs."), c.rs, top, kRsWidth, h));
    out.push_back(text(a.textName, a.field, c.amount, top, kAmountWidth, a.tallText ? 300 : 285).format(kMoney).right());
}

std::vector<Control> detail() {
    const Font statement{"Arial", 9, true};
    std::vector<Control> c{
        line("Line11", 0, 864, 9075),
        label("Label3", "Teacher  Name", 0, 1008, 1725, 285),
        // the title box is wide enough for "Miss. "; the name follows it
        text("Text21", "Title", 2448, 1008, 576, 285),
        text("Text20", "Name", 3024, 1008, 3312, 285),
        label("Label1", "Month", 0, 1296, 1725, 285),
        label(kPayMonth.name, "", 2448, 1296, 3024, 288).font(statement),
        label("Label2", "Pay Sheet No", 0, 1584, 1725, 285),
        text("Text19", "PSNo", 2448, 1584, 1440, 285),
        line("Line15", 0, 1872, 9075),
        label("Label53", "Salary Particulars", 3312, 2016, 2295, 285).font({"Arial", 12, true}).center(),
        line("Line12", 3312, 2304, 2310),
    };
    for (const AmountRow& r : kAmounts) {
        addAmount(c, r.earning, kColumns[0], r.top);
        addAmount(c, r.deduction, kColumns[1], r.top);
    }
    const std::vector<Control> rest{
        // totals: a rule above, a double rule below
        line("Line4", 7056, 7920, 1590),
        line("Line5", 7056, 8496, 1575),
        line("Line6", 7056, 8640, 1590),
        line("Line1", 1728, 8640, 1584),
        line("Line2", 1728, 9072, 1584),
        line("Line3", 1728, 9216, 1584),
        line("Line7", 7056, 9072, 1575),
        line("Line8", 7056, 9216, 1575),
        // the service statement; the pay sheet number stands in the blanks before "and"
        label("Label46",
              "The above named is employed as a Teacher (SLTS) / (SLPS) and his/her Pay sheet No. is" + QString(11, ' ') + "and",
              288, 9504, 8928, 576)
            .font(statement),
        text("Text27", "PSNo", 7856, 9504, 488, 285).font(statement).center(),
        label("Label47", "he/she is due to retire on " + QString(64, '.') + " He/She has been in the  Permanent ", 288, 9936,
              8925, 720)
            .font(statement),
        label("Label59", "Service since  " + QString(54, '.'), 288, 10368, 8925, 432).font(statement),
        line("Line13", 5760, 11088, 2745).dot(),
        label("Label58", "Principal Signature", 6048, 11088, 2010, 285).font(statement).center(),
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

}  // namespace

Layout layoutDR17() {
    const Font heading{"Arial", 9.75, true};
    Layout l{"DR17", "DataReport1", 9225, {1440, 1440, 1000, 1000}};
    l.sections = {
        {"Section4", 0},
        {"Section2", 1695,
         {image(kLogo.name, 0, 0, 1290, 1440).mode(SizeMode::Zoom),
          label(kSchool.name, "", 1440, 0, 7632, 288).font({"Century Schoolbook", 18, true}).center(),
          label(kAddress.name, "", 1440, 432, 7632, 285).font({"Times New Roman", 14.25, true}).center(),
          label(kTelephone.name, "", 1440, 864, 4032, 285).font(heading),
          label(kFax.name, "", 6192, 864, 2883, 285).font(heading).right(),
          label(kEmail.name, "", 2592, 1296, 5325, 300).font(heading).center()}},
        {"Section1", 12585, detail(), heading},
        {"Section3", 465,
         {line("Line14", 144, 0, 8925), label("Label56", "Teacher  Number", 0, 144, 1584, 285),
          label("Label55", "%p", 1584, 144, 435, 285), label(kFooter.name, "", 2016, 144, 5616, 285).center(),
          label("Label54", "%d", 7488, 144, 1146, 285).right()},
         Font{"Arial", 8.25, false, true}},
        {"Section5", 0},
    };
    l.written = {kLogo, kSchool, kAddress, kTelephone, kFax, kEmail, kFooter, kPayMonth};
    return l;
}

REPORT_LAYOUT(DR17, layoutDR17);

void showSalaryParticulars(const ParticularsPaper& paper, const report::RowSource& rows) {
    report::Report& dr = DR17();
    report::WrittenControl logo = dr.control(kLogo);
    const QString path = paper.letterHead ? QString() : paper.logo;
    try {
        logo.setPicture(path);
    } catch (const vb::Error&) {
        logo.setPicture(QString());
        forms::report({.what = QStringLiteral("The school logo \"%1\" cannot be printed").arg(path),
                       .why = QStringLiteral("the file is missing or is not a picture."),
                       .title = QStringLiteral("School Logo"), .icon = forms::vbExclamation,
                       .between = QStringLiteral(": "), .after = QStringLiteral("The salary particulars print without a logo.")});
    }
    const struct {
        Written label;
        QString text;
        bool onLetterHead;
    } captions[] = {
        {kSchool, paper.name, false},
        {kAddress, paper.address, false},
        {kTelephone, QStringLiteral("Tel: No :   ") + paper.telephone, false},
        {kFax, QStringLiteral("Fax No :   ") + paper.fax, false},
        {kEmail, QStringLiteral("Email :   ") + paper.email, false},
        {kFooter, paper.name, paper.letterHeadFooter},
        {kPayMonth, paper.payMonth, true},
    };
    for (const auto& c : captions) dr.control(c.label).setCaption(paper.letterHead && !c.onLetterHead ? QString() : c.text);
    dr.setDataSource(rows);
    // A sheet is a portrait page: in landscape every sheet would be cut at the foot.
    sys::printer().setOrientation(sys::Printer::Portrait);
    dr.Show();
}
