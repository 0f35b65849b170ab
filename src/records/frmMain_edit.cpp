// Editing a salary record: Add, Save, Cancel, Clear, Delete, Update.
#include "records/frmMain.h"

void frmMain::cmdAdd_Click() {}
void frmMain::cmdSave_Click() {}
void frmMain::cmdCancel_Click() {}
void frmMain::cmdClear_Click() {}
void frmMain::cmdDelete_Click() {}
void frmMain::cmdUpdate_Click() {}
