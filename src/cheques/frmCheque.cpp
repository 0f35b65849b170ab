#include "cheques/frmCheque.h"

#include "records/frmMain.h"

CHEQUE_WINDOW(frmCheque, {
    .amount = cheques::textOf(&frmMain::txtFAmount),
    .payee = cheques::textOf(&frmMain::txtName),
    .middleLineHeight = 735,
})
