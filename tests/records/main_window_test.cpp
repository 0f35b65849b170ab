#include "records/MainFixture.h"

#include "admin/frmLogin.h"
#include "families/MoneyPass.h"
#include "families/SalaryRowShowing.h"

namespace {
const QStringList entered{"txtBS",        "txtCoLE",         "txtFA",          "txtIncre",        "txtSpA",
                          "txtPriAll",    "txtOthAll",       "txtWNOP",        "txtStamp",        "txtAgra",
                          "txtEDCS",      "txtPrLoan",       "txtComLoan",     "txtFestiAd",      "txtOthLoanII",
                          "txtTenMLoan",  "txtWNOPArr",      "txtHouseRent",   "txtOthLoanI",     "txtLoanSchoolI",
                          "txtLoanSchoolII", "txtWelfare",   "txtWelfareLoan", "txtLoanSchoolIII", "txtLoanSchoolIV",
                          "txtGuruS"};
}  // namespace

// The 950 example, box by box, after the load and after the record grid's copy of the pass.
TEST_F(MainWindowTest, LoadFormatsEveryMoneyBox) {
    teacher(1, {{"BS", 950}, {"loanAcc", "77"}, {"loanBank", "Sampath"}, {"Guruacc", "5"}, {"Gurubank", "Peoples"}});
    frmMain* w = open();
    for (const QString& box : entered) EXPECT_EQ(text(w, box), box == "txtBS" ? "950.00" : "0.00") << box.toStdString();
    const std::pair<const char*, const char*> derived[] = {
        {"txtTotal", "950.00"}, {"txtDedu", "0.00"},     {"txtWFTot", "0.00"}, {"txtBLoan", "0.00"},
        {"txtTotalDedu", "0.00"}, {"txtDedu1", "0.00"}, {"txtFAmount", "950"}, {"txtDedu2", "950"}};
    for (auto [box, shown] : derived) EXPECT_EQ(text(w, box), shown) << box;
    EXPECT_EQ(w->Label89->Caption(), "0.00");
    for (const char* acc : {"txtLoanAcc", "txtLoanAcc1", "txtGuruAcc"}) EXPECT_EQ(text(w, acc), "0") << acc;
    for (const char* bank : {"cmbLoanBank", "cmbLoanBank1", "cmbGuruBank"}) EXPECT_EQ(text(w, bank), "None") << bank;
    EXPECT_EQ(w->Caption(), "Salary Database");

    // The grid's pick writes the same row and runs its own copy: only "Full Amount" differs.
    QStringList texts;
    QString problem;
    ASSERT_TRUE(data::salaryRowTexts(w->rs, &texts, &problem));
    const QStringList before = screen(w);
    records::showSalaryTexts(*w, texts);
    EXPECT_TRUE(records::runMoneyPass(*w, records::gridPass()));
    QStringList after = screen(w);
    EXPECT_EQ(text(w, "txtDedu2"), "950.00");
    after[30] = before[30];
    EXPECT_EQ(after, before);
}

TEST_F(MainWindowTest, AmountsRoundHalfToEvenAndNetPayDropsTrailingZeros) {
    struct Case { double bs; const char *shownBS, *netPay; };
    const Case cases[] = {{12.125, "12.12", "12.12"},   {12.375, "12.38", "12.38"},   {987.5, "987.50", "987.5"},
                          {987.25, "987.25", "987.25"}, {-12.3, "-12.30", "-12.3"},
                          {12345678901.0, "12345678901.00", "12345678901"}};
    const int n = int(std::size(cases));
    for (int i = 0; i < n; ++i) teacher(i + 1, {{"BS", cases[i].bs}});
    frmMain* w = open();
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].shownBS);
        EXPECT_EQ(w->txtBS->Text(), cases[i].shownBS);
        EXPECT_EQ(w->txtTotal->Text(), cases[i].shownBS);
        EXPECT_EQ(w->txtDedu2->Text(), cases[i].netPay);
        EXPECT_EQ(w->txtFAmount->Text(), cases[i].netPay);
        if (i + 1 < n) w->cmdNext_Click();
    }
}

