#include "cheques/frmCheque1.h"

#include "cheques/frmOthCheque.h"

const forms::Design& frmCheque1::design() const {
    static const forms::Design d = cheques::chequeDesign(row());
    return d;
}

const cheques::ChequeRow& frmCheque1::row() const {
    static const cheques::ChequeRow r{
        .amount = cheques::textOf(&frmOthCheque::txtFAmount),
        .payee = cheques::textOf(&frmOthCheque::txtName),
        .middleLine = cheques::textOf(&frmOthCheque::txtPurpose),
        .middleLineHeight = 615,
        .yearDigitBox = "Text7",
        .payeePoints = 8.25,
        .orientation = [] { return forms::form<frmOthCheque>()->printOrientation(); },
    };
    return r;
}
