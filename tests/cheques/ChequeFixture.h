#pragma once
// The main window over a temporary database, a fixed day (5 March 2010) and pay month (2009 December),
// and helpers to open the two cheques as the user does.

#include "cheques/frmCheque.h"
#include "cheques/frmCheque1.h"
#include "cheques/frmOthCheque.h"
#include "records/MainFixture.h"

class ChequeTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        setNow(QDateTime(QDate(2010, 3, 5), QTime(9, 0)));
    }
    // The main window loaded and shown with the pay month set.
    frmMain* mainWindow() { return openInPayMonth("2009", "December"); }
    // A button of the main window's print panel, pressed as the user does (the panel opened first).
    void panelButton(forms::CommandButton* frmMain::*button) {
        frmMain* w = forms::form<frmMain>();
        click(w->Command11);
        click(w->*button);
    }
    // "Other Cheque", an amount typed over "0.00", "To print": the other cheque.
    frmCheque1* otherCheque(const QString& amount) {
        panelButton(&frmMain::cmdOCheque);
        forms::form<frmOthCheque>()->txtFAmount->setText(amount);
        click(forms::form<frmOthCheque>()->cmdPC);
        return forms::form<frmCheque1>();
    }
    void expectBadNumber() {
        expectMsgBox("The value must be a numeric currency (Rs.) value", forms::vbCritical, "Bad Number");
    }
};
