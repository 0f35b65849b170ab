#include "admin/frmLogin.h"

#include "admin/frmLogin2.h"
#include "data/ConnectionStrings.h"
#include "data/FieldText.h"
#include "platform/sys/FileDialog.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/vb/Conversions.h"
#include "records/frmMain.h"

static void initAdminResources() { Q_INIT_RESOURCE(admin); }

namespace admin {

void initResources() {
    static const bool done = (initAdminResources(), true);
    (void)done;
}

}  // namespace admin

namespace {
const QString SchoolPlaceholder = QStringLiteral("School Name Here");
const QString NoLogo = QStringLiteral("N/A");
constexpr double CollapsedShape = 2339.697, CollapsedHeight = 4200;
constexpr double ExpandedShape = 4014, ExpandedHeight = 7065;

// The school's details and the columns of table Bank that hold them, each read and written by its name.
const struct {
    forms::TextBox* frmLogin::*box;
    const char* column;
} SchoolColumns[] = {
    {&frmLogin::txtSN, "sn"}, {&frmLogin::txtSA, "sa"}, {&frmLogin::txtTN, "tn"}, {&frmLogin::txtFN, "fn"},
    {&frmLogin::txtEA, "ea"}, {&frmLogin::txtZO, "zo"}, {&frmLogin::txtPicture, "Pic"},
};
}  // namespace

frmLogin::frmLogin() { admin::initResources(); }

const forms::Design& frmLogin::design() const {
    using namespace forms;
    // Rows and columns of the details panel.
    constexpr double R1 = 3900, R2 = 4320, R3 = 4740, L1 = 300, B1 = 1620, L2 = 4140, B2 = 5460;
    static const Design d{"Login", 7800, 3795, WindowProps().center().fixed().picture(":/admin/loginback.png"), {
        Ctl{K::Shape, "Shape1", "", 120, 1320, 7560, CollapsedShape}.borderColor("#1f4e79").borderWidth(2),
        Ctl{K::Image, "Image2", "", 300, 1500, 2025, 1770}.picture(":/admin/school.png"),
        Ctl{K::Label, "Label1", "Enter as", 2580, 1560, 960, 255},
        Ctl{K::ComboBox, "cmb_as", "", 3600, 1500, 3840, 315}.items({"Administrator"}).tab(0),
        Ctl{K::Label, "lblLabels", "Password:", 2580, 2040, 960, 255},
        Ctl{K::TextBox, "txt_pass", "", 3600, 1980, 3840, 315}.password().maxLength(20).tab(1).tip("Password"),
        Ctl{K::Image, "Image1", "", 2580, 2460, 720, 720}.picture(":/admin/key.png"),
        Ctl{K::CommandButton, "cmdOK", "", 3600, 2460, 615, 615}
            .defaultButton().tab(2).picture(":/admin/ok.png").tip("Click to submit"),
        Ctl{K::Label, "Label3", "OK", 3420, 3090, 975, 255}.center(),
        Ctl{K::CommandButton, "cmdCancel", "", 4800, 2460, 615, 615}
            .cancelButton().tab(3).picture(":/admin/cancel.png").tip("Cancel to Abort"),
        Ctl{K::Label, "Label2", "Cancel", 4620, 3090, 975, 255}.center(),
        Ctl{K::CommandButton, "Command1", "", 6240, 2460, 615, 615}.picture(":/admin/more.png").tip("More Details"),
        Ctl{K::Label, "Label5", "More Setting", 5880, 3090, 1335, 255}.center(),
        Ctl{K::CommandButton, "Command7", "", 6240, 2460, 615, 615}
            .hidden().picture(":/admin/less.png").tip("Less Details"),
        Ctl{K::Label, "Label8", "Less Setting", 5880, 3090, 1335, 255}.hidden().center(),

        Ctl{K::Label, "Label79", "School Name :", L1, R1 + 30, 1320, 255},
        Ctl{K::TextBox, "txtSN", "", B1, R1, 2400, 315}.locked(),
        Ctl{K::Label, "Label80", "School Address :", L2, R1 + 30, 1320, 255},
        Ctl{K::TextBox, "txtSA", "", B2, R1, 2100, 315}.locked(),
        Ctl{K::Label, "Label81", "Telephone No :", L1, R2 + 30, 1320, 255},
        Ctl{K::TextBox, "txtTN", "", B1, R2, 2400, 315}.locked(),
        Ctl{K::Label, "Label82", "Fax :", L2, R2 + 30, 1320, 255},
        Ctl{K::TextBox, "txtFN", "", B2, R2, 2100, 315}.locked(),
        Ctl{K::Label, "Label83", "Email Address :", L1, R3 + 30, 1320, 255},
        Ctl{K::TextBox, "txtEA", "", B1, R3, 2400, 315}.locked(),
        Ctl{K::Label, "Label4", "Zone Name:", L2, R3 + 30, 1320, 255},
        Ctl{K::TextBox, "txtZO", "", B2, R3, 2100, 315}.locked(),

        Ctl{K::Image, "Image4", "", L1, 5400, 1200, 1200}.stretch(),
        Ctl{K::TextBox, "txtPicture", "", 1680, 6360, 2280, 255}.hidden().noTab(),
        Ctl{K::CommandButton, "Command5", "Select School Logo", 1680, 5460, 2280, 375}.disabled(),
        Ctl{K::CommandButton, "Command6", "Clear Logo", 1680, 5910, 2280, 375}.disabled(),
        Ctl{K::Label, "Label84", "Type correctly", 1680, 6360, 2280, 255}.hidden().bold().fore("#c00000"),
        Ctl{K::CommandButton, "cmd_Change", "", 4800, 5460, 615, 615}
            .picture(":/admin/change.png").tip("Click to modify"),
        Ctl{K::Label, "Label7", "Change", 4620, 6090, 975, 255}.center(),
        Ctl{K::CommandButton, "cmd_apply", "", 6120, 5460, 615, 615}
            .disabled().picture(":/admin/apply.png").tip("Apply settings"),
        Ctl{K::Label, "Label9", "Apply", 5940, 6090, 975, 255}.center(),
    }};
    return d;
}