// Before the pass a grouped amount counts as its leading number; the pass reads it whole.
TEST_F(MainWindowTest, GroupedAmountBeforeAndAfterThePass) {
    teacher(1);
    frmMain* w = open();
    w->LockRecordBoxes(false);
    w->txtBS->setText("1,500");
    EXPECT_EQ(w->txtTotal->Text(), "1");
    EXPECT_EQ(w->txtFAmount->Text(), "1");
    EXPECT_TRUE(w->FormatAmounts());
    EXPECT_EQ(w->txtBS->Text(), "1500.00");
    EXPECT_EQ(w->txtTotal->Text(), "1500.00");
    EXPECT_EQ(w->txtFAmount->Text(), "1500");
}

// A zero loan shows account "0" and bank "None" whatever is stored; a loan that is not zero keeps its own.
TEST_F(MainWindowTest, ZeroLoanResetAfterLoad) {
    teacher(1, {{"LoanSchIII", 0}, {"loanAcc", "123"}, {"loanBank", "Sampath"},
                {"LoanSchIV", 1500}, {"loanAcc1", "456"}, {"loanBank1", "HNB"},
                {"Gurusetha", 0}, {"Guruacc", "789"}, {"Gurubank", "Peoples"}});
    frmMain* w = open();
    EXPECT_EQ(w->txtLoanAcc->Text(), "0");
    EXPECT_EQ(w->cmbLoanBank->Text(), "None");
    EXPECT_EQ(w->txtLoanAcc1->Text(), "456");
    EXPECT_EQ(w->cmbLoanBank1->Text(), "HNB");
    EXPECT_EQ(w->txtGuruAcc->Text(), "0");
    EXPECT_EQ(w->cmbGuruBank->Text(), "None");
    EXPECT_EQ(w->txtLoanSchoolIV->Text(), "1500.00");
    EXPECT_EQ(w->txtBLoan->Text(), "1500.00");
}

// Four welfare amounts already in two-decimal form change no text in the pass: the stored total stays.
TEST_F(MainWindowTest, StoredWelfareTotalStaysWhenNoInputChanges) {
    teacher(1);
    teacher(2, {{"LoanSchI", 125.25}, {"LoanSchII", 125.25}, {"Welfare", 125.25}, {"WelfareLoan", 125.25},
                {"WFTot", 999}});
    frmMain* w = open();
    w->cmdNext_Click();
    EXPECT_EQ(w->txtWelfare->Text(), "125.25");
    EXPECT_EQ(w->txtWFTot->Text(), "999.00");
    EXPECT_EQ(w->txtDedu1->Text(), "501.00");
    EXPECT_EQ(w->Label89->Caption(), "501.00");
}

