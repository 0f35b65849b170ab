// What the main window adds to the record screen's "Printing Paper" panel: "Edit", the portrait
// printer and the pop-out command panel closed once the panel is open.
#include "records/frmMain.h"

#include "platform/sys/Printer.h"

void frmMain::printPanelOpened() {
    sys::printer().setOrientation(sys::Printer::Portrait);
    Command12_Click();
}

void frmMain::Command8_Click() {
    LockSchoolDetails(false);
    Text1->SetFocus();
    Text1->setSelStart(0);
    Text1->setSelLength(int(Text1->Text().length()));
}