QList<forms::TextBox*> frmLogin::detailBoxes() const { return {txtSN, txtSA, txtTN, txtFN, txtEA, txtZO}; }

// ---- Load step (both faces, and every hidden reload of the holder) ----

void frmLogin::Form_Load() {
    SchoolDetailsProblem.clear();
    SchoolConnection = data::openSettingsConnection();
    const QString SqlSource = QStringLiteral("Select * from bank");
    SchoolRecordset = db::Recordset();
    SchoolRecordset.Open(SqlSource, SchoolConnection, db::adOpenStatic, db::adLockOptimistic, -1);

    cmb_as->setText(QStringLiteral("Administrator"));
    Command7_Click();
    for (auto* box : detailBoxes()) box->setLocked(true);

    // A table without one of the details' columns shows none of them and says which it lacks.
    QList<data::ColumnShown> shown;
    for (const auto& c : SchoolColumns) shown.append({this->*c.box, c.column});
    const bool read = data::showNamedColumns(SchoolRecordset, QStringLiteral("Bank"), shown, &SchoolDetailsProblem);
    if (!read) reportUnreadDetails();

    cmd_apply->setEnabled(false);
    Command5->setEnabled(false);
    Command6->setEnabled(false);
    Label84->setVisible(false);
    txtPicture->setVisible(false);

    if (read && txtPicture->Text() != NoLogo) showLogo(txtPicture->Text());
    else Image4->clearPicture();
}

void frmLogin::reportUnreadDetails() const {
    forms::report({.what = QStringLiteral("The school details could not be read"),
                   .why = SchoolDetailsProblem + QLatin1Char('.'), .title = QStringLiteral("School Details"),
                   .icon = forms::vbExclamation, .between = QStringLiteral(": ")});
}

