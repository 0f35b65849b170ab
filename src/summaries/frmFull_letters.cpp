// "Full Details": the report options of the deposit letters, the return letter and the payee lists,
// and the page hints of the report menu.
#include "summaries/frmFull.h"

#include "admin/frmLogin.h"
#include "families/PagePicture.h"
#include "platform/db/RecordsetRows.h"
#include "platform/sys/Printer.h"
#include "summaries/Layouts.h"
#include "summaries/Letters.h"

namespace {

// Who the letter goes to: a bank's branch (its city box), the zonal office (the school's zone), or
// nobody (a list).
enum class Addressee { Branch, Zone, Nobody };

using Box = forms::TextBox* frmFull::*;
struct LetterChoice {
    forms::OptionButton* frmFull::*option;
    report::Report& (*layout)();
    const char* query;
    Addressee addressee;
    Box cityBox;              // Branch: the box with the branch city
    const char* placeholder;  // the delivered city that refuses the letter; null: none refuses
    Box totalBox;             // the payee total written into the letter; null: none
};

const LetterChoice Choices[] = {
    {&frmFull::optCB, DR2,
     "SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'Commercial'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtCB, "City1", &frmFull::Text6},
    {&frmFull::optRB, DR3,
     "SELECT Teano,PSNo,Title, Name, AccNum, Bank, FAmount FROM SP WHERE Bank Like 'Rural'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtRB, "City2", &frmFull::Text7},
    {&frmFull::optBOC, DR8,
     "SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'BOC'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtBOC, "City3", &frmFull::Text8},
    {&frmFull::optPB, DR7,
     "SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'Peoples'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtPB, "City4", &frmFull::Text9},
    {&frmFull::optSB, DR9,
     "SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'Seylan'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtSB, nullptr, &frmFull::Text10},
    {&frmFull::optNSB, DR11,
     "SELECT TeaNo,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'nsb'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtNSB, nullptr, &frmFull::Text11},
    {&frmFull::optRDB, DR12,
     "SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'Regional D.B'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtRDB, nullptr, &frmFull::Text12},
    {&frmFull::optSampath, DR13,
     "SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'Sampath'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtSam, nullptr, &frmFull::Text13},
    {&frmFull::optHNB, DR18,
     "SELECT TeaNo,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'hnb'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtHNB, nullptr, &frmFull::Text15},
    {&frmFull::optDFCC, DR21,
     "SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'DFCC'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtDFCC, nullptr, &frmFull::Text26},
    {&frmFull::optNT, DR22,
     "SELECT Teano,PSNo,Title, Name, AccNum, Bank, Famount FROM SP WHERE Bank Like 'Nation Trust'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtNT, nullptr, &frmFull::Text25},
    {&frmFull::optGS, DR5,
     "SELECT Teano,PSNo,Title, Name, Guruacc, Gurusetha FROM SP WHERE Gurubank Like 'Peoples'ORDER BY TeaNo;",
     Addressee::Branch, &frmFull::txtGS, nullptr, &frmFull::Text14},
    {&frmFull::optRet, DR23, "SELECT Teano,PSNo,Title, Name, Famount FROM SP WHERE Bank Like 'Return'ORDER BY TeaNo;",
     Addressee::Zone, nullptr, nullptr, nullptr},
    {&frmFull::optCheq, DR4, "SELECT Teano,PSNo,Title, Name, FAmount FROM SP WHERE Bank Like 'Cheque'ORDER BY TeaNo;",
     Addressee::Nobody, nullptr, nullptr, nullptr},
    {&frmFull::optNon, DR14, "SELECT Teano,PSNo,Title, Name, Famount FROM SP WHERE Bank Like 'None'ORDER BY TeaNo;",
     Addressee::Nobody, nullptr, nullptr, nullptr},
};

const LetterChoice& choiceOf(const frmFull& f, const forms::OptionButton* option) {
    for (const LetterChoice& c : Choices)
        if (f.*c.option == option) return c;
    throw std::logic_error("no letter for option " + option->Name().toStdString());
}

void write(report::Report& r, const char* label, const QString& text) {
    if (label) r.control(summaries::letterLabel(label)).setCaption(text);
}

// The options of the report menu that lead to a landscape report; every other leads to a portrait one.
forms::OptionButton* frmFull::* const LandscapeOptions[] = {&frmFull::Option1};

}  // namespace

// One choice of the report menu: the rows of the month, bound to the layout and shown, then the
// school, the addressee and the total written into the letter. Nothing stays chosen afterwards, so the
// same choice can be made again.
void frmFull::ChooseLetter(forms::OptionButton* option) {
    const LetterChoice& c = choiceOf(*this, option);
    forms::TextBox* cityBox = c.cityBox ? this->*c.cityBox : nullptr;
    if (c.placeholder && cityBox->Text() == QLatin1String(c.placeholder)) {
        forms::MsgBox(QStringLiteral("Please Change Branch Cities"), forms::vbOKOnly, QStringLiteral("Branch City"));
        Frame5->setVisible(true);
        Frame5->raise();
        Option3->setValue(true);
        return;
    }
    Option3->setValue(false);
    // Every letter and list is a portrait page; the report keeps the orientation of its show.
    sys::printer().setOrientation(sys::Printer::Portrait);
    report::Report& report = c.layout();
    const summaries::LetterLabels& labels = summaries::letterLabels(report.name());
    if (option->Value()) {
        try {
            ReopenFullRecordset(QLatin1String(c.query));
            report.setDataSource(db::RecordsetRows(FullRecordset));
            report.Show();
        } catch (const vb::Error& e) {
            forms::report({.what = QStringLiteral("\"%1\" could not be shown: the teachers could not be read.")
                                       .arg(option->Caption().trimmed()),
                           .why = e.description(), .title = QStringLiteral("Report"), .icon = forms::vbCritical});
            Option3->setValue(true);
            return;
        }
        if (c.addressee == Addressee::Branch) write(report, labels.place, cityBox->Text());
    }
    frmLogin* school = forms::form<frmLogin>();
    write(report, labels.name, school->txtSN->Text());
    write(report, labels.address, school->txtSA->Text());
    if (c.totalBox) write(report, labels.total, (this->*c.totalBox)->Text());
    write(report, labels.telephone, QStringLiteral("T.P - ") + school->txtTN->Text());
    if (c.addressee == Addressee::Zone) write(report, labels.place, school->txtZO->Text());
    Option3->setValue(true);
}

void frmFull::optCB_Click() { ChooseLetter(optCB); }
void frmFull::optRB_Click() { ChooseLetter(optRB); }
void frmFull::optBOC_Click() { ChooseLetter(optBOC); }
void frmFull::optPB_Click() { ChooseLetter(optPB); }
void frmFull::optSB_Click() { ChooseLetter(optSB); }
void frmFull::optNSB_Click() { ChooseLetter(optNSB); }
void frmFull::optRDB_Click() { ChooseLetter(optRDB); }
void frmFull::optSampath_Click() { ChooseLetter(optSampath); }
void frmFull::optHNB_Click() { ChooseLetter(optHNB); }
void frmFull::optDFCC_Click() { ChooseLetter(optDFCC); }
void frmFull::optNT_Click() { ChooseLetter(optNT); }
void frmFull::optGS_Click() { ChooseLetter(optGS); }
void frmFull::optRet_Click() { ChooseLetter(optRet); }
void frmFull::optCheq_Click() { ChooseLetter(optCheq); }
void frmFull::optNon_Click() { ChooseLetter(optNon); }

// ---- Page hints ----

// The mouse over an option of the report menu, or over a loan list's caption, shows the orientation of
// the report it leads to; over the menu's free area it shows none. Buttons, lists and pictures change
// nothing.
void frmFull::ConnectPageHints() {
    Image4->setPicture(records::pagePicture(sys::Printer::Landscape));
    Image5->setPicture(records::pagePicture(sys::Printer::Portrait));
    Frame2->on(QStringLiteral("MouseMove"), [this](int, int, double, double) { ShowPageHint(0); });
    for (forms::Control* c : controls()) {
        const bool option = qobject_cast<forms::OptionButton*>(c) && c != Option3;
        if (!Frame2->isAncestorOf(c) || !(option || c == Label107 || c == Label108)) continue;
        const bool landscape = std::any_of(std::begin(LandscapeOptions), std::end(LandscapeOptions),
                                           [this, c](auto option) { return this->*option == c; });
        const int orientation = landscape ? sys::Printer::Landscape : sys::Printer::Portrait;
        c->on(QStringLiteral("MouseMove"), [this, orientation](int, int, double, double) { ShowPageHint(orientation); });
    }
}

void frmFull::ShowPageHint(int orientation) {
    Image4->setVisible(orientation == sys::Printer::Landscape);
    Image5->setVisible(orientation == sys::Printer::Portrait);
}
