// The keyboard entry chain and the account pop-ups.
#include "records/frmMain.h"

void frmMain::connectEntryChain() {}
void frmMain::FocusAndSelect(forms::Control*) {}
void frmMain::FocusChainEnd() {}
void frmMain::cmbBank_KeyPress(int&) {}
void frmMain::cmbBank_Click() {}
void frmMain::txtLoanSchoolIII_KeyPress(int&) {}
void frmMain::txtLoanSchoolIV_KeyPress(int&) {}
void frmMain::txtGuruS_KeyPress(int&) {}
void frmMain::cmbLoanBank_KeyPress(int&) {}
void frmMain::cmbLoanBank1_KeyPress(int&) {}
void frmMain::cmbGuruBank_KeyPress(int&) {}
void frmMain::Command2_Click() {}
void frmMain::Command5_Click() {}
void frmMain::Command1_Click() {}
