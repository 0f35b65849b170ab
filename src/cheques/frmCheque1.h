#pragma once
// The other cheque: payee, amount and purpose as typed in the "Other Cheque" window; the purpose stands
// where the other cheques show the pay month.

#include "families/Cheque.h"

class frmCheque1 : public cheques::Cheque {
    FORM(frmCheque1)
protected:
    const cheques::ChequeRow& row() const override;
};
