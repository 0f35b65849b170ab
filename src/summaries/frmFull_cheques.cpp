// "Full Details": "Cheque Print" opens the cheque of the line chosen in the "Bank Report" panel. A fund's
// line first fills the payee box (Frame3), whose "OK" opens the fund's cheque with the confirmed payee.
#include "summaries/frmFull.h"

#include "admin/frmLogin.h"
#include "cheques/PayeeCheques.h"
#include "platform/sys/Printer.h"

namespace {

template <class F> void show() { forms::form<F>()->Show(); }

struct BankLine {
    forms::OptionButton* frmFull::*option;
    void (*cheque)();
};
const BankLine kBankLines[] = {
    {&frmFull::Option2, &show<frmCBCheque>},   {&frmFull::Option4, &show<frmRBCheque>},
    {&frmFull::Option5, &show<frmBOCCheque>},  {&frmFull::Option6, &show<frmPBCheque>},
    {&frmFull::Option7, &show<frmSBCheque>},   {&frmFull::Option8, &show<frmNSBCheque>},
    {&frmFull::Option9, &show<frmRDBCheque>},  {&frmFull::Option10, &show<frmSamCheque>},
    {&frmFull::Option11, &show<frmHNBCheque>}, {&frmFull::Option12, &show<frmDFCC>},
    {&frmFull::Option13, &show<frmNT>},        {&frmFull::Option14, &show<frmGSCheque>},
};

// A fund's line: the payee box's mode, the payee's name and second line it offers, the cheque "OK" opens.
struct FundLine {
    forms::OptionButton* frmFull::*option;
    const char* mode;
    cheques::Source name, second;
    void (*cheque)();
};
const std::vector<FundLine>& fundLines() {
    using cheques::text;
    using cheques::textOf;
    static const std::vector<FundLine> lines{
        {&frmFull::Option15, "1", textOf(&frmFull::Label96), textOf(&frmLogin::txtSA), &show<frmWFCheque>},
        {&frmFull::Option16, "2", textOf(&frmFull::Label97), textOf(&frmLogin::txtSA), &show<frmSchBank>},
        {&frmFull::Option17, "3", textOf(&frmFull::Label69), textOf(&frmLogin::txtSA), &show<frmSchBank1>},
        {&frmFull::Option18, "4", text(QStringLiteral("The Director, Zonal Education Office")),
         textOf(&frmLogin::txtZO), &show<frmReturn>},
    };
    return lines;
}

}  // namespace

void frmFull::Command12_Click() {
    sys::printer().setOrientation(sys::Printer::Landscape);
    if (Option19->Value()) {
        forms::MsgBox(QStringLiteral("Please Select Bank"), forms::vbOKOnly, QStringLiteral("Bank"));
        return;
    }
    for (const BankLine& l : kBankLines) {
        if ((this->*l.option)->Value()) {
            l.cheque();
            return;
        }
    }
    for (const FundLine& l : fundLines()) {
        if (!(this->*l.option)->Value()) continue;
        Frame3->setVisible(true);
        Text5->setText(QString::fromLatin1(l.mode));
        Text4->setText(l.name());
        Text3->setText(l.second());
        Text4->SetFocus();
        Text4->setSelStart(0);
        Text4->setSelLength(int(Text4->Text().size()));
        return;
    }
}

void frmFull::Text4_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    Text3->SetFocus();
    Text3->setSelStart(0);
    Text3->setSelLength(int(Text3->Text().size()));
}

void frmFull::Text3_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) Command7->SetFocus();
}

// "OK": modes "1" to "3" open their fund's cheque; any other text the return cheque.
void frmFull::Command7_Click() {
    sys::printer().setOrientation(sys::Printer::Landscape);
    void (*cheque)() = fundLines().back().cheque;  // the return cheque
    for (const FundLine& l : fundLines()) {
        if (Text5->Text() == QLatin1String(l.mode)) cheque = l.cheque;
    }
    cheque();
    Frame3->setVisible(false);
}

void frmFull::Command21_Click() { Frame3->setVisible(false); }
