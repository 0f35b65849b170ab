// The school details panel of the login window, the logo, and the hidden holder of the details.

#include "AdminTest.h"

#include <QDir>
#include <QFile>

using forms::vbInformation;

class DetailsTest : public AdminTest {
protected:
    // Fills the six boxes of the panel (the number filter runs on the telephone and fax).
    void fill(frmLogin* w, const QStringList& values) {
        const QList<forms::TextBox*> boxes{w->txtSN, w->txtSA, w->txtTN, w->txtFN, w->txtEA, w->txtZO};
        for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(values.value(i));
    }
    void applyOk(frmLogin* w) {
        expectMsgBox("Record Added Successfusly!", vbInformation, "Add Record");
        click(w->cmd_apply);
        verifyMsgBoxes();
    }
};

TEST_F(DetailsTest, LoadFillsTheBoxesFromTheBankRowCollapsedAndLocked) {
    auto* w = showLogin();
    EXPECT_EQ(w->txtSN->Text(), "Green Hill College");
    EXPECT_EQ(w->txtSA->Text(), "School Address Here");
    EXPECT_EQ(w->txtTN->Text(), "0000000000");
    EXPECT_EQ(w->txtFN->Text(), "");
    EXPECT_EQ(w->txtZO->Text(), "Zone Name Here");
    EXPECT_EQ(w->txtPicture->Text(), "N/A");
    EXPECT_FALSE(w->txtPicture->isVisible());
    EXPECT_FALSE(w->Image4->hasPicture());
    EXPECT_EQ(w->Height(), 4200);
    EXPECT_DOUBLE_EQ(w->Shape1->Height(), 2339.697);
    EXPECT_TRUE(w->txtSN->Locked());
    EXPECT_FALSE(w->cmd_apply->isEnabled());
    EXPECT_FALSE(w->Command5->isEnabled());
    EXPECT_FALSE(w->Label84->isVisible());
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_FALSE(w->Command7->isVisible());
}

TEST_F(DetailsTest, MoreLessAndChangeSwitchThePanel) {
    auto* w = showLogin();
    click(w->Command1);
    EXPECT_EQ(w->Height(), 7065);
    EXPECT_TRUE(w->Command7->isVisible());
    EXPECT_TRUE(w->Label8->isVisible());
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_TRUE(w->Label84->isVisible());
    EXPECT_TRUE(w->txtSN->Locked());
    click(w->Command7);
    EXPECT_EQ(w->Height(), 4200);
    EXPECT_FALSE(w->Label84->isVisible());

    click(w->Command1);
    type(w->txt_pass, "admin");
    click(w->cmd_Change);
    for (auto* box : {w->txtSN, w->txtSA, w->txtTN, w->txtFN, w->txtEA, w->txtZO}) EXPECT_FALSE(box->Locked());
    EXPECT_EQ(focusOf(w), w->txtSN);
    EXPECT_EQ(w->txtSN->SelStart(), 0);
    EXPECT_EQ(w->txtSN->SelLength(), w->txtSN->Text().size());
    // While editing the panel can be left only by Apply.
    for (auto* b : {w->Command7, w->cmdOK, w->cmdCancel, w->cmd_Change}) EXPECT_FALSE(b->isEnabled()) << b->Name().toStdString();
    EXPECT_TRUE(w->Command5->isEnabled());
    EXPECT_TRUE(w->Command6->isEnabled());
    pressKey(w->txtSN, forms::vbKeyReturn);
    pressKey(w->txtSN, forms::vbKeyEscape);
    EXPECT_TRUE(w->isLoaded());
    EXPECT_FALSE(forms::isLoaded<frmLogin2>());
}

