#include "cheques/frmCheque1.h"

#include "cheques/frmOthCheque.h"

CHEQUE_WINDOW(frmCheque1, {
    .amount = cheques::textOf(&frmOthCheque::txtFAmount),
    .payee = cheques::textOf(&frmOthCheque::txtName),
    .middleLine = cheques::textOf(&frmOthCheque::txtPurpose),
    .middleLineHeight = 615,
    .yearDigitBox = "Text7",
    .payeePoints = 8.25,
    .orientation = [] { return forms::form<frmOthCheque>()->printOrientation(); },
})
