#include "cheques/frmCheque.h"

#include "cheques/PayMonth.h"
#include "records/frmMain.h"

CHEQUE_WINDOW(frmCheque, {
    .amount = cheques::textOf<frmMain>(&frmMain::txtFAmount),
    .payee = cheques::textOf<frmMain>(&frmMain::txtName),
    .middleLine = cheques::payMonth(),
    .middleLineHeight = 735,
})
