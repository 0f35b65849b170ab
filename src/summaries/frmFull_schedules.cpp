// "Full Details": the schedules. The two loan lists print the school bank loan schedules DR15 and
// DR151; "Welfare ..." and "Full Details ..." open the headings box Frame6, whose "OK" prints the
// welfare schedule DR1 or the all-details schedule DR6; "Individual " prints DR16.
#include "summaries/frmFull.h"

#include "admin/frmLogin.h"
#include "platform/db/RecordsetRows.h"
#include "platform/sys/Printer.h"
#include "platform/vb/Conversions.h"
#include "records/frmMain.h"
#include "summaries/Layouts.h"

#include <span>

namespace {

// ---- The loan schedules ----

// An item of the loan lists: the bank's full name and its branch box, both empty for an item
// that is not a bank.
struct LoanItem {
    const char *item, *bankName;
    forms::TextBox* frmFull::*branchBox;
};
const LoanItem kLoanItems[] = {
    {"All", nullptr, nullptr},
    {"Cheque", nullptr, nullptr},
    {"Commercial", "Commercial Bank", &frmFull::txtCB},
    {"Rural", "Rural Bank", &frmFull::txtRB},
    {"Peoples", "People's Bank", &frmFull::txtPB},
    {"BOC", "Bank of Ceylon", &frmFull::txtBOC},
    {"Seylan", "Seylan Bank", &frmFull::txtSB},
    {"NSB", "National Savings Bank", &frmFull::txtNSB},
    {"Regional D.B", "Regional Development Bank", &frmFull::txtRDB},
    {"Sampath", "Sampath Bank", &frmFull::txtSam},
    {"HNB", "Hatton National Bank", &frmFull::txtHNB},
    {"DFCC", "DFCC Bank", &frmFull::txtDFCC},
    {"Nation Trust", "Nation Trust Bank", &frmFull::txtNT},
    {"Financial Co.", nullptr, nullptr},
    {"Other", nullptr, nullptr},
};

// What loan I and loan II differ in.
struct Loan {
    report::Report& (*report)();
    const char* allTitle;
    const char* allQuery;   // "All": the instalment above 0
    const char* bankQuery;  // a bank: followed by the item and "'ORDER BY TeaNo;"
};
const Loan kLoanI{&DR15, "Bank Loan I All Banks Details",
                  "SELECT Teano,PSNo,Title, Name, loanAcc, loanBank, LoanSchIII FROM SP WHERE LoanschIII > 0 ORDER BY TeaNo;",
                  "SELECT Teano,PSNo,Title, Name, loanAcc, loanBank, LoanSchIII FROM SP WHERE Loanbank Like '"};
const Loan kLoanII{&DR151, "Bank Loan II All Banks Details",
                   "SELECT Teano,PSNo,Title, Name, loanAcc1, loanBank1, LoanSchIV FROM SP WHERE LoanschIV > 0 ORDER BY TeaNo;",
                   "SELECT Teano,PSNo,Title, Name, loanAcc1, Loanbank1, LoanSchIV FROM SP WHERE Loanbank1 Like '"};

// ---- The schedules of the report options ----

// The headings box's lines: Loan I, Loan II, Bank Loan I, Bank Loan II.
forms::TextBox* frmFull::* const kHeadingBoxes[] = {&frmFull::Text20, &frmFull::Text21, &frmFull::Text23,
                                                    &frmFull::Text22};

struct Schedule {
    report::Report& (*report)();
    int orientation;
    const char* query;
    std::span<const summaries::TypedHeading> headings;
};

const Schedule kWelfare{&DR1, sys::Printer::Portrait,
                        "SELECT Teano,PSNo, Title, Name, Welfare, welfareloan, LoanschI, LoanschII,famount,othloanII, "
                        "gurusetha,Dedu1,WFtot FROM SP ORDER BY TeaNo;",
                        summaries::WelfareHeadings};

const Schedule kAllDetails{&DR6, sys::Printer::Landscape,
                           "SELECT Teano,PSNo, Title, Name, Welfare, welfareloan, LoanschI, LoanschII, dedu1,LoanschIII "
                           ",LoanschIV,famount, gurusetha,WFTot,bltot,dedu2 FROM SP ORDER BY TeaNo;",
                           summaries::AllDetailsHeadings};

const Schedule kIndividual{&DR16, sys::Printer::Portrait,
                           "SELECT Teano,PSNo, Title, Name, bs, CoLe, FA, Total, WNOP,Welfare, Wnoparr, HouseRent, "
                           "Stamp, Agra, EDCS, FestiAd, TenMLoan, PrLoan, dedu1, famount, gurusetha, OthLoanI, "
                           "OthLoanII,TotalDedu,LoanschIII,loanschIV,Incre, othall, spa, priall,welfareloan,dedu,"
                           "dedu1 FROM SP ORDER BY TeaNo;",
                           {}};

// Heights of the headings box: the two welfare rows, or all four.
constexpr double kWelfareHeight = 1335, kAllDetailsHeight = 2535;

void bindAndShow(frmFull& f, report::Report& r) {
    r.setDataSource(db::RecordsetRows(f.FullRecordset));
    r.Show();
}

void writeLabel(report::Report& r, const report::Written& label, const QString& text) {
    r.control(label).setCaption(text);
}

QString payMonth() {
    frmMain* m = forms::form<frmMain>();
    return m->lblYear->Caption() + QLatin1Char(' ') + m->lblMonth->Caption();
}

// A schedule that could not be made is said; nothing else changes.
void scheduleFailed(const QString& title, const vb::Error& e) {
    forms::report({.what = QStringLiteral("The %1 schedule could not be made.").arg(title.toLower()),
                   .why = e.description(), .title = title, .icon = forms::vbCritical});
}

void selectAll(forms::TextBox* box) {
    box->SetFocus();
    box->setSelStart(0);
    box->setSelLength(int(box->Text().size()));
}

// The loan schedule of the item picked in a loan list. Only an item of the list acts; the query is
// built from the item, never from what stands in the list's edit field. Every item writes both bank
// labels, so no schedule shows the bank of an earlier one.
void showLoanSchedule(frmFull& f, const Loan& loan, const QString& chosen) {
    const auto found = std::find_if(std::begin(kLoanItems), std::end(kLoanItems),
                                    [&](const LoanItem& i) { return chosen == QLatin1String(i.item); });
    if (found == std::end(kLoanItems)) return;
    const LoanItem& item = *found;
    const bool all = found == std::begin(kLoanItems);
    report::Report& r = loan.report();
    try {
        const QString query =
            all ? QString::fromLatin1(loan.allQuery)
                : QLatin1String(loan.bankQuery) + QLatin1String(item.item) + QLatin1String("'ORDER BY TeaNo;");
        f.ReopenFullRecordset(query);
        const QString bankName = all ? QString::fromLatin1(loan.allTitle) : QString::fromLatin1(item.bankName);
        const QString branch =
            item.branchBox ? (f.*item.branchBox)->Text() : QString();
        writeLabel(r, summaries::LoanBank, bankName);
        writeLabel(r, summaries::LoanBranch, branch);
        frmLogin* school = forms::form<frmLogin>();
        writeLabel(r, summaries::LoanSchool, school->txtSN->Text());
        writeLabel(r, summaries::LoanAddress, school->txtSA->Text());
        writeLabel(r, summaries::LoanTelephone, QStringLiteral("T.P - ") + school->txtTN->Text());
        r.setDataSource(db::RecordsetRows(f.FullRecordset));
        sys::printer().setOrientation(sys::Printer::Portrait);
        r.Show();
    } catch (const vb::Error& e) {
        scheduleFailed(QStringLiteral("Bank Loan"), e);
    }
}

// Opens the headings box at its height for a mode, "Loan I"'s heading selected for typing over.
void openHeadings(frmFull& f, double height, const QString& mode) {
    f.Frame6->setHeight(height);
    f.Frame6->setVisible(true);
    selectAll(f.Text20);
    f.Option3->setValue(true);
    f.Text24->setText(mode);
    f.Frame8->setVisible(false);
    f.Frame5->setVisible(false);
}

}  // namespace

