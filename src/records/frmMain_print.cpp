// The "Printing Paper" panel: salary particulars.
#include "records/frmMain.h"

void frmMain::cmdPrint_Click() {}
void frmMain::Option1_Click() {}
void frmMain::Option2_Click() {}
void frmMain::Command8_Click() {}
void frmMain::Command7_Click() {}
void frmMain::Command4_Click() {}
void frmMain::Text1_KeyPress(int&) {}
void frmMain::Text2_KeyPress(int&) {}
void frmMain::Text3_KeyPress(int&) {}
void frmMain::Text4_KeyPress(int&) {}
void frmMain::Text5_KeyPress(int&) {}
