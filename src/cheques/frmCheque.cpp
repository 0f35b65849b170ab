#include "cheques/frmCheque.h"

#include "records/frmMain.h"

CHEQUE_WINDOW(frmCheque, {
    .amount = cheques::textOf<frmMain>(&frmMain::txtFAmount),
    .payee = cheques::textOf<frmMain>(&frmMain::txtName),
    .middleLineHeight = 735,
})