void frmFull::cmbLoanBank3_Click() { showLoanSchedule(*this, kLoanI, cmbLoanBank3->Text()); }

void frmFull::cmbLoanBank4_Click() { showLoanSchedule(*this, kLoanII, cmbLoanBank4->Text()); }

// ---- The headings box ----

void frmFull::optWF_Click() { openHeadings(*this, kWelfareHeight, QStringLiteral("1")); }

void frmFull::Option1_Click() { openHeadings(*this, kAllDetailsHeight, QStringLiteral("2")); }

// Enter leads down the rows: Loan I, Loan II, then (all details) Bank Loan I, Bank Loan II and "OK";
// for the welfare schedule Enter in Loan II prints at once.
void frmFull::Text20_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) selectAll(Text21);
}

void frmFull::Text21_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    if (vb::Val(Text24->Text()) == 1)
        Command23_Click();
    else
        selectAll(Text23);
}

void frmFull::Text23_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) selectAll(Text22);
}

void frmFull::Text22_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) Command23->SetFocus();
}

// "OK": the welfare schedule (mode 1) or the all-details schedule, with the typed headings. A
// schedule that fails is said, and the box closes with no option chosen either way.
void frmFull::Command23_Click() {
    const bool welfare = vb::Val(Text24->Text()) == 1;
    const Schedule& s = welfare ? kWelfare : kAllDetails;
    sys::printer().setOrientation(s.orientation);
    Option3->setValue(false);
    try {
        ReopenFullRecordset(QString::fromLatin1(s.query));
        report::Report& r = s.report();
        bindAndShow(*this, r);
        if (welfare) {
            frmLogin* school = forms::form<frmLogin>();
            writeLabel(r, summaries::WelfareSchool, school->txtSN->Text());
            writeLabel(r, summaries::WelfareAddress, school->txtSA->Text());
            writeLabel(r, summaries::WelfareMonth, payMonth());
        }
        for (const summaries::TypedHeading& h : s.headings)
            writeLabel(r, h.label, (this->*kHeadingBoxes[h.line])->Text());
        if (welfare) {
            Frame6->setVisible(false);
            Command1->SetFocus();
        }
    } catch (const vb::Error& e) {
        scheduleFailed(welfare ? QStringLiteral("Welfare") : QStringLiteral("Full Details"), e);
    }
    Option3->setValue(true);
    Frame6->setVisible(false);
}

void frmFull::Command22_Click() { Frame6->setVisible(false); }

// ---- The individual schedule ----

void frmFull::optSD_Click() {
    Option3->setValue(false);
    sys::printer().setOrientation(kIndividual.orientation);
    try {
        ReopenFullRecordset(QString::fromLatin1(kIndividual.query));
        bindAndShow(*this, DR16());
        writeLabel(DR16(), summaries::IndividualMonth, payMonth());
    } catch (const vb::Error& e) {
        scheduleFailed(QStringLiteral("Individual"), e);
    }
    Option3->setValue(true);
}
