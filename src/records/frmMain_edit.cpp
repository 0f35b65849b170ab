// Editing a salary record: Add, Save, Cancel, Clear, Delete, Update, and the three modes of the window
// (browse, add, edit), which live only in the buttons' states and the boxes' locks.
#include "records/frmMain.h"

#include "admin/frmLogin2.h"
#include "data/SalaryRecord.h"
#include "families/SalaryRowShowing.h"
#include "figures/LiveTotals.h"
#include "platform/sys/Clock.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Value.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

using forms::MsgBox;
enum class Mode { Browse, Add, Edit };

// The mode table: for each group of buttons, whether it is on in browse, add and edit mode, and whether
// "on" means shown (Add/Save share one place) or enabled.
using Button = forms::CommandButton* frmMain::*;
struct ModeRow {
    std::vector<Button> buttons;
    bool browse, add, edit;
    bool visibility;
};
const std::vector<ModeRow>& modeTable() {
    static const std::vector<ModeRow> rows{
        {{&frmMain::cmdAdd}, true, false, false, true},
        {{&frmMain::cmdSave}, false, true, true, true},
        {{&frmMain::cmdUpdate, &frmMain::cmdDelete, &frmMain::cmdFirst, &frmMain::cmdPrevious, &frmMain::cmdNext,
          &frmMain::cmdLast, &frmMain::Command9, &frmMain::cmdView, &frmMain::cmdHistory, &frmMain::cmdBackUp,
          &frmMain::cmdFuDetail, &frmMain::cmdCheque, &frmMain::cmdOCheque, &frmMain::cmdPrint, &frmMain::cmdExit},
         true, false, false, false},
        {{&frmMain::cmdClear}, false, false, true, false},
        {{&frmMain::cmdCancel}, false, true, true, false},
    };
    return rows;
}
// Buttons that need a current row: with no row at all they stay off in browse mode.
bool needsRow(Button b) {
    static const Button needRow[] = {&frmMain::cmdUpdate, &frmMain::cmdDelete, &frmMain::cmdFirst,
                                     &frmMain::cmdPrevious, &frmMain::cmdNext, &frmMain::cmdLast};
    return std::find(std::begin(needRow), std::end(needRow), b) != std::end(needRow);
}

bool hasRows(const frmMain& w) { return w.rs.State() != 0 && w.rs.RecordCount() > 0; }

void setButtons(frmMain& w, Mode m) {
    for (const ModeRow& r : modeTable()) {
        const bool on = m == Mode::Browse ? r.browse : m == Mode::Add ? r.add : r.edit;
        for (Button button : r.buttons) {
            forms::CommandButton* b = w.*button;
            if (r.visibility) b->setVisible(on);
            else b->setEnabled(on && !(m == Mode::Browse && needsRow(button) && !hasRows(w)));
        }
    }
}

void enterMode(frmMain& w, Mode m) {
    setButtons(w, m);
    w.LockRecordBoxes(m == Mode::Browse);
}

// "Save" is shown in add and edit mode; "Clear" is enabled in edit mode only.
Mode currentMode(const frmMain& w) {
    if (!w.EditingRecord()) return Mode::Browse;
    return w.cmdClear->Enabled() ? Mode::Edit : Mode::Add;
}

using records::salaryBox;

QString boxText(const frmMain& w, const data::SalaryField& f) { return forms::textOf(salaryBox(w, f)); }

// The 39 figure boxes: every text box of the record but the teacher number and the name.
QList<forms::TextBox*> figureBoxes(const frmMain& w) {
    QList<forms::TextBox*> boxes;
    for (const data::SalaryField& f : data::SalaryFields) {
        const QString box = QString::fromLatin1(f.box);
        if (f.combo() || box == QLatin1String("txtTeaNo") || box == QLatin1String("txtName")) continue;
        boxes << w.namedControl<forms::TextBox>(box, "the salary box map");
    }
    return boxes;
}