TEST_F(MainWindowTest, NavigationMessagesAndCounter) {
    for (int no : {30, 10, 20}) teacher(no);
    frmMain* w = open();
    struct Step { void (frmMain::*move)(); const char* message; const char* title; const char* teaNo; const char* counter; };
    const Step steps[] = {
        {nullptr, nullptr, nullptr, "10", "1 of 3"},
        {&frmMain::cmdPrevious_Click, "First Record", "First", "10", "1 of 3"},
        {&frmMain::cmdNext_Click, nullptr, nullptr, "20", "2 of 3"},
        {&frmMain::cmdLast_Click, nullptr, nullptr, "30", "3 of 3"},
        {&frmMain::cmdNext_Click, "Last Record", "Last", "30", "3 of 3"},
        {&frmMain::cmdPrevious_Click, nullptr, nullptr, "20", "2 of 3"},
        {&frmMain::cmdFirst_Click, nullptr, nullptr, "10", "1 of 3"},
        {&frmMain::cmdFirst_Click, nullptr, nullptr, "10", "1 of 3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.counter);
        if (s.message) expectMsgBox(s.message, forms::vbOKOnly | forms::vbExclamation, s.title);
        if (s.move) (w->*s.move)();
        verifyMsgBoxes();
        EXPECT_EQ(w->txtTeaNo->Text(), s.teaNo);
        EXPECT_EQ(w->txtName->Text(), QString("Teacher ") + s.teaNo);
        EXPECT_EQ(counter(w), s.counter);
    }
    // The buttons are the way the user moves.
    expectMsgBox("Last Record");
    click(w->cmdLast);
    click(w->cmdNext);
    EXPECT_EQ(counter(w), "3 of 3");
}

TEST_F(MainWindowTest, OneRowTable) {
    teacher(1, {{"BS", 100}});
    frmMain* w = open();
    EXPECT_EQ(counter(w), "1 of 1");
    expectMsgBox("Last Record", forms::vbOKOnly | forms::vbExclamation, "Last");
    w->cmdNext_Click();
    expectMsgBox("First Record", forms::vbOKOnly | forms::vbExclamation, "First");
    w->cmdPrevious_Click();
    EXPECT_EQ(counter(w), "1 of 1");
    EXPECT_EQ(w->txtBS->Text(), "100.00");
}

// "Update" follows the role exactly; after "Move Next" the administrator's focus is on it.
TEST_F(MainWindowTest, UpdateGateFollowsTheRole) {
    struct Case { const char* role; bool enabled; };
    for (Case c : {Case{"Administrator", true}, Case{"administrator", false}, Case{"", false}}) {
        SCOPED_TRACE(c.role);
        forms::resetProgram();
        program.reset();
        program = std::make_unique<TempProgram>();
        for (int no = 1; no <= 3; ++no) teacher(no);
        frmMain* w = open(c.role);
        EXPECT_TRUE(w->cmdUpdate->Enabled());  // the load leaves it as laid out
        w->cmdUpdate->setEnabled(false);       // as the record grid's pick does
        w->cmdFirst_Click();
        EXPECT_FALSE(w->cmdUpdate->Enabled());
        for (auto move : {&frmMain::cmdNext_Click, &frmMain::cmdPrevious_Click, &frmMain::cmdLast_Click}) {
            w->cmdUpdate->setEnabled(!c.enabled);
            (w->*move)();
            EXPECT_EQ(w->cmdUpdate->Enabled(), c.enabled);
        }
        w->cmdFirst_Click();
        w->cmdNext_Click();
        EXPECT_EQ(focusOf(w) == w->cmdUpdate, c.enabled);
    }
}

TEST_F(MainWindowTest, BrowseStateAfterLoad) {
    teacher(1);
    frmMain* w = open();
    EXPECT_TRUE(w->txtBS->Locked());
    EXPECT_TRUE(w->cmbBank->Locked());
    EXPECT_FALSE(w->cmdClear->Enabled());
    EXPECT_FALSE(w->cmdCancel->Enabled());
    EXPECT_TRUE(w->cmdAdd->Visible());
    EXPECT_FALSE(w->cmdSave->Visible());
    for (const char* name : {"Frame2", "Frame3", "Frame8", "Frame5", "Frame13", "Command12", "Image3", "Image5"}) {
        forms::Control* hidden = w->control(name);
        EXPECT_FALSE(hidden->Visible()) << name;
    }
    EXPECT_TRUE(w->Command11->Visible());
    EXPECT_EQ(w->cmbBank->ListCount(), 14);
    EXPECT_EQ(w->cmbBank->List(1), "None");
    EXPECT_EQ(w->cmbLoanBank1->List(14), "Other");
    EXPECT_EQ(w->cmbGuruBank->List(1), "Peoples");
    EXPECT_EQ(w->cmbTitle->List(0), "Mr. ");
    EXPECT_EQ(w->cmbTitle->Text(), "Mr. ");
    w->Show();
    EXPECT_EQ(focusOf(w), w->cmdNext);
}

// The banner shows the school name of the hidden school-details holder.
TEST_F(MainWindowTest, BannerFromSchoolDetails) {
    program->exec("update Bank set sn = 'Royal College'");
    teacher(1);
    frmMain* w = open();
    EXPECT_EQ(w->Label78->Caption(), "Royal College");
    EXPECT_EQ(w->Label78->Caption(), forms::form<frmLogin>()->txtSN->Text());
}

TEST_F(MainWindowTest, EmptyTableOpensWithAddAsTheWayOn) {
    frmMain* w = open();
    EXPECT_EQ(counter(w), "0 of 0");
    for (const QString& box : data::salaryBoxNames())
        if (box.startsWith("txt")) { EXPECT_EQ(text(w, box), "") << box.toStdString(); }
    EXPECT_TRUE(w->cmdAdd->Visible());
    EXPECT_TRUE(w->cmdAdd->Enabled());
    for (forms::CommandButton* b : {w->cmdFirst, w->cmdPrevious, w->cmdNext, w->cmdLast, w->cmdUpdate, w->cmdDelete})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A pass that meets a box without a number leaves the screen exactly as it was and says so.
TEST_F(MainWindowTest, PassOnANonNumberLeavesTheRecordUnchanged) {
    teacher(1, {{"BS", 100}, {"Gurusetha", 25}, {"Guruacc", "9"}, {"Gurubank", "Peoples"}});
    frmMain* w = open();
    w->LockRecordBoxes(false);
    w->txtWNOP->setText("12.345");
    w->txtGuruS->setText("0.00");  // the reset runs as the clerk types
    w->txtGuruAcc->setText("44");
    w->txtCoLE->setText("abc");
    const QStringList before = screen(w);
    expectMsgBox("The amount in \"Cost of leaving\" is not a number: \"abc\".\n"
                 "The record on the screen was left as it was.",
                 forms::vbOKOnly | forms::vbExclamation, "Amounts");
    EXPECT_FALSE(w->FormatAmounts());
    EXPECT_EQ(screen(w), before);
    // The live totals still work afterwards.
    w->txtCoLE->setText("10");
    EXPECT_EQ(w->txtTotal->Text(), "110");
}

// The record grid's copy stops at a box without a number and leaves the later boxes alone.
TEST_F(MainWindowTest, GridPassStopsAtANonNumber) {
    teacher(1, {{"BS", 100}, {"CoLe", 7}});
    frmMain* w = open();
    w->LockRecordBoxes(false);
    w->txtBS->setText("100");
    w->txtCoLE->setText("7");
    w->txtWNOP->setText("x");
    EXPECT_FALSE(records::runMoneyPass(*w, records::gridPass()));
    EXPECT_EQ(w->txtWNOP->Text(), "x");
    EXPECT_EQ(w->txtBS->Text(), "100");
    EXPECT_EQ(w->txtStamp->Text(), "0.00");  // untouched after the failure
    EXPECT_TRUE(msgBoxes().isEmpty());
}

// A pop-up panel hides the boxes under it: frames are opaque.
TEST_F(MainWindowTest, PopUpPanelHidesTheBoxesUnderIt) {
    teacher(1, {{"BS", 950}});
    frmMain* w = open();
    w->Show();
    w->Frame5->setVisible(true);
    w->Frame5->raise();
    const QImage shot = w->grab().toImage();
    // txtName lies under the panel; a point inside both shows the panel, not the box's white.
    const QRect box(w->txtName->mapTo(w, QPoint(0, 0)), w->txtName->size());
    const QRect panel(w->Frame5->mapTo(w, QPoint(0, 0)), w->Frame5->size());
    const QRect both = box.intersected(panel.adjusted(4, 20, -4, -4));
    ASSERT_FALSE(both.isEmpty());
    EXPECT_NE(shot.pixelColor(both.center()), QColor(Qt::white));
}
