// The keyboard entry chain and the account pop-ups. Enter moves to the next field of the record in screen
// order and selects its text; releasing Up moves one text box back. The three bank-loan amounts branch
// into their pop-ups; after Gurusetha the chain ends on "Save" (adding or editing) or "Next" (browsing).
#include "records/frmMain.h"

namespace {

// The record's fields in screen order: Enter in one goes to the next, Up in a text box to the one before.
const char* const chain[] = {
    "txtTeaNo",   "txtPSNo",      "cmbTitle",   "txtName",        "txtAccNum",       "cmbBank",
    "txtBS",      "txtIncre",     "txtCoLE",    "txtFA",          "txtOthAll",       "txtSpA",
    "txtPriAll",  "txtWNOP",      "txtWNOPArr", "txtComLoan",     "txtHouseRent",    "txtStamp",
    "txtAgra",    "txtEDCS",      "txtFestiAd", "txtTenMLoan",    "txtPrLoan",       "txtOthLoanI",
    "txtOthLoanII", "txtWelfareLoan", "txtWelfare", "txtLoanSchoolI", "txtLoanSchoolII", "txtLoanSchoolIII",
    "txtLoanSchoolIV", "txtGuruS",
};

// The account pop-ups: the amount box that opens it, its frame, account box and bank combo, the field that
// follows it (null: the end of the chain), and the bank entry a non-zero amount selects (-1: keep).
struct PopUp {
    const char *amount, *frame, *account, *combo, *next;
    int nonZeroBank;
};
const PopUp popUps[] = {
    {"txtLoanSchoolIII", "Frame3", "txtLoanAcc", "cmbLoanBank", "txtLoanSchoolIV", -1},
    {"txtLoanSchoolIV", "Frame8", "txtLoanAcc1", "cmbLoanBank1", "txtGuruS", -1},
    {"txtGuruS", "Frame2", "txtGuruAcc", "cmbGuruBank", nullptr, 1},
};
enum { LoanI, LoanII, Guru };

void moveOn(frmMain& w, const PopUp& p) {
    if (p.next) w.FocusAndSelect(w.control(QString::fromLatin1(p.next)));
    else w.FocusChainEnd();
}

// Enter in an amount box: "0" and "0.00" are zero, exactly as typed; anything else opens the pop-up.
void amountEnter(frmMain& w, const PopUp& p) {
    const QString text = w.control<forms::TextBox>(QString::fromLatin1(p.amount))->Text();
    auto* combo = w.control<forms::ComboBox>(QString::fromLatin1(p.combo));
    if (text == QLatin1String("0") || text == QLatin1String("0.00")) {
        combo->setListIndex(0);
        moveOn(w, p);
        return;
    }
    w.control(QString::fromLatin1(p.frame))->setVisible(true);
    if (p.nonZeroBank >= 0) combo->setListIndex(p.nonZeroBank);
    w.FocusAndSelect(w.control(QString::fromLatin1(p.account)));
}

// Enter in the pop-up's bank combo, or its "OK": move on first, then close the pop-up.
void closePopUp(frmMain& w, const PopUp& p) {
    moveOn(w, p);
    w.control(QString::fromLatin1(p.frame))->setVisible(false);
}

}  // namespace

void frmMain::connectEntryChain() {
    const int n = int(std::size(chain));
    for (int i = 0; i < n; ++i) {
        forms::Control* from = control(QString::fromLatin1(chain[i]));
        // A field with a KeyPress handler of its own (its Enter does more than move on) keeps it.
        if (i + 1 < n && !from->hasHandler(QStringLiteral("KeyPress"))) {
            forms::Control* to = control(QString::fromLatin1(chain[i + 1]));
            const bool select = i > 0;  // from the teacher number the focus moves without selecting
            from->on(QStringLiteral("KeyPress"), std::function<void(int&)>([this, to, select](int& key) {
                         if (key != forms::vbKeyReturn) return;
                         if (select) FocusAndSelect(to);
                         else to->SetFocus();
                     }));
        }
        if (i > 0 && qobject_cast<forms::TextBox*>(from)) {
            forms::Control* back = control(QString::fromLatin1(chain[i - 1]));
            from->on(QStringLiteral("KeyUp"), std::function<void(int&, int)>([this, back](int& code, int) {
                         if (code == forms::vbKeyUp) FocusAndSelect(back);
                     }));
        }
    }
    for (const PopUp& p : popUps) {
        forms::Control* combo = control(QString::fromLatin1(p.combo));
        control(QString::fromLatin1(p.account))
            ->on(QStringLiteral("KeyPress"), std::function<void(int&)>([this, combo](int& key) {
                     if (key == forms::vbKeyReturn) FocusAndSelect(combo);
                 }));
    }
}

// "Save" while adding or editing; otherwise "Next" (also when a grid pick has switched "Update" off in
// browse mode, where "Save" is hidden).
void frmMain::FocusChainEnd() {
    if (!cmdUpdate->Enabled() && EditingRecord()) cmdSave->SetFocus();
    else cmdNext->SetFocus();
}

// Choosing "Cheque" as the salary bank: the account number becomes "00".
void frmMain::cmbBank_Click() {
    if (cmbBank->Text() == QLatin1String("Cheque")) txtAccNum->setText(QStringLiteral("00"));
}

void frmMain::cmbBank_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) FocusAndSelect(txtBS);
    cmbBank_Click();  // the text as it stood when the key arrived
}

void frmMain::txtLoanSchoolIII_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) amountEnter(*this, popUps[LoanI]);
}
void frmMain::txtLoanSchoolIV_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) amountEnter(*this, popUps[LoanII]);
}
void frmMain::txtGuruS_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) amountEnter(*this, popUps[Guru]);
}
void frmMain::cmbLoanBank_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) closePopUp(*this, popUps[LoanI]);
}
void frmMain::cmbLoanBank1_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) closePopUp(*this, popUps[LoanII]);
}
void frmMain::cmbGuruBank_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) closePopUp(*this, popUps[Guru]);
}
void frmMain::Command2_Click() { closePopUp(*this, popUps[LoanI]); }
void frmMain::Command5_Click() { closePopUp(*this, popUps[LoanII]); }
void frmMain::Command1_Click() { closePopUp(*this, popUps[Guru]); }