// Once the school is named, its details change only with the administrator password in the login's box.
TEST_F(DetailsTest, ChangeOfANamedSchoolNeedsThePassword) {
    struct Case {
        QString password, message, title;
    };
    const Case refused[] = {{"", "Please enter password.", "Password missing"},
                            {"wrong", "Invalid password.", "Acess Denied"},
                            {"Admin", "Invalid password.", "Acess Denied"}};
    auto* w = showLogin();
    click(w->Command1);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.password.toStdString());
        w->txt_pass->setText(c.password);
        expectMsgBox(c.message, vbInformation, c.title);
        click(w->cmd_Change);
        verifyMsgBoxes();
        for (auto* box : {w->txtSN, w->txtSA, w->txtTN, w->txtFN, w->txtEA, w->txtZO}) EXPECT_TRUE(box->Locked());
        EXPECT_FALSE(w->cmd_apply->isEnabled());
        EXPECT_FALSE(w->Command5->isEnabled());
        EXPECT_TRUE(w->cmdOK->isEnabled());
        EXPECT_TRUE(w->cmd_Change->isEnabled());
        EXPECT_EQ(w->txt_pass->Text(), "");
        EXPECT_EQ(focusOf(w), w->txt_pass);
    }
    type(w->txt_pass, "admin");
    click(w->cmd_Change);
    EXPECT_FALSE(w->txtSN->Locked());
    EXPECT_TRUE(w->cmd_apply->isEnabled());
    EXPECT_EQ(focusOf(w), w->txtSN);
}

// At the first start (the delivered placeholder name) the details are open without a password.
TEST_F(DetailsTest, ChangeOfThePlaceholderSchoolNeedsNoPassword) {
    auto* w = showLogin("School Name Here");
    click(w->Command1);
    click(w->cmd_Change);
    EXPECT_FALSE(w->txtSN->Locked());
    EXPECT_TRUE(w->cmd_apply->isEnabled());
}

TEST_F(DetailsTest, ApplyStoresTheDetailsAndClosesThePanel) {
    auto* w = editDetails();
    fill(w, {"St. Mary's College", "12 Main Street, Kandy", "0812223344", "0812223345", "office@stmarys.lk", "Kandy"});
    applyOk(w);
    const QList<QStringList> row = program->query("select sn, sa, tn, fn, ea, zo, Pic from Bank");
    EXPECT_EQ(row.value(0), QStringList({"St. Mary's College", "12 Main Street, Kandy", "0812223344", "0812223345",
                                         "office@stmarys.lk", "Kandy", "N/A"}));
    EXPECT_EQ(w->Height(), 4200);
    EXPECT_TRUE(w->txtSN->Locked());
    EXPECT_TRUE(w->cmdOK->isEnabled());
    EXPECT_TRUE(w->cmdCancel->isEnabled());
    EXPECT_FALSE(w->Command5->isEnabled());
    // Apply stays on and Change off until "More Details" swaps them back.
    EXPECT_TRUE(w->cmd_apply->isEnabled());
    EXPECT_FALSE(w->cmd_Change->isEnabled());
    click(w->Command1);
    EXPECT_TRUE(w->cmd_Change->isEnabled());
    EXPECT_FALSE(w->cmd_apply->isEnabled());

    // The stored name now passes the guard.
    click(w->Command7);
    w->txt_pass->setText(QString());
    type(w->txt_pass, "admin");
    click(w->cmdOK);
    EXPECT_TRUE(forms::isLoaded<frmLogin2>());
}