// How a box is named to the user: its caption with its frame, or a name for the captionless totals.
QString boxLabel(const data::SalaryField& f) {
    static const QHash<QString, QString> frames{{"Frame4", "Earnings"},
                                                {"Frame1", "Pay Sheet Deduction"},
                                                {"Frame9", "Welfare Deduction"},
                                                {"Frame10", "Bank Loan Deduction"},
                                                {"Frame11", "Summary"}};
    static const QHash<QString, QString> captionless{{"txtDedu", "Total (Pay Sheet Deduction)"},
                                                     {"txtWFTot", "Total (Welfare Deduction)"},
                                                     {"txtBLoan", "Total (Bank Loan Deduction)"},
                                                     {"txtDedu1", "Welfare and Bank Loan total"}};
    const QString caption = QString::fromLatin1(f.caption).trimmed();
    if (caption.isEmpty()) return captionless.value(QString::fromLatin1(f.box), QString::fromLatin1(f.column));
    return QStringLiteral("%1 (%2)").arg(caption, frames.value(QString::fromLatin1(f.frame)));
}

// A teacher number: a whole number, blanks around allowed.
bool wholeNumber(const QString& text, qint64* n) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,15}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch()) return false;
    *n = t.toLongLong();
    return true;
}

// The first value of a select on the window's connection (Null when there is no row).
vb::Value firstValue(frmMain& w, const QString& sql) {
    db::Recordset q;
    q.Open(sql, w.con, db::adOpenStatic, db::adLockReadOnly);
    return q.isEOF() ? vb::Value::null() : q.Fields(0).Value();
}

int rowsWithNumber(frmMain& w, qint64 n) {
    return int(firstValue(w, QStringLiteral("select count(*) from SP where TeaNo = %1").arg(n)).toLong());
}

