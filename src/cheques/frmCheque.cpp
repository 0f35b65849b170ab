#include "cheques/frmCheque.h"

#include "records/frmMain.h"

const forms::Design& frmCheque::design() const {
    static const forms::Design d = cheques::chequeDesign(row());
    return d;
}

const cheques::ChequeRow& frmCheque::row() const {
    static const cheques::ChequeRow r{
        .amount = cheques::textOf(&frmMain::txtFAmount),
        .payee = cheques::textOf(&frmMain::txtName),
        .middleLineHeight = 735,
    };
    return r;
}
