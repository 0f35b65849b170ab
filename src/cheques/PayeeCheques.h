#pragma once
// The cheques of the month's payee totals, opened from "Full Details": each bank's total to the manager
// of its branch, each fund's total to the payee confirmed in the payee box.

#include "families/Cheque.h"

// Banks
CHEQUE_CLASS(frmCBCheque)
CHEQUE_CLASS(frmRBCheque)
CHEQUE_CLASS(frmBOCCheque)
CHEQUE_CLASS(frmPBCheque)
CHEQUE_CLASS(frmSBCheque)
CHEQUE_CLASS(frmNSBCheque)
CHEQUE_CLASS(frmRDBCheque)
CHEQUE_CLASS(frmSamCheque)
CHEQUE_CLASS(frmHNBCheque)
CHEQUE_CLASS(frmDFCC)
CHEQUE_CLASS(frmNT)
CHEQUE_CLASS(frmGSCheque)  // Gurusetha, paid to People's Bank

// Funds
CHEQUE_CLASS(frmWFCheque)   // the welfare society
CHEQUE_CLASS(frmSchBank)    // school bank loan I
CHEQUE_CLASS(frmSchBank1)   // school bank loan II
CHEQUE_CLASS(frmReturn)     // the returned salaries