void badNumber(frmMain& w, forms::Control* box, const QString& text) {
    MsgBox(text, forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Bad Number"));
    w.FocusAndSelect(box);
}

// The teacher number must be whole, 1 or more, and held by no other row.
bool teacherNumberAccepted(frmMain& w, Mode mode) {
    qint64 n = 0;
    if (!wholeNumber(w.txtTeaNo->Text(), &n)) {
        badNumber(w, w.txtTeaNo,
                  QStringLiteral("The teacher number \"%1\" is not a whole number.\nNothing was saved.")
                      .arg(w.txtTeaNo->Text()));
        return false;
    }
    if (n < 1) {
        badNumber(w, w.txtTeaNo,
                  QStringLiteral("The teacher number \"%1\" is below 1.\nNothing was saved.").arg(w.txtTeaNo->Text()));
        return false;
    }
    int others = rowsWithNumber(w, n);
    if (mode == Mode::Edit) {
        const vb::Value own = w.rs.Fields(QStringLiteral("TeaNo")).Value();
        if (!own.isNull() && own.toDouble() == double(n)) --others;
    }
    if (others > 0) {
        badNumber(w, w.txtTeaNo,
                  QStringLiteral("Teacher number %1 already belongs to another record.\n"
                                 "Please give this teacher a number of its own. Nothing was saved.")
                      .arg(n));
        return false;
    }
    return true;
}

// What a school can pay: whole cents, below a trillion, and no negative earning or deduction (the
// derived totals may go below zero; the net pay has its own refusal).
struct AmountLimit {
    const char* what;
    const char* advice;
};
const AmountLimit* brokenLimit(const data::SalaryField& f, double amount) {
    static const AmountLimit tooLarge{"is too large", "Amounts must stay below 1,000,000,000,000. Nothing was saved."};
    static const AmountLimit negative{"is below zero", "Nothing was saved."};
    static const AmountLimit cents{"has more than two decimals", "Please type it in rupees and cents. Nothing was saved."};
    if (std::abs(amount) >= 1e12) return &tooLarge;
    if (amount < 0 && f.group != data::SalaryGroup::Derived) return &negative;
    // Below a trillion the general number text shows every cent, and nothing finer when there is none.
    const QString shown = vb::numberText(amount);
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    if (shown.contains(QLatin1Char('E')) || (point >= 0 && shown.size() - point - 1 > 2)) return &cents;
    return nullptr;
}

// Every amount must be a number that the live totals read as it will be stored.
bool amountsAccepted(frmMain& w) {
    for (const data::SalaryField& f : data::SalaryFields) {
        if (!f.amount()) continue;
        forms::Control* box = salaryBox(w, f);
        const QString text = forms::textOf(box);
        double stored = 0;
        try {
            stored = vb::CDbl(text);
        } catch (const vb::Error& e) {
            if (e.number() != vb::ErrOverflow) {
                badNumber(w, box, QStringLiteral("The amount in \"%1\" is not a number: \"%2\".\nNothing was saved.")
                                      .arg(boxLabel(f), text));
                return false;
            }
            stored = HUGE_VAL;  // a number too large to read: refused as too large below
        }
        const double read = vb::Val(text);
        if (std::isfinite(stored) && read != stored) {
            badNumber(w, box,
                      QStringLiteral("The amount in \"%1\" reads \"%2\": it would be stored as %3, but the totals "
                                     "count it as %4.\nPlease type it as a plain number, without digit grouping. "
                                     "Nothing was saved.")
                          .arg(boxLabel(f), text, vb::numberText(stored),
                               std::isfinite(read) ? vb::numberText(read) : QStringLiteral("too large")));
            return false;
        }
        if (const AmountLimit* broken = brokenLimit(f, stored)) {
            badNumber(w, box, QStringLiteral("The amount in \"%1\" %2: \"%3\".\n%4")
                                  .arg(boxLabel(f), QLatin1String(broken->what), text, QLatin1String(broken->advice)));
            return false;
        }
    }
    return true;
}

// The bank boxes that decide which letter or schedule pays an amount. A text outside the box's list is asked
// about before saving: the salary's always, a loan or Gurusetha bank only while its instalment is not zero.
struct BankBox {
    forms::ComboBox* frmMain::*combo;
    const QStringList& (*list)();
    forms::TextBox* frmMain::*amount;  // the instalment (null: the salary)
    forms::Frame* frmMain::*popUp;     // the frame holding the combo (null: on the main screen)
    const char* question;
};
const BankBox bankBoxes[] = {
    {&frmMain::cmbBank, data::salaryBankList, nullptr, nullptr,
     "The bank \"%1\" is not in the bank list, so this salary will be in no deposit letter or payee total. "
     "Save it anyway?"},
    {&frmMain::cmbLoanBank, data::loanBankList, &frmMain::txtLoanSchoolIII, &frmMain::Frame3,
     "The Bank Loan I bank \"%1\" is not in the loan bank list, so this instalment will be in no bank's loan "
     "schedule. Save it anyway?"},
    {&frmMain::cmbLoanBank1, data::loanBankList, &frmMain::txtLoanSchoolIV, &frmMain::Frame8,
     "The Bank Loan II bank \"%1\" is not in the loan bank list, so this instalment will be in no bank's loan "
     "schedule. Save it anyway?"},
    {&frmMain::cmbGuruBank, data::guruBankList, &frmMain::txtGuruS, &frmMain::Frame2,
     "The Gurusetha bank \"%1\" is not in the Gurusetha bank list, so this instalment will not be in the "
     "Gurusetha letter. Save it anyway?"},
};

// Asks about each bank outside its list (the amounts are already accepted); No puts the clerk back in that
// box, its pop-up shown, and nothing is saved.
bool banksConfirmed(frmMain& w) {
    for (const BankBox& b : bankBoxes) {
        forms::ComboBox* combo = w.*b.combo;
        const QString text = combo->Text();
        if (data::inBankList(b.list(), text)) continue;
        if (b.amount && vb::CDbl((w.*b.amount)->Text()) == 0) continue;
        // "No" is the default: Enter keeps the clerk from storing the slip the question exists to catch.
        if (MsgBox(QString::fromLatin1(b.question).arg(text),
                   forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2, QStringLiteral("Bank")) == forms::vbYes)
            continue;
        if (b.popUp) (w.*b.popUp)->setVisible(true);
        w.FocusAndSelect(combo);
        return false;
    }
    return true;
}

qint64 nextTeacherNumber(frmMain& w) {
    const vb::Value top =
        firstValue(w, QStringLiteral("select max(TeaNo) from SP where typeof(TeaNo) in ('integer', 'real')"));
    return top.isNull() ? 1 : qint64(std::floor(top.toDouble())) + 1;
}

// After an add that cannot go on: browse mode on the record set's current row (the teacher shown before
// "Add"), or the empty screen of an empty table. A row that cannot be shown leaves "Update" off, so nothing
// typed over the abandoned texts can be saved into another row.
void leaveAbandonedAdd(frmMain& w) {
    bool shown = false;
    if (hasRows(w) && w.rs.AbsolutePosition() >= 1) {
        shown = w.ShowCurrentRow();
        if (shown) w.FormatAmounts();
    } else {
        figures::LiveTotals::Hold hold;
        records::showSalaryTexts(w, QStringList());
        w.Label89->setCaption(QString());
        shown = true;
    }
    enterMode(w, Mode::Browse);
    if (!shown) w.cmdUpdate->setEnabled(false);
    w.ShowRecordNo();
}

// The question of "Cancel", also asked when the window is closed while a record is being added or edited.
bool cancelConfirmed() {
    return MsgBox(QStringLiteral("Do you really want to cancel this update?"), forms::vbYesNo | forms::vbExclamation,
                  QStringLiteral("CANCEL")) == forms::vbYes;
}

}  // namespace

