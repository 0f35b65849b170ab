#include "summaries/Letters.h"

using namespace report;

namespace summaries {

namespace {

// What the page carries above the list.
enum class Paper {
    Deposit,  // the letter to a branch manager: school, date, bank and city, the sum, the cheque line
    Return,   // the letter to the zonal office on the salaries sent back
    Cheques,  // the date and the title only; a column for the cheque numbers, no signature
    NoBank,   // the request without school details, bank or sum; no signature
};

// Where a few letters leave the common names, texts and fields.
struct Wording {
    const char* manager = "Label13";     // "The Manager"
    const char* bank = "Label14";        // the bank's name
    const char* chequeLine = "Label16";  // "the Cheque Number ..."
    const char* title = "Teacher List";
    const char* teacher = "TeaNo";       // field of the teacher number
    const char* account = "AccNum";      // field of the account column
    const char* amount = "Famount";      // field of the amount column and of the sum
    // Labels of the later bands, named apart where the letter text takes their common names.
    const char* firstHeading = "Label18";  // "Tea.No"
    const char* page = "Label15";          // the page foot's "Page", "of" and page count
    const char* of = "Label17";
    const char* pages = "Label11";
    const char* signature = "Label24";     // "Signature"
};

// The page foot of the letters whose school labels are Label15, Label17 and Label11; with the
// signature too where the telephone is Label24.
constexpr Wording FootApart{.page = "Label30", .of = "Label31", .pages = "Label32"};
constexpr Wording FootAndSignatureApart{.page = "Label30", .of = "Label31", .pages = "Label32", .signature = "Label33"};

struct Row {
    const char* name;
    const char* caption;  // of the preview window
    Paper paper;
    const char* bankLine;
    LetterLabels labels;
    const char* headings[2];  // of the teacher and pay sheet number columns
    int left, right;          // margins
    bool rightSum = false;
    bool footerDate = false;  // the date also at the left of every page foot
    Wording wording = {};
};

constexpr LetterLabels SetA{"Label20", "Label21", "Label22", "Label4", "Label23"};
constexpr LetterLabels SetB{"Label15", "Label17", "Label4", "Label11", "Label23"};
constexpr LetterLabels SetC{"Label15", "Label17", "Label24", "Label11", "Label23"};

const Row Rows[] = {
    {"DR2", "Commercial bank", Paper::Deposit, "Commercial Bank", SetA, {"Tea.No", "PS. No"}, 1440, 1440},
    {"DR3", "Rural Bank", Paper::Deposit, "Rural Bank", SetA, {"Tea.No", "PS.No"}, 1440, 1440},
    {"DR7", "People'sl bank", Paper::Deposit, "People's Bank", SetB, {"Tea.No", "PS.No"}, 1440, 1440, false, false,
     FootApart},
    {"DR8", "BOC", Paper::Deposit, "Bank of Ceylon", SetA, {"Tea.No", "PS.No"}, 1440, 1440},
    {"DR9", "Seylan Bank", Paper::Deposit, "Seylan Bank", SetA, {"Tea.No", "PS.No"}, 1440, 1440},
    {"DR11", "NSB", Paper::Deposit, "NSB", SetC, {"Tea:No", "PS. No"}, 1440, 0, true, true, FootAndSignatureApart},
    {"DR12", "Reagional D. Bank", Paper::Deposit, "Regional Development Bank", SetA, {"Tea: No", "PS No"}, 1440, 1440,
     true},
    {"DR13", "Sampath  Bank", Paper::Deposit, "Sampath  Bank", SetB, {"Tea.No", "PS No"}, 1440, 1440, true, false,
     FootApart},
    {"DR18", "HNB", Paper::Deposit, "HNB", SetC, {"Tea:No", "PS. No"}, 1440, 1440, false, false, FootAndSignatureApart},
    {"DR21", "DFCC Bank", Paper::Deposit, "DFCC Bank", SetB, {"Tea.No", "PS No"}, 1440, 1440, false, false, FootApart},
    {"DR22", "Nation Trust Bank", Paper::Deposit, "Nation Trust Bank", SetB, {"Tea.No", "PS No"}, 1440, 1440, false,
     false, FootApart},
    {"DR5", "Gurusetha", Paper::Deposit, "The People's Bank", {"Label20", "Label21", "Label22", "Label18", "Label23"},
     {"Tea.No", "PS.No"}, 800, 800, false, false,
     {.manager = "Label4", .bank = "Label13", .chequeLine = "Label15", .title = "Teacher List (Gurusetha)",
      .account = "Guruacc", .amount = "Gurusetha", .firstHeading = "Label30", .page = "Label31"}},
    {"DR23", "Return", Paper::Return, nullptr, {"Label15", "Label17", "Label22", "Label20", nullptr},
     {"Tea. No", "PS. No"}, 1440, 1440, false, false, FootApart},
    {"DR4", "Cheque", Paper::Cheques, nullptr, {}, {"Tea.No", "PS.No"}, 800, 600, false, false,
     {.teacher = "Teano", .amount = "FAmount"}},
    {"DR14", "None", Paper::NoBank, nullptr, {}, {"Tea. No", "PS. No"}, 1440, 1440, true},
};

const Row& rowOf(const QString& name) {
    for (const Row& r : Rows)
        if (name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) return r;
    throw vb::Error(9, QStringLiteral("Subscript out of range: no letter layout %1").arg(name));
}

// The runs of blanks leave room on the printed line: for the sum after "Rs.", for the cheque number.
QString request() { return QStringLiteral("Please deposite the following sum of Rs.") + QString(34, ' '); }
QString chequeLine() {
    return QStringLiteral("the Cheque Number") + QString(33, ' ') + QStringLiteral("to the following Accounts holders.") +
           QString(15, ' ');
}
constexpr const char* SentBack =
    "Salaries of the Teachers mentioned below will be sent back due to their transfer or retirement  ";

// Made when used: a layout may be built before this file's statics.
Font letterFont() { return {"Arial", 9, true}; }
Font headingFont() { return {"Arial", 9.75, true}; }
Font titleFont() { return {"Arial", 14.25, true}; }
Font reportFont() { return {}; }

constexpr int LineHeight = 285;
// The letter's lines, top to bottom: the school's four, the date, the addressee's three, the two of
// the request; the title below them.
constexpr int SchoolTops[] = {144, 432, 720, 1008};
constexpr int DateTop = 1440;
constexpr int AddresseeTops[] = {1872, 2160, 2448};
constexpr int RequestTop = 3024, ChequeLineTop = 3312, TitleTop = 3600;
constexpr int LetterHeight = 4050;

int widthOf(const Row& r) { return r.paper == Paper::Cheques ? 9300 : 8940; }

Control titleLabel(const Row& r, int top) {
    const int w = 4320;
    return label("Label8", r.wording.title, (widthOf(r) - w) / 2, top, w, 420).font(titleFont()).center();
}

// "Principal", the school's name, address and telephone, and the date of printing, at x.
std::vector<Control> schoolLines(const LetterLabels& l, int x, int addressWidth) {
    return {label("Label9", "Principal", x, SchoolTops[0], 1140, LineHeight),
            label(l.name, "", x, SchoolTops[1], 5190, LineHeight),
            label(l.address, "", x, SchoolTops[2], addressWidth, LineHeight),
            label(l.telephone, "", x, SchoolTops[3], 3312, LineHeight),
            label("Label19", "%D", x, DateTop, 3450, LineHeight)};
}

std::vector<Control> join(std::vector<Control> a, std::initializer_list<Control> b) {
    a.insert(a.end(), b);
    return a;
}

Section letterText(const Row& r) {
    const LetterLabels& l = r.labels;
    const Wording& w = r.wording;
    switch (r.paper) {
    case Paper::Deposit: {
        const int x = 144;
        return {kReportHeader, LetterHeight,
                join(schoolLines(l, x, 3300),
                     {label(w.manager, "The Manager", x, AddresseeTops[0], 1872, LineHeight),
                      label(w.bank, r.bankLine, x, AddresseeTops[1], 2730, LineHeight),
                      label(l.place, "", x, AddresseeTops[2], 2730, LineHeight),
                      label("Label12", request(), x, RequestTop, 8340, LineHeight),
                      // over the blanks after "Rs."
                      label(l.total, "", 3744, RequestTop, 2310, 300),
                      label(w.chequeLine, chequeLine(), x, ChequeLineTop, 8355, LineHeight),
                      titleLabel(r, TitleTop)}),
                letterFont()};
    }
    case Paper::Return: {
        const int x = 432, wide = widthOf(r) - x;
        return {kReportHeader, LetterHeight,
                join(schoolLines(l, x, 5190),
                     {label("Label13", "The Director", x, AddresseeTops[0], 2730, LineHeight),
                      label("Label11", "Zonal Education Office", x, AddresseeTops[1], 2730, LineHeight),
                      label(l.place, "", x, AddresseeTops[2], 5190, LineHeight),
                      label("Label21", "Dear Sir/Madam", x, RequestTop, 2730, LineHeight),
                      label("Label12", SentBack, x, ChequeLineTop, wide, LineHeight),
                      titleLabel(r, TitleTop)}),
                letterFont()};
    }
    case Paper::NoBank: {
        const int x = 432;
        return {kReportHeader, LetterHeight,
                {label("Label9", "Principal", x, SchoolTops[0], 1140, LineHeight),
                 label("Label19", "%D", x, DateTop, 3450, LineHeight),
                 label("Label12", request(), x, RequestTop, 8340, LineHeight),
                 label(w.chequeLine, chequeLine(), x, ChequeLineTop, 8355, LineHeight),
                 titleLabel(r, TitleTop)},
                letterFont()};
    }
    case Paper::Cheques:
        return {kReportHeader, 1920,
                {label("Label19", "%D", 144, 576, 3450, 300).font(headingFont()), titleLabel(r, 576)}};
    }
    return {};
}

// The account column of the letters, the cheque-number column of the cheque list; nothing for the rest.
const char* thirdHeading(Paper p) {
    switch (p) {
    case Paper::Deposit: return "Account Number";
    case Paper::Cheques: return "Cheque Number";
    default: return nullptr;
    }
}

// Where the columns stand (twips from the band's left edge).
constexpr int TitleLeft = 1584;  // the title, before the name
struct Columns {
    int paySheet;  // the pay sheet number, after the teacher number
    int name, nameWidth;
    int third;     // the account or cheque-number column
    int amount;    // "Rs." of the amount column; the amount, the sum and its rules follow it
};

Columns columnsOf(const Row& r) {
    // a first heading with a blank ("Tea. No") needs a little more room
    const int paySheet = QLatin1String(r.headings[0]).contains(' ') ? 792 : 720;
    switch (r.paper) {
    case Paper::Deposit: return {paySheet, 2016, 3168, 5184, 7344};
    case Paper::Cheques: return {paySheet, 2112, 3936, 6048, 7632};  // in 9.75: a wider name
    default: return {paySheet, 2016, 5184, 0, 7344};
    }
}

// The pay sheet number reaches to the title, so that six characters ("PS1010") print at full width;
// the Bank of Ceylon letter keeps the narrower box of its design and prints them narrowed.
int paySheetWidth(const Row& r) {
    const int paySheet = columnsOf(r).paySheet;
    return QLatin1String(r.name) == QLatin1String("DR8") ? 570 : TitleLeft - paySheet;
}

Section headings(const Row& r) {
    const Columns k = columnsOf(r);
    std::vector<Control> c{label(r.wording.firstHeading, r.headings[0], 0, 0, k.paySheet, LineHeight),
                           label("Label1", r.headings[1], k.paySheet, 0, 720, LineHeight),
                           label("Label2", "Teacher Name", k.name - 144, 0, 2160, LineHeight)};
    if (const char* third = thirdHeading(r.paper)) c.push_back(label("Label3", third, k.third, 0, 1875, LineHeight));
    c.push_back(label("Label5", "Amount", k.amount, 0, 1020, LineHeight));
    return {kPageHeader, 300, c, headingFont()};
}

Section detail(const Row& r) {
    const Wording& w = r.wording;
    const Columns k = columnsOf(r);
    // The cheque list prints its lines in 9.75 throughout; the letters the title and "Rs." smaller.
    const bool cheques = r.paper == Paper::Cheques;
    Control title = text("Text6", "Title", TitleLeft, 0, k.name - TitleLeft, LineHeight);
    Control rs = label("Label6", "Rs.", k.amount, 0, 300, LineHeight);
    if (!cheques) {
        title.font(reportFont());
        rs.font(reportFont());
    }
    std::vector<Control> c{text("Text7", w.teacher, 0, 0, k.paySheet, LineHeight),
                           text("Text1", "PSNo", k.paySheet, 0, paySheetWidth(r), LineHeight), title,
                           text("Text2", "Name", k.name, 0, k.nameWidth, LineHeight)};
    if (r.paper == Paper::Deposit) c.push_back(text("Text3", w.account, k.third, 0, 2160, LineHeight));
    c.push_back(rs);
    c.push_back(text("Text4", w.amount, k.amount + 288, 0, 1005, LineHeight).format("0.00").right());
    return {kDetail, LineHeight, c, cheques ? Font{"Arial", 9.75} : Font{"Arial", 9}};
}

Section pageFoot(const Row& r) {
    const Wording& w = r.wording;
    std::vector<Control> c{label(w.page, "Page", 3744, 0, 576, LineHeight),
                           label("Label10", "%p", 4320, 0, 288, LineHeight).center(),
                           label(w.of, "of", 4608, 0, 288, LineHeight).center(),
                           label(w.pages, "%P", 4896, 0, 576, LineHeight)};
    if (r.footerDate) c.push_back(label("Label25", "%D", 0, 0, 3300, LineHeight).font(reportFont()));
    return {kPageFooter, LineHeight, c, headingFont()};
}

Section total(const Row& r) {
    const int x = columnsOf(r).amount - 144;  // the rules' left edge
    Control sum = report::sum("Function1", r.wording.amount, x + 576, 144, 1155, LineHeight).format("0.00");
    if (r.rightSum) sum.right();
    std::vector<Control> c{line("Line4", x, 76, 1710),
                           label("Label7", "Rs.", x + 144, 144, 285, LineHeight).right(),
                           sum,
                           line("Line5", x, 508, 1713),
                           line("Line6", x, 536, 1713)};
    const bool signed_ = r.paper == Paper::Deposit || r.paper == Paper::Return;
    if (signed_) {
        c.push_back(line("Line1", 5328, 1584, 3450).dot());
        c.push_back(label(r.wording.signature, "Signature", 5328, 1584, 2880, LineHeight).font(reportFont()).center());
        c.push_back(label("Label26", "Principal", 5328, 1872, 2880, LineHeight).font(letterFont()).center());
    }
    return {kReportFooter, signed_ ? 2325 : 720, c, headingFont()};
}

}  // namespace

const LetterLabels& letterLabels(const QString& layout) { return rowOf(layout).labels; }

Layout letterLayout(const QString& name) {
    const Row& r = rowOf(name);
    Layout l{r.name, r.caption, widthOf(r), {r.left, r.right, 1000, 1000}};
    l.sections = {letterText(r), headings(r), detail(r), pageFoot(r), total(r)};
    for (const char* label : {r.labels.name, r.labels.address, r.labels.telephone, r.labels.place, r.labels.total})
        if (label) l.written.push_back(letterLabel(label));
    return l;
}

}  // namespace summaries

#define LETTER_LAYOUT(name) REPORT_LAYOUT(name, [] { return summaries::letterLayout(#name); })

LETTER_LAYOUT(DR2);
LETTER_LAYOUT(DR3);
LETTER_LAYOUT(DR4);
LETTER_LAYOUT(DR5);
LETTER_LAYOUT(DR7);
LETTER_LAYOUT(DR8);
LETTER_LAYOUT(DR9);
LETTER_LAYOUT(DR11);
LETTER_LAYOUT(DR12);
LETTER_LAYOUT(DR13);
LETTER_LAYOUT(DR14);
LETTER_LAYOUT(DR18);
LETTER_LAYOUT(DR21);
LETTER_LAYOUT(DR22);
LETTER_LAYOUT(DR23);