// Shows the logo file in the preview; a file that is not a readable picture leaves the preview empty
// and says so.
void frmLogin::showLogo(const QString& path) {
    if (Image4->tryLoadPicture(path)) return;
    Image4->clearPicture();
    forms::report({.what = QStringLiteral("The school logo \"%1\" cannot be shown").arg(path),
                   .why = QStringLiteral("the file is missing or is not a picture."), .title = QStringLiteral("School Logo"),
                   .icon = forms::vbExclamation, .between = QStringLiteral(": ")});
}

void frmLogin::Form_Activate() { txt_pass->SetFocus(); }

void frmLogin::cmb_as_Click() { txt_pass->SetFocus(); }

// ---- The login ----

void frmLogin::cmdOK_Click() {
    // Every sheet, letter and cheque prints the school's details: without them nothing goes on.
    if (!SchoolDetailsProblem.isEmpty()) {
        reportUnreadDetails();
        return;
    }
    if (txtSN->Text() == SchoolPlaceholder) {
        forms::MsgBox(QStringLiteral("Please Change, Correct School Name and Address"), forms::vbInformation,
                      QStringLiteral("Invalid School Name"));
        Command1_Click();
        cmd_Change_Click();
        return;
    }

    openPasswordPair();
    if (cmb_as->Text() != QLatin1String("Administrator")) {
        forms::MsgBox(QStringLiteral("Only the administrator may log in."), forms::vbOKOnly | forms::vbInformation,
                      QStringLiteral("Login"));
        Unload();
        return;
    }
    if (passwordAccepted()) {
        PasswordRecordset.Close();
        forms::form<frmLogin2>()->Show();
        forms::form<frmLogin2>()->Text1->setText(QStringLiteral("1"));
        const QString role = cmb_as->Text();
        forms::form<frmMain>()->Label72->setCaption(role);
        Hide();
        forms::DoEvents();
        Unload();
    }
}

void frmLogin::openPasswordPair() {
    PasswordConnection = data::openSettingsConnection();
    const QString SqlSource = QStringLiteral("Select * from custom");
    PasswordRecordset = db::Recordset();
    PasswordRecordset.Open(SqlSource, PasswordConnection, db::adOpenStatic, db::adLockOptimistic, -1);
}

// The password box against the stored administrator password (exact text; a Null matches nothing).
// An empty box and a wrong password are refused with the login's messages.
bool frmLogin::passwordAccepted() {
    if (txt_pass->Text().isEmpty()) {
        forms::MsgBox(QStringLiteral("Please enter password."), forms::vbInformation, QStringLiteral("Password missing"));
        txt_pass->SetFocus();
        return false;
    }
    const vb::Value stored = PasswordRecordset.Fields(0).Value();
    if (!stored.isNull() && stored.toString() == txt_pass->Text()) return true;
    forms::MsgBox(QStringLiteral("Invalid password."), forms::vbInformation, QStringLiteral("Acess Denied"));
    txt_pass->setText(QString());
    return false;
}

void frmLogin::cmdCancel_Click() { Unload(); }

// ---- The details panel ----

void frmLogin::Command1_Click() {
    Shape1->setHeight(ExpandedShape);
    setHeight(ExpandedHeight);
    Command7->setVisible(true);
    Label8->setVisible(true);
    Command1->setVisible(false);
    Label5->setVisible(false);
    Label84->setVisible(true);
    cmd_Change->setEnabled(true);
    cmd_apply->setEnabled(false);
}

void frmLogin::Command7_Click() {
    Shape1->setHeight(CollapsedShape);
    setHeight(CollapsedHeight);
    Command7->setVisible(false);
    Label8->setVisible(false);
    Command1->setVisible(true);
    Label5->setVisible(true);
    Label84->setVisible(false);
}

