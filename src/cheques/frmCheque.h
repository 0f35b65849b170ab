#pragma once
// The salary cheque: the net pay of the teacher on the main window, to that teacher, for the pay month.

#include "families/Cheque.h"

class frmCheque : public cheques::Cheque {
    FORM(frmCheque)
protected:
    const cheques::ChequeRow& row() const override;
};
