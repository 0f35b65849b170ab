// The launch pad: the buttons that open the other windows, Exit, and the print and settings panel.
#include "records/frmMain.h"

#include "admin/frmEmployees.h"
#include "admin/frmLogin2.h"
#include "admin/frm_Settings.h"
#include "cheques/frmCheque.h"
#include "cheques/frmOthCheque.h"
#include "history/frmBackup.h"
#include "history/frmFile.h"
#include "platform/sys/Printer.h"
#include "records/frmView.h"
#include "summaries/frmFull.h"

void frmMain::cmdBackUp_Click() { forms::form<frmBackup>()->Show(); }
// A grid left open or hidden by a pick shows its rows as they are now, not as they were read.
void frmMain::cmdView_Click() {
    const bool wasLoaded = forms::isLoaded<frmView>();
    forms::form<frmView>()->Show();
    if (wasLoaded) forms::form<frmView>()->Reread();
}
void frmMain::cmdHistory_Click() { forms::form<frmFile>()->Show(); }
// A load that cannot read the database has said why and left the window unloaded.
void frmMain::cmdFuDetail_Click() {
    frmFull* full = forms::form<frmFull>();
    if (full->isLoaded()) full->Show();
}

void frmMain::Command6_Click() { setWindowState(forms::vbMinimized); }

void frmMain::Command9_Click() {
    if (forms::MsgBox(QStringLiteral("Are you sure, you want to Previous screen ? "), forms::vbYesNo,
                      QStringLiteral("Login 2")) == forms::vbYes)
        forms::form<frmLogin2>()->Show();
}

void frmMain::cmdExit_Click() { AskToEnd(); }

// The panel is open exactly when Command12 is shown.
void frmMain::Command11_Click() {
    Command11->setVisible(false);
    Command12->setVisible(true);
    Frame13->setVisible(true);
}

void frmMain::Command12_Click() {
    Command11->setVisible(true);
    Command12->setVisible(false);
    Frame13->setVisible(false);
}

void frmMain::cmdCheque_Click() {
    sys::printer().setOrientation(sys::Printer::Landscape);
    forms::form<frmCheque>()->Show();
    Command12_Click();
}

void frmMain::cmdOCheque_Click() {
    sys::printer().setOrientation(sys::Printer::Landscape);
    forms::form<frmOthCheque>()->Show();
    Command12_Click();
}

void frmMain::Command10_Click() {
    forms::form<frmEmployees>()->Show();
    Command12_Click();
}

void frmMain::cmdPWset_Click() {
    forms::form<frm_Settings>()->Show();
    forms::TextBox* box = forms::form<frm_Settings>()->txt_pass1;
    box->SetFocus();
    box->setSelStart(0);
    box->setSelLength(box->Text().length());
    Command12_Click();
}

// The hover pictures: landscape over the cheque buttons, portrait over "Salary Particulars", none over
// the panel's background.
namespace {
void hover(frmMain& w, bool landscape, bool portrait) {
    w.Image3->setVisible(landscape);
    w.Image5->setVisible(portrait);
}
}  // namespace

void frmMain::cmdCheque_MouseMove(int, int, double, double) { hover(*this, true, false); }
void frmMain::cmdOCheque_MouseMove(int, int, double, double) { hover(*this, true, false); }
void frmMain::cmdPrint_MouseMove(int, int, double, double) { hover(*this, false, true); }
void frmMain::Frame13_MouseMove(int, int, double, double) { hover(*this, false, false); }