void frmLogin::cmd_Change_Click() {
    // The details print on every sheet: once the school is named, only the administrator changes them.
    if (txtSN->Text() != SchoolPlaceholder) {
        openPasswordPair();
        const bool accepted = passwordAccepted();
        PasswordRecordset.Close();
        if (!accepted) {
            txt_pass->SetFocus();
            return;
        }
    }
    txtSN->SetFocus();
    forms::SendKeys(QStringLiteral("{HOME}+{END}"));
    for (auto* box : detailBoxes()) box->setLocked(false);
    cmd_apply->setEnabled(true);
    for (auto* b : {cmd_Change, Command1, Command7, cmdOK, cmdCancel}) b->setEnabled(false);
    Command5->setEnabled(true);
    Command6->setEnabled(true);
}

void frmLogin::cmd_apply_Click() {
    // A refusal empties the box and puts the focus in it; only the empty text is refused.
    const auto refuse = [](forms::TextBox* box, const char* text) {
        if (!box->Text().isEmpty()) return false;
        forms::MsgBox(QString::fromLatin1(text));
        box->setText(QString());
        box->SetFocus();
        return true;
    };
    if (refuse(txtSN, "Enter Correct School Name")) return;
    if (refuse(txtSA, "Enter Correct School Address")) return;
    if (refuse(txtTN, "Enter Correct Telephone number")) return;
    if (txtPicture->Text() == NoLogo) Image4->clearPicture();
    if (txtFN->Text().isEmpty()) txtFN->setText(QStringLiteral("Fax"));
    if (txtEA->Text().isEmpty()) txtEA->setText(QStringLiteral("Email"));
    if (refuse(txtZO, "Enter Correct Zone Name")) return;

    try {
        for (const auto& c : SchoolColumns)
            SchoolRecordset.Fields(QString::fromLatin1(c.column)).setValue((this->*c.box)->Text());
        SchoolRecordset.Update();
    } catch (const vb::Error&) {
        // Nothing half-done stays pending on the row.
        try { SchoolRecordset.CancelUpdate(); } catch (const vb::Error&) {}
        throw;
    }
    forms::MsgBox(QStringLiteral("Record Added Successfusly!"), forms::vbInformation, QStringLiteral("Add Record"));

    for (auto* b : {Command1, Command7, cmdOK, cmdCancel}) b->setEnabled(true);
    for (auto* box : detailBoxes()) box->setLocked(true);
    Command5->setEnabled(false);
    Command6->setEnabled(false);
    Command7_Click();
}

void frmLogin::Command5_Click() {
    sys::FileDialog CD1;
    CD1.Filter = QStringLiteral("Files Images (*.jpg; *.jpeg; *gif; *bmp; *png)|*.jpg*;*.jpeg*;*.gif*;*.bmp*;*.png*");
    CD1.ShowOpen();
    const QString name = CD1.FileName;
    if (name.isEmpty()) return;
    // A file that is not a picture is not taken: the path and preview stay as they were.
    if (!Image4->tryLoadPicture(name)) {
        forms::MsgBox(QStringLiteral("The file \"%1\" is not a picture that can be shown. Please choose another file.")
                          .arg(name),
                      forms::vbExclamation, QStringLiteral("School Logo"));
        return;
    }
    txtPicture->setText(name);
}

void frmLogin::Command6_Click() {
    txtPicture->setText(NoLogo);
    Image4->clearPicture();
}

// ---- Number filter of the telephone and fax boxes ----

void frmLogin::numberFilter(forms::TextBox* box) {
    if (!vb::IsNumeric(box->Text())) box->setText(QString());
    box->setText(data::trimBlanks(box->Text()));
    forms::SendKeys(QStringLiteral("{END}"));
}

void frmLogin::txtTN_Change() { numberFilter(txtTN); }
void frmLogin::txtFN_Change() { numberFilter(txtFN); }
