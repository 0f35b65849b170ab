// The launch pad: the buttons that open the other windows, Exit, and the print and settings panel.
#include "records/frmMain.h"

void frmMain::cmdBackUp_Click() {}
void frmMain::cmdView_Click() {}
void frmMain::cmdHistory_Click() {}
void frmMain::cmdFuDetail_Click() {}
void frmMain::Command6_Click() {}
void frmMain::Command9_Click() {}
void frmMain::cmdExit_Click() {}
void frmMain::Command11_Click() {}
void frmMain::Command12_Click() {}
void frmMain::cmdCheque_Click() {}
void frmMain::cmdOCheque_Click() {}
void frmMain::Command10_Click() {}
void frmMain::cmdPWset_Click() {}
void frmMain::cmdCheque_MouseMove(int, int, double, double) {}
void frmMain::cmdOCheque_MouseMove(int, int, double, double) {}
void frmMain::cmdPrint_MouseMove(int, int, double, double) {}
void frmMain::Frame13_MouseMove(int, int, double, double) {}
