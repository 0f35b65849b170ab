// The "Printing Paper" panel: the salary particulars of every teacher through DR17, on the school's
// letter-head paper or on blank paper that gets the school's heading, logo and the pay period.
#include "records/frmMain.h"

#include "admin/frmLogin.h"
#include "data/ConnectionStrings.h"
#include "data/FieldText.h"
#include "platform/db/RecordsetRows.h"
#include "platform/sys/Printer.h"
#include "summaries/DR17.h"

namespace {

const QString NoLogo = QStringLiteral("N/A");
const QString LogoTitle = QStringLiteral("School Logo");

QList<forms::TextBox*> detailBoxes(frmMain& w) { return {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5}; }

void lockDetails(frmMain& w, bool locked) {
    for (forms::TextBox* box : detailBoxes(w)) box->setLocked(locked);
}

// Takes the holder's logo path and shows the logo in the panel. A path that names no readable picture
// leaves the preview empty and, when warn is set, says so.
void takeHolderLogo(frmMain& w, bool warn) {
    w.txtPicture->setText(forms::form<frmLogin>()->txtPicture->Text());
    const QString path = w.txtPicture->Text();
    if (path == NoLogo) {
        w.Image4->clearPicture();
        return;
    }
    if (w.Image4->tryLoadPicture(path)) return;
    w.Image4->clearPicture();
    if (warn)
        forms::MsgBox(QStringLiteral("The school logo \"%1\" cannot be shown: the file is missing or is not a picture.")
                          .arg(path),
                      forms::vbExclamation, LogoTitle);
}

// The blank-paper set-up; the logo's warning is left to the caller when it has already been given.
void blankPaperSetUp(frmMain& w, bool warnLogo) {
    lockDetails(w, true);
    w.Text1->SetFocus();
    w.Command8->setEnabled(true);
    takeHolderLogo(w, warnLogo);
}

// Reads the school details of the Bank row into the panel's boxes; false (and a message) when the row
// cannot be read. A Null detail shows as an empty box.
bool readSchoolDetails(frmMain& w) {
    try {
        db::Connection cn = data::openSettingsConnection();
        const QString SqlSource = QStringLiteral("Select * from Bank");
        db::Recordset rs;
        rs.Open(SqlSource, cn, db::adOpenStatic, db::adLockOptimistic, -1);
        const QList<forms::TextBox*> boxes = detailBoxes(w);
        QStringList texts;
        for (int i = 0; i < boxes.size(); ++i) texts << data::fieldText(rs, 11 + i);
        for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(texts[i]);
        return true;
    } catch (const vb::Error& e) {
        forms::MsgBox(QStringLiteral("The school details could not be read from the database.\n") + e.description() +
                          QStringLiteral("\nType them with \"Edit\" for this print."),
                      forms::vbExclamation, QStringLiteral("Printing Paper"));
        return false;
    }
}

void enterMovesTo(int KeyAscii, forms::TextBox* next) {
    if (KeyAscii == 13) next->SetFocus();
}

}  // namespace

void frmMain::cmdPrint_Click() {
    Frame5->setVisible(true);
    lockDetails(*this, true);
    readSchoolDetails(*this);
    // Reading the holder's path reloads it when the login has closed it; its reload already warns about
    // a logo that cannot be shown.
    takeHolderLogo(*this, forms::isLoaded<frmLogin>());
    sys::printer().setOrientation(sys::Printer::Portrait);
    Command4->SetFocus();
    blankPaperSetUp(*this, false);
    Command12_Click();
}

void frmMain::Option1_Click() {
    lockDetails(*this, true);
    txtPicture->setText(QString());
    Image4->clearPicture();
    Command8->setEnabled(false);
}

void frmMain::Option2_Click() { blankPaperSetUp(*this, true); }

void frmMain::Command8_Click() {
    lockDetails(*this, false);
    Text1->SetFocus();
    Text1->setSelStart(0);
    Text1->setSelLength(int(Text1->Text().length()));
}

void frmMain::Command7_Click() { Frame5->setVisible(false); }

void frmMain::Command4_Click() {
    if (txtPicture->Text() == NoLogo) txtPicture->setText(QString());
    if (rs.State() == 0) {
        forms::MsgBox(QStringLiteral("The salary records are not open: there is nothing to print."), forms::vbExclamation,
                      QStringLiteral("Salary Particulars"));
        return;
    }
    showSalaryParticulars({Option1->Value(), txtPicture->Text(), Text1->Text(), Text2->Text(), Text3->Text(),
                           Text4->Text(), Text5->Text(), lblYear->Caption() + QLatin1Char(' ') + lblMonth->Caption()},
                          db::RecordsetRows(rs));
}

void frmMain::Text1_KeyPress(int& KeyAscii) { enterMovesTo(KeyAscii, Text2); }
void frmMain::Text2_KeyPress(int& KeyAscii) { enterMovesTo(KeyAscii, Text3); }
void frmMain::Text3_KeyPress(int& KeyAscii) { enterMovesTo(KeyAscii, Text4); }
void frmMain::Text4_KeyPress(int& KeyAscii) { enterMovesTo(KeyAscii, Text5); }
void frmMain::Text5_KeyPress(int&) {}
