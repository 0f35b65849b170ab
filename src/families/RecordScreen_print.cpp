// The "Printing Paper" panel of the record screens: the salary particulars of every teacher on view
// through DR17, on the school's letter-head paper or on blank paper that gets the school's heading, its
// logo and the pay period.
#include "families/RecordScreen.h"

#include "data/ConnectionStrings.h"
#include "data/FieldText.h"
#include "families/DR17.h"
#include "platform/db/RecordsetRows.h"

namespace records {

namespace {
const QString NoLogo = QStringLiteral("N/A");

void enterMovesTo(int KeyAscii, forms::TextBox* next) {
    if (KeyAscii == forms::vbKeyReturn) next->SetFocus();
}
}  // namespace

void RecordScreen::LockSchoolDetails(bool locked) {
    for (forms::TextBox* box : {Text1, Text2, Text3, Text4, Text5}) box->setLocked(locked);
}

// Takes the holder's logo path and shows the logo in the panel. A path that names no readable picture
// leaves the preview empty and, when warn is set, says so.
void RecordScreen::takeHolderLogo(bool warn) {
    txtPicture->setText(setup().print.logoPath());
    const QString path = txtPicture->Text();
    if (path == NoLogo) {
        Image4->clearPicture();
        return;
    }
    if (Image4->tryLoadPicture(path)) return;
    Image4->clearPicture();
    if (warn)
        forms::report({.what = QStringLiteral("The school logo \"%1\" cannot be shown").arg(path),
                       .why = QStringLiteral("the file is missing or is not a picture."),
                       .title = QStringLiteral("School Logo"), .icon = forms::vbExclamation,
                       .between = QStringLiteral(": ")});
}

forms::CommandButton* RecordScreen::editButton() const {
    const char* edit = setup().print.editButton;
    return edit ? namedControl<forms::CommandButton>(QString::fromLatin1(edit), "the print panel's setup") : nullptr;
}

// The blank-paper set-up; the logo's warning is left to the caller when it has already been given.
void RecordScreen::blankPaperSetUp(bool warnLogo) {
    forms::CommandButton* edit = editButton();
    LockSchoolDetails(edit != nullptr);
    Text1->SetFocus();
    if (edit) edit->setEnabled(true);
    takeHolderLogo(warnLogo);
}

// Reads the five school details of the current database into the panel's boxes, each by its column's
// name; false (and a message) when they cannot be read or the table lacks one of the columns. A Null
// detail shows as an empty box.
bool RecordScreen::readSchoolDetails() {
    const PrintPanelSetup& p = setup().print;
    QString problem;
    try {
        db::Connection cn = data::openSettingsConnection();
        const QString SqlSource = QString::fromLatin1(p.detailsQuery);
        db::Recordset details;
        details.Open(SqlSource, cn, db::adOpenStatic, db::adLockOptimistic, -1);
        const QList<forms::TextBox*> boxes{Text1, Text2, Text3, Text4, Text5};
        QList<data::ColumnShown> shown;
        for (int i = 0; i < boxes.size(); ++i) shown.append({boxes[i], p.detailColumns[size_t(i)]});
        if (data::showNamedColumns(details, QString::fromLatin1(p.detailsTable), shown, &problem)) return true;
        problem = data::asSentence(problem);  // on its own line
    } catch (const vb::Error& e) {
        problem = e.description();
    }
    forms::report({.what = QStringLiteral("The school details could not be read from the database."), .why = problem,
                   .title = QStringLiteral("Printing Paper"), .icon = forms::vbExclamation,
                   .after = p.editButton ? QStringLiteral("Type them with \"Edit\" for this print.")
                                         : QStringLiteral("Type them for this print.")});
    return false;
}

void RecordScreen::cmdPrint_Click() {
    Frame5->setVisible(true);
    LockSchoolDetails(true);
    readSchoolDetails();
    // Reading the holder's path reloads it when the login has closed it; its reload already warns about
    // a logo that cannot be shown.
    takeHolderLogo(setup().print.logoHolderLoaded());
    Command4->SetFocus();
    blankPaperSetUp(false);
    printPanelOpened();
}

void RecordScreen::Option1_Click() {
    LockSchoolDetails(true);
    txtPicture->setText(QString());
    Image4->clearPicture();
    if (forms::CommandButton* edit = editButton()) edit->setEnabled(false);
}

void RecordScreen::Option2_Click() { blankPaperSetUp(true); }

void RecordScreen::Command7_Click() { Frame5->setVisible(false); }

void RecordScreen::Command4_Click() {
    if (txtPicture->Text() == NoLogo) txtPicture->setText(QString());
    if (rs.State() == db::adStateClosed) {
        forms::report({.what = QStringLiteral("The salary records are not open: there is nothing to print."),
                       .title = QStringLiteral("Salary Particulars"), .icon = forms::vbExclamation});
        return;
    }
    ParticularsPaper paper{Option1->Value(), txtPicture->Text(), Text1->Text(), Text2->Text(), Text3->Text(),
                           Text4->Text(), Text5->Text(), lblYear->Caption() + QLatin1Char(' ') + lblMonth->Caption()};
    paper.letterHeadFooter = setup().print.letterHeadFooter;
    showSalaryParticulars(paper, db::RecordsetRows(rs));
}

void RecordScreen::Text1_KeyPress(int& KeyAscii) { enterMovesTo(KeyAscii, Text2); }
void RecordScreen::Text2_KeyPress(int& KeyAscii) { enterMovesTo(KeyAscii, Text3); }
void RecordScreen::Text3_KeyPress(int& KeyAscii) { enterMovesTo(KeyAscii, Text4); }
void RecordScreen::Text4_KeyPress(int& KeyAscii) { enterMovesTo(KeyAscii, Text5); }
void RecordScreen::Text5_KeyPress(int&) {}

}  // namespace records