void frmMain::cmdAdd_Click() {
    qint64 next = 0;
    try {
        next = nextTeacherNumber(*this);
        rs.AddNew();
    } catch (const vb::Error& e) {
        forms::report({.what = QStringLiteral("A new record cannot be started"), .why = e.description(),
                       .title = QStringLiteral("Error"), .icon = forms::vbExclamation, .between = QStringLiteral(": ")});
        return;
    }
    txtName->setText(QString());
    for (forms::TextBox* box : figureBoxes(*this)) box->setText(QStringLiteral("0"));
    cmbBank->setListIndex(1);
    enterMode(*this, Mode::Add);
    FocusAndSelect(txtPSNo);
    txtTeaNo->setText(QString::number(next));
    cmbTitle->setListIndex(0);
    FormatAmounts();
}

void frmMain::cmdUpdate_Click() {
    if (vb::Format(sys::Now(), QStringLiteral("mmmm")) != lblMonth->Caption()) {
        MsgBox(QStringLiteral("Please Check and Change 'Year' and 'Month'"), forms::vbOKOnly | forms::vbExclamation,
               QStringLiteral("DELETE"));
        forms::form<frmLogin2>()->Show();
        forms::form<frmLogin2>()->Text1->setText(QStringLiteral("2"));
        return;
    }
    if (MsgBox(QStringLiteral("Do you really want to modify the current record?"),
               forms::vbYesNo | forms::vbExclamation, QStringLiteral("DELETE")) != forms::vbYes)
        return;
    enterMode(*this, Mode::Edit);
    FocusAndSelect(txtPSNo);
}

void frmMain::cmdSave_Click() {
    const Mode mode = currentMode(*this);
    if (mode == Mode::Browse) return;
    // Every check runs before the first field is assigned: a refusal leaves the row and the screen alone.
    for (const data::SalaryField& f : data::SalaryFields)
        if (boxText(*this, f).isEmpty()) {
            MsgBox(QStringLiteral("Can't save with null value"), forms::vbOKOnly | forms::vbInformation,
                   QStringLiteral("Error"));
            return;
        }
    try {
        if (!teacherNumberAccepted(*this, mode)) return;
    } catch (const vb::Error& e) {
        forms::report({.what = QStringLiteral("The teacher numbers in use cannot be read"), .why = e.description(),
                       .title = QStringLiteral("Error"), .icon = forms::vbExclamation, .between = QStringLiteral(": "),
                       .after = QStringLiteral("Nothing was saved.")});
        return;
    }
    if (!amountsAccepted(*this)) return;
    if (vb::CDbl(txtFAmount->Text()) < 0) {
        MsgBox(QStringLiteral("Salary is Less than Zero "));
        return;
    }
    if (!banksConfirmed(*this)) return;

    try {
        for (const data::SalaryField& f : data::SalaryFields) rs.Fields(QString::fromLatin1(f.column)).setValue(vb::Value(boxText(*this, f)));
        rs.Update();
    } catch (const vb::Error& e) {
        // Nothing half-written: drop the assigned fields; a new row stays pending for the next attempt.
        forms::Failure failure{.what = QStringLiteral("The record could not be saved"), .why = e.description(),
                               .title = QStringLiteral("Error"), .icon = forms::vbCritical,
                               .between = QStringLiteral(": "),
                               .after = QStringLiteral("Nothing was written; the screen keeps what was typed.")};
        QString restart;
        try {
            rs.CancelUpdate();
            if (mode == Mode::Add) rs.AddNew();
        } catch (const vb::Error& again) {
            restart = again.description();
        }
        if (mode == Mode::Add && !restart.isEmpty()) {
            // Without a pending new row the next "Save" would write over the current teacher: the add ends.
            failure.after = QStringLiteral("Nothing was written, and a new record cannot be started again: ") + restart +
                            QStringLiteral("\nThe typed record is abandoned.");
            forms::report(failure);
            leaveAbandonedAdd(*this);
            return;
        }
        forms::report(failure);
        return;
    }
    MsgBox(QStringLiteral("The record has been saved successfully."), forms::vbOKOnly, QStringLiteral("ADD"));
    enterMode(*this, Mode::Browse);
    cmdNext->SetFocus();
    FormatAmounts();
    ShowRecordNo();
}