TEST_F(DetailsTest, ApplyRefusesEmptyDetailsOneAtATime) {
    const struct { int empty; const char* message; } cases[] = {
        {0, "Enter Correct School Name"},
        {1, "Enter Correct School Address"},
        {2, "Enter Correct Telephone number"},
        {5, "Enter Correct Zone Name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        forms::resetProgram();
        auto* w = editDetails();
        QStringList values{"Name", "Address", "0112", "", "", "Zone"};
        values[c.empty] = "";
        fill(w, values);
        expectMsgBox(c.message, forms::vbOKOnly, "");
        click(w->cmd_apply);
        verifyMsgBoxes();
        const QList<forms::TextBox*> boxes{w->txtSN, w->txtSA, w->txtTN, w->txtFN, w->txtEA, w->txtZO};
        EXPECT_EQ(focusOf(w), boxes[c.empty]);
        EXPECT_TRUE(w->cmd_apply->isEnabled());
        EXPECT_FALSE(w->cmdOK->isEnabled());
        EXPECT_EQ(bank("sn"), "Green Hill College");
        // Only the zone refusal comes after the fax and e-mail defaults.
        EXPECT_EQ(w->txtEA->Text(), c.empty == 5 ? "Email" : "");
        EXPECT_EQ(w->txtFN->Text(), "");
    }
}

TEST_F(DetailsTest, BlanksAreNotEmptyAndEmptyFaxAndEmailTakeTheirDefaults) {
    auto* w = editDetails();
    fill(w, {"   ", " ", "0112", "", "", "  "});
    applyOk(w);
    const QList<QStringList> row = program->query("select sn, sa, tn, fn, ea, zo from Bank");
    EXPECT_EQ(row.value(0), QStringList({"   ", " ", "0112", "", "Email", "  "}));
}

TEST_F(DetailsTest, NumberFilterEmptiesNonNumbersAndTrimsBlanks) {
    auto* w = editDetails();
    const struct { const char* text; const char* shown; } cases[] = {
        {"0812223344", "0812223344"}, {"  0812 ", "0812"}, {"081 2223344", ""}, {"081-2223344", ""},
        {"0812a", ""}, {"Tel", ""}, {"-12.5", "-12.5"}, {"1,500", "1,500"},
    };
    for (auto* box : {w->txtTN, w->txtFN}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(box->Name().toStdString() + " " + c.text);
            box->setText("9");
            box->setText(c.text);
            EXPECT_EQ(box->Text(), c.shown);
        }
    }
    // Typing: a blank after the last digit goes, the digits stay; a letter empties the whole box.
    w->txtTN->setText("");
    type(w->txtTN, "0812 ");
    EXPECT_EQ(w->txtTN->Text(), "0812");
    type(w->txtTN, "34");
    EXPECT_EQ(w->txtTN->Text(), "081234");
    type(w->txtTN, "x");
    EXPECT_EQ(w->txtTN->Text(), "");
    // A blank typed between two digits empties it too.
    w->txtTN->setText("0812");
    w->txtTN->setSelStart(2);
    type(w->txtTN, " ");
    EXPECT_EQ(w->txtTN->Text(), "");
}

TEST_F(DetailsTest, StoredTelephoneThatIsNoNumberShowsEmptyAndMustBeRetyped) {
    setBank("tn", "'011-2233'");
    auto* w = editDetails();
    EXPECT_EQ(w->txtTN->Text(), "");
    expectMsgBox("Enter Correct Telephone number", forms::vbOKOnly, "");
    click(w->cmd_apply);
    verifyMsgBoxes();
    type(w->txtTN, "0112233");
    applyOk(w);
    EXPECT_EQ(bank("tn"), "0112233");
}

TEST_F(DetailsTest, NullColumnsLoadAsEmptyText) {
    program->exec("UPDATE Bank SET sa = NULL, tn = NULL, fn = NULL, ea = NULL, Pic = NULL, zo = NULL");
    auto* w = showLogin();
    for (auto* box : {w->txtSA, w->txtTN, w->txtFN, w->txtEA, w->txtZO}) EXPECT_EQ(box->Text(), "") << box->Name().toStdString();
    EXPECT_FALSE(w->Image4->hasPicture());
    EXPECT_TRUE(w->Visible());
}

TEST_F(DetailsTest, LogoIsChosenShownAndStoredAtApply) {
    const QString logo = pictureFile();
    auto* w = editDetails();
    answerFileDialog(logo);
    click(w->Command5);
    ASSERT_EQ(fileDialogFilters().size(), 1);
    EXPECT_EQ(fileDialogFilters()[0],
              "Files Images (*.jpg; *.jpeg; *gif; *bmp; *png)|*.jpg*;*.jpeg*;*.gif*;*.bmp*;*.png*");
    EXPECT_EQ(w->txtPicture->Text(), logo);
    EXPECT_TRUE(w->Image4->hasPicture());
    EXPECT_EQ(bank("Pic"), "N/A");  // only Apply stores it
    applyOk(w);
    EXPECT_EQ(bank("Pic"), logo);

    // A cancelled dialog changes nothing.
    click(w->Command1);
    click(w->cmd_Change);
    answerFileDialog("");
    click(w->Command5);
    EXPECT_EQ(w->txtPicture->Text(), logo);
    EXPECT_TRUE(w->Image4->hasPicture());
}

