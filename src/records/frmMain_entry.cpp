// The keyboard entry chain and the account pop-ups. Enter moves to the next field of the record in screen
// order and selects its text; releasing Up moves one text box back. The three bank-loan amounts branch
// into their pop-ups; after Gurusetha the chain ends on "Save" (adding or editing) or "Next" (browsing).
#include "records/frmMain.h"

#include <vector>

namespace {

// The record's fields in screen order: Enter in one goes to the next, Up in a text box to the one before.
std::vector<forms::Control*> chain(const frmMain& w) {
    return {w.txtTeaNo,        w.txtPSNo,         w.cmbTitle,       w.txtName,         w.txtAccNum,
            w.cmbBank,         w.txtBS,           w.txtIncre,       w.txtCoLE,         w.txtFA,
            w.txtOthAll,       w.txtSpA,          w.txtPriAll,      w.txtWNOP,         w.txtWNOPArr,
            w.txtComLoan,      w.txtHouseRent,    w.txtStamp,       w.txtAgra,         w.txtEDCS,
            w.txtFestiAd,      w.txtTenMLoan,     w.txtPrLoan,      w.txtOthLoanI,     w.txtOthLoanII,
            w.txtWelfareLoan,  w.txtWelfare,      w.txtLoanSchoolI, w.txtLoanSchoolII, w.txtLoanSchoolIII,
            w.txtLoanSchoolIV, w.txtGuruS};
}

// The account pop-ups: the amount box that opens it, its frame, account box and bank combo, the field that
// follows it (null: the end of the chain), and the bank entry a non-zero amount selects (-1: keep).
struct PopUp {
    forms::TextBox* frmMain::*amount;
    forms::Frame* frmMain::*frame;
    forms::TextBox* frmMain::*account;
    forms::ComboBox* frmMain::*combo;
    forms::TextBox* frmMain::*next;
    int nonZeroBank;
};
const PopUp popUps[] = {
    {&frmMain::txtLoanSchoolIII, &frmMain::Frame3, &frmMain::txtLoanAcc, &frmMain::cmbLoanBank,
     &frmMain::txtLoanSchoolIV, -1},
    {&frmMain::txtLoanSchoolIV, &frmMain::Frame8, &frmMain::txtLoanAcc1, &frmMain::cmbLoanBank1, &frmMain::txtGuruS,
     -1},
    {&frmMain::txtGuruS, &frmMain::Frame2, &frmMain::txtGuruAcc, &frmMain::cmbGuruBank, nullptr, 1},
};
enum { LoanI, LoanII, Guru };

void moveOn(frmMain& w, const PopUp& p) {
    if (p.next) w.FocusAndSelect(w.*p.next);
    else w.FocusChainEnd();
}

// Enter in an amount box: "0" and "0.00" are zero, exactly as typed; anything else opens the pop-up.
void amountEnter(frmMain& w, const PopUp& p) {
    const QString text = (w.*p.amount)->Text();
    forms::ComboBox* combo = w.*p.combo;
    if (text == QLatin1String("0") || text == QLatin1String("0.00")) {
        combo->setListIndex(0);
        moveOn(w, p);
        return;
    }
    (w.*p.frame)->setVisible(true);
    if (p.nonZeroBank >= 0) combo->setListIndex(p.nonZeroBank);
    w.FocusAndSelect(w.*p.account);
}

// Enter in the pop-up's bank combo, or its "OK": move on first, then close the pop-up.
void closePopUp(frmMain& w, const PopUp& p) {
    moveOn(w, p);
    (w.*p.frame)->setVisible(false);
}

}  // namespace

void frmMain::connectEntryChain() {
    const std::vector<forms::Control*> fields = chain(*this);
    const int n = int(fields.size());
    for (int i = 0; i < n; ++i) {
        forms::Control* from = fields[i];
        // A field with a KeyPress handler of its own (its Enter does more than move on) keeps it.
        if (i + 1 < n && !from->hasHandler(QStringLiteral("KeyPress"))) {
            forms::Control* to = fields[i + 1];
            const bool select = i > 0;  // from the teacher number the focus moves without selecting
            from->on(QStringLiteral("KeyPress"), std::function<void(int&)>([this, to, select](int& key) {
                         if (key != forms::vbKeyReturn) return;
                         if (select) FocusAndSelect(to);
                         else to->SetFocus();
                     }));
        }
        if (i > 0 && qobject_cast<forms::TextBox*>(from)) {
            forms::Control* back = fields[i - 1];
            from->on(QStringLiteral("KeyUp"), std::function<void(int&, int)>([this, back](int& code, int) {
                         if (code == forms::vbKeyUp) FocusAndSelect(back);
                     }));
        }
    }
    for (const PopUp& p : popUps) {
        forms::Control* combo = this->*p.combo;
        (this->*p.account)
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