void frmMain::cmdCancel_Click() {
    if (!cancelConfirmed()) return;
    if (rs.State() != 0) rs.CancelUpdate();
    // The abandoned texts leave the screen first, so that a row after it that cannot be shown leaves the
    // record set's current row on the screen, not what "Update" and "Save" would write over it.
    if (hasRows(*this) && rs.AbsolutePosition() >= 1 && ShowCurrentRow()) FormatAmounts();
    setButtons(*this, Mode::Browse);
    cmdNext_Click();
    if (!hasRows(*this)) {
        // No row to step to: the abandoned record leaves the screen as an empty table shows it.
        figures::LiveTotals::Hold hold;
        records::showSalaryTexts(*this, QStringList());
        Label89->setCaption(QString());
    }
    setButtons(*this, Mode::Browse);
    LockRecordBoxes(true);
}

// Closing from the title bar (or Alt+F4) while a record is being added or edited: the typing is dropped
// only when the user says so, as with "Cancel"; the window then closes.
void frmMain::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode != forms::vbFormControlMenu || !EditingRecord()) return;
    if (!cancelConfirmed()) {
        Cancel = 1;
        return;
    }
    if (rs.State() != 0) rs.CancelUpdate();
    enterMode(*this, Mode::Browse);
}

void frmMain::cmdClear_Click() {
    for (forms::TextBox* box : figureBoxes(*this)) box->setText(QStringLiteral("0"));
    cmbBank->setText(QStringLiteral("None"));
    cmbGuruBank->setText(QStringLiteral("None"));
    FormatAmounts();
}

void frmMain::cmdDelete_Click() {
    if (rs.State() == 0 || rs.RecordCount() < 2) {
        MsgBox(QStringLiteral("No permision for delete Records.Please Update"), forms::vbOKOnly);
        return;
    }
    const QString title = QStringLiteral("DELETE");
    qint64 n = 0;
    if (!wholeNumber(txtTeaNo->Text(), &n)) {
        MsgBox(QStringLiteral("The teacher number \"%1\" is not a whole number.\nNothing was deleted.").arg(txtTeaNo->Text()),
               forms::vbOKOnly | forms::vbExclamation, title);
        return;
    }
    try {
        const int holders = rowsWithNumber(*this, n);
        if (holders > 1) {
            MsgBox(QStringLiteral("Teacher number %1 is held by %2 records, so it does not tell which one to delete.\n"
                                  "Give each of them a number of its own first. Nothing was deleted.")
                       .arg(n)
                       .arg(holders),
                   forms::vbOKOnly | forms::vbExclamation, title);
            return;
        }
        if (MsgBox(QStringLiteral("Do you really want to delete the current record?"),
                   forms::vbYesNo | forms::vbExclamation, title) == forms::vbYes) {
            if (con.Execute(QStringLiteral("delete from SP where Teano=") + QString::number(n)) == 0) {
                forms::report({.what = QStringLiteral("No record with teacher number %1 was found.").arg(n),
                               .title = title, .icon = forms::vbExclamation,
                               .after = QStringLiteral("Nothing was deleted.")});
                ShowRecordNo();
                return;
            }
            MsgBox(QStringLiteral("The record has been deleted successfully."));
            rs = db::Recordset();
            rs.setCursorLocation(db::adUseClient);
            rs.setCursorType(db::adOpenStatic);
            rs.setLockType(db::adLockBatchOptimistic);
            rs.Open(QStringLiteral("select * from SP ORDER BY SP.TeaNo;"), con, db::adOpenDynamic,
                    db::adLockPessimistic, -1);
            rs.MoveLast();
            // When the last row cannot be shown the deleted teacher stays on the screen: "Update" is off
            // until a move shows a row, so nothing typed over it can be saved into another row.
            if (!ShowCurrentRow()) cmdUpdate->setEnabled(false);
        }
    } catch (const vb::Error& e) {
        forms::report({.what = QStringLiteral("The records could not be read or changed"), .why = e.description(),
                       .title = title, .icon = forms::vbExclamation, .between = QStringLiteral(": ")});
    }
    ShowRecordNo();
}
