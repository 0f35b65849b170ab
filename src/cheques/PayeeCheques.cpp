#include "cheques/PayeeCheques.h"

#include "cheques/PayMonth.h"
#include "summaries/frmFull.h"

namespace {

using cheques::joined;
using cheques::payMonth;
using cheques::text;
using cheques::textOf;

// "The Manager, ", the bank's caption on the "Bank Report" panel, ", " and its branch city.
cheques::Source manager(forms::Label* frmFull::*bank, forms::TextBox* frmFull::*branch) {
    return joined({text(QStringLiteral("The Manager, ")), textOf(bank), text(QStringLiteral(", ")), textOf(branch)});
}

// The payee box's two lines.
cheques::Source payeeBox() {
    return joined({textOf(&frmFull::Text4), text(QStringLiteral(", ")), textOf(&frmFull::Text3)});
}

}  // namespace

// ---- Banks ----
CHEQUE_WINDOW(frmCBCheque, {.amount = textOf(&frmFull::Text6), .payee = manager(&frmFull::Label93, &frmFull::txtCB),
                            .middleLine = payMonth()})
CHEQUE_WINDOW(frmRBCheque, {.amount = textOf(&frmFull::Text7), .payee = manager(&frmFull::Label91, &frmFull::txtRB),
                            .middleLine = payMonth(), .middleLineHeight = 735})
CHEQUE_WINDOW(frmBOCCheque, {.amount = textOf(&frmFull::Text8), .payee = manager(&frmFull::Label94, &frmFull::txtBOC),
                             .middleLine = payMonth(), .middleLineHeight = 255})
CHEQUE_WINDOW(frmPBCheque, {.amount = textOf(&frmFull::Text9), .payee = manager(&frmFull::Label90, &frmFull::txtPB),
                            .middleLine = payMonth(), .middleLineHeight = 735})
CHEQUE_WINDOW(frmSBCheque, {.amount = textOf(&frmFull::Text10), .payee = manager(&frmFull::Label89, &frmFull::txtSB),
                            .middleLine = payMonth(), .middleLineHeight = 615})
CHEQUE_WINDOW(frmNSBCheque, {.amount = textOf(&frmFull::Text11), .payee = manager(&frmFull::Label88, &frmFull::txtNSB),
                             .middleLine = payMonth(), .middleLineHeight = 735})
CHEQUE_WINDOW(frmRDBCheque, {.amount = textOf(&frmFull::Text12), .payee = manager(&frmFull::Label87, &frmFull::txtRDB),
                             .middleLine = payMonth(), .middleLineHeight = 735})
CHEQUE_WINDOW(frmSamCheque, {.amount = textOf(&frmFull::Text13), .payee = manager(&frmFull::Label86, &frmFull::txtSam),
                             .middleLine = payMonth(), .middleLineHeight = 735})
CHEQUE_WINDOW(frmHNBCheque, {.amount = textOf(&frmFull::Text15), .payee = manager(&frmFull::Label95, &frmFull::txtHNB),
                             .middleLine = payMonth(), .middleLineHeight = 735})
CHEQUE_WINDOW(frmDFCC, {.amount = textOf(&frmFull::Text26), .payee = manager(&frmFull::Label103, &frmFull::txtDFCC),
                        .middleLine = payMonth(), .middleLineHeight = 735})
CHEQUE_WINDOW(frmNT, {.amount = textOf(&frmFull::Text25), .payee = manager(&frmFull::Label104, &frmFull::txtNT),
                      .middleLine = payMonth(), .middleLineHeight = 615})
CHEQUE_WINDOW(frmGSCheque, {.amount = textOf(&frmFull::Text14), .payee = manager(&frmFull::Label90, &frmFull::txtGS),
                            .counterfoilSuffix = QStringLiteral(" (Gurusetha) "), .middleLine = payMonth(),
                            .middleLineHeight = 615})

// ---- Funds ----
CHEQUE_WINDOW(frmWFCheque, {.amount = textOf(&frmFull::Text16), .payee = payeeBox(), .middleLine = payMonth(),
                            .middleLineHeight = 615})
CHEQUE_WINDOW(frmSchBank, {.amount = textOf(&frmFull::Text17), .payee = payeeBox(), .middleLine = payMonth(),
                           .middleLineHeight = 735})
CHEQUE_WINDOW(frmSchBank1, {.amount = textOf(&frmFull::Text2), .payee = payeeBox(), .middleLine = payMonth(),
                            .middleLineHeight = 735})
CHEQUE_WINDOW(frmReturn, {.amount = textOf(&frmFull::Text27), .payee = payeeBox(), .middleLine = payMonth(),
                          .middleLineHeight = 615})