TEST_F(DetailsTest, ChosenFileThatIsNoPictureIsRefusedWithAMessage) {
    const QString notPicture = QDir(program->folder()).filePath("notes.png");
    QFile f(notPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("plain text");
    f.close();
    auto* w = editDetails();
    answerFileDialog(notPicture);
    expectMsgBoxContaining("is not a picture");
    click(w->Command5);
    verifyMsgBoxes();
    EXPECT_EQ(w->txtPicture->Text(), "N/A");
    EXPECT_FALSE(w->Image4->hasPicture());
    EXPECT_TRUE(w->Command5->isEnabled());
}

TEST_F(DetailsTest, ChosenFileThatIsNoPictureKeepsTheLogoShownBefore) {
    const QString logo = pictureFile();
    setBank("Pic", "'" + logo + "'");
    auto* w = editDetails();
    ASSERT_TRUE(w->Image4->hasPicture());
    const QString missing = QDir(program->folder()).filePath("gone.jpg");
    answerFileDialog(missing);
    expectMsgBoxContaining(missing);
    click(w->Command5);
    verifyMsgBoxes();
    EXPECT_EQ(w->txtPicture->Text(), logo);
    EXPECT_TRUE(w->Image4->hasPicture());
    applyOk(w);
    EXPECT_EQ(bank("Pic"), logo);
}

TEST_F(DetailsTest, ClearLogoStoresNotApplicableOnlyAtApply) {
    setBank("Pic", "'" + pictureFile() + "'");
    auto* w = editDetails();
    EXPECT_TRUE(w->Image4->hasPicture());
    click(w->Command6);
    EXPECT_EQ(w->txtPicture->Text(), "N/A");
    EXPECT_FALSE(w->Image4->hasPicture());
    EXPECT_NE(bank("Pic"), "N/A");
    applyOk(w);
    EXPECT_EQ(bank("Pic"), "N/A");
    EXPECT_FALSE(w->Image4->hasPicture());
}

TEST_F(DetailsTest, StoredLogoThatIsNoPictureShowsNothingAndSaysSo) {
    for (const QString& path : {QString("/no/such/folder/logo.jpg"), QDir(program->folder()).filePath("mdb/salary.mdb")}) {
        SCOPED_TRACE(path.toStdString());
        forms::resetProgram();
        setBank("Pic", "'" + path + "'");
        expectMsgBoxContaining(path);
        auto* w = showLogin();
        verifyMsgBoxes();
        EXPECT_FALSE(w->Image4->hasPicture());
        EXPECT_EQ(w->txtPicture->Text(), path);
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(w->txtSN->Text(), "Green Hill College");
    }
}

TEST_F(DetailsTest, HolderReloadsFromBankAfterTheLoginClosedAndKeepsWhatItRead) {
    logIn();
    ASSERT_FALSE(forms::isLoaded<frmLogin>());
    program->exec("UPDATE Bank SET sn = 'Renamed School', sa = 'New Road', zo = 'North', Pic = 'N/A'");
    EXPECT_EQ(forms::form<frmLogin>()->txtSN->Text(), "Renamed School");
    auto* holder = forms::form<frmLogin>();
    EXPECT_FALSE(holder->Visible());
    EXPECT_EQ(holder->txtSA->Text(), "New Road");
    EXPECT_EQ(holder->txtZO->Text(), "North");
    EXPECT_EQ(holder->txtPicture->Text(), "N/A");
    program->exec("UPDATE Bank SET sn = 'Third Name'");
    EXPECT_EQ(forms::form<frmLogin>()->txtSN->Text(), "Renamed School");
}

TEST_F(DetailsTest, HolderReloadWithALogoThatIsNoPictureSaysSoAndStillServesTheDetails) {
    logIn();
    const QString missing = QDir(program->folder()).filePath("moved/logo.png");
    program->exec("UPDATE Bank SET sn = 'Renamed School', Pic = '" + missing + "'");
    expectMsgBoxContaining(missing);
    EXPECT_EQ(forms::form<frmLogin>()->txtSN->Text(), "Renamed School");
    verifyMsgBoxes();
    auto* holder = forms::form<frmLogin>();
    EXPECT_FALSE(holder->Visible());
    EXPECT_FALSE(holder->Image4->hasPicture());
    EXPECT_EQ(holder->txtPicture->Text(), missing);
    EXPECT_FALSE(forms::programEnded());
}
