#include "editing/EditFixture.h"

#include "records/frmView.h"

namespace {

class EntryTest : public EditTest {
protected:
    QString focused(frmMain* w) { return focusOf(w) ? focusOf(w)->Name() : QString("<none>"); }
    // Whether the focused control's whole text is selected.
    static bool wholeSelected(forms::Control* c) {
        if (auto* t = qobject_cast<forms::TextBox*>(c)) return t->SelStart() == 0 && t->SelLength() == t->Text().size();
        if (auto* b = qobject_cast<forms::ComboBox*>(c)) return b->SelStart() == 0 && b->SelLength() == b->Text().size();
        return false;
    }
    void enter(frmMain* w) { pressKey(focusOf(w), forms::vbKeyReturn); }
};

}  // namespace

// A new teacher keyed in with Enter alone, from the pay sheet number to "Save", through two pop-ups.
TEST_F(EntryTest, RecordKeyedInWithEnterOnly) {
    teacher(1);
    frmMain* w = openShown();
    click(w->cmdAdd);
    struct Field {
        const char* box;
        const char* typed;  // replaces the selected text; "" keeps it
    };
    const Field fields[] = {
        {"txtPSNo", "PS-9"},      {"cmbTitle", "Mrs. "},     {"txtName", "Silva"},     {"txtAccNum", "12345"},
        {"cmbBank", "BOC"},       {"txtBS", "25000"},        {"txtIncre", ""},         {"txtCoLE", "1000"},
        {"txtFA", ""},            {"txtOthAll", ""},         {"txtSpA", ""},           {"txtPriAll", ""},
        {"txtWNOP", "500"},       {"txtWNOPArr", ""},        {"txtComLoan", ""},       {"txtHouseRent", ""},
        {"txtStamp", ""},         {"txtAgra", ""},           {"txtEDCS", ""},          {"txtFestiAd", ""},
        {"txtTenMLoan", ""},      {"txtPrLoan", ""},         {"txtOthLoanI", ""},      {"txtOthLoanII", ""},
        {"txtWelfareLoan", ""},   {"txtWelfare", "100"},     {"txtLoanSchoolI", ""},   {"txtLoanSchoolII", ""},
        {"txtLoanSchoolIII", "1500"}, {"txtLoanAcc", "LA-1"}, {"cmbLoanBank", "Sampath"}, {"txtLoanSchoolIV", ""},
        {"txtGuruS", "250"},      {"txtGuruAcc", "G-7"},     {"cmbGuruBank", ""},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.box);
        ASSERT_EQ(focused(w), f.box);
        EXPECT_TRUE(wholeSelected(focusOf(w)));
        if (*f.typed) type(focusOf(w), f.typed);
        if (QString(f.box) == "txtGuruAcc") { EXPECT_EQ(w->cmbGuruBank->Text(), "Peoples"); }
        enter(w);
    }
    EXPECT_EQ(focused(w), "cmdSave");
    for (forms::Frame* popUp : {w->Frame3, w->Frame8, w->Frame2}) EXPECT_FALSE(popUp->Visible()) << popUp->Name().toStdString();
    expectMsgBox("The record has been saved successfully.");
    enter(w);  // Enter on the focused "Save"
    verifyMsgBoxes();
    const std::pair<const char*, const char*> stored[] = {
        {"TeaNo", "2"},        {"PSNo", "PS-9"},      {"Title", "Mrs. "},  {"Name", "Silva"},     {"AccNum", "12345"},
        {"Bank", "BOC"},       {"BS", "25000"},       {"CoLe", "1000"},    {"Total", "26000"},    {"WNOP", "500"},
        {"Welfare", "100"},    {"LoanSchIII", "1500"}, {"loanAcc", "LA-1"}, {"loanBank", "Sampath"},
        {"LoanSchIV", "0"},    {"loanBank1", "None"}, {"Gurusetha", "250"}, {"Guruacc", "G-7"}, {"Gurubank", "Peoples"},
        {"TotalDedu", "2350"}, {"FAmount", "23650"},  {"BLTot", "1750"},   {"Dedu1", "1850"}};
    for (auto [col, value] : stored) EXPECT_EQ(column(2, col), value) << col;
    EXPECT_EQ(modeOf(w), Browse);
}

// Releasing Up moves one text box back with its text selected; the combos and the first field keep Up.
TEST_F(EntryTest, UpMovesBack) {
    teacher(1, {{"LoanSchIV", 40}});
    frmMain* w = openShown();
    edit(w);
    struct Case {
        const char *from, *to;
        int shift;
    };
    const Case cases[] = {
        {"txtPSNo", "txtTeaNo", 0},          {"txtName", "cmbTitle", 0},          {"txtAccNum", "txtName", 0},
        {"txtBS", "cmbBank", 0},             {"txtWNOP", "txtPriAll", 0},         {"txtWelfareLoan", "txtOthLoanII", 0},
        {"txtLoanSchoolIII", "txtLoanSchoolII", 0}, {"txtIncre", "txtBS", forms::vbShiftMask},
        {"txtGuruS", "txtLoanSchoolIV", 0},  {"txtTeaNo", "txtTeaNo", 0},         {"txtTotal", "txtTotal", 0},
        {"txtLoanAcc1", "txtLoanAcc1", 0},
    };
    // Bank Loan II's pop-up is open: Up from Gurusetha still goes to the amount box.
    w->FocusAndSelect(w->txtLoanSchoolIV);
    enter(w);
    ASSERT_TRUE(w->Frame8->Visible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        pressKey(w->control(c.from), forms::vbKeyUp, c.shift);
        EXPECT_EQ(focused(w), c.to);
        if (QString(c.from) != c.to) { EXPECT_TRUE(wholeSelected(focusOf(w))); }
    }
    // Up in the salary bank combo steps its list instead of moving on.
    w->cmbBank->setListIndex(4);
    pressKey(w->txtBS, forms::vbKeyUp);
    pressKey(focusOf(w), forms::vbKeyUp);
    EXPECT_EQ(focused(w), "cmbBank");
    EXPECT_EQ(w->cmbBank->Text(), "Commercial");
}

// Enter in a field that is not in the chain, or another key in one that is, moves nothing.
TEST_F(EntryTest, OnlyEnterInAChainFieldMoves) {
    teacher(1);
    frmMain* w = openShown();
    edit(w);
    pressKey(w->txtTotal, forms::vbKeyReturn);
    EXPECT_EQ(focused(w), "txtTotal");
    w->FocusAndSelect(w->txtBS);
    type(w->txtBS, "7");
    pressKey(w->txtBS, forms::vbKeyDown);
    EXPECT_EQ(focused(w), "txtBS");
    EXPECT_EQ(w->txtBS->Text(), "7");
    // From the teacher number the focus moves without selecting; from there on it selects.
    pressKey(w->txtTeaNo, forms::vbKeyReturn);
    EXPECT_EQ(focused(w), "txtPSNo");
    enter(w);
    EXPECT_EQ(focused(w), "cmbTitle");
    EXPECT_TRUE(wholeSelected(w->cmbTitle));
}

// The end of the chain: "Save" while adding or editing, "Next" while browsing, also after a grid pick.
TEST_F(EntryTest, EndOfTheChain) {
    struct Case {
        const char* what;
        std::function<void(frmMain*)> prepare;
        const char* end;
    };
    const Case cases[] = {
        {"adding", [this](frmMain* w) { click(w->cmdAdd); }, "cmdSave"},
        {"editing", [this](frmMain* w) { edit(w); }, "cmdSave"},
        {"browsing", [](frmMain*) {}, "cmdNext"},
        {"after a grid pick",
         [this](frmMain* w) {
             click(w->cmdView);
             dblClickRow(forms::form<frmView>()->DG1, 1);
             ASSERT_FALSE(w->cmdUpdate->Enabled());
         },
         "cmdNext"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        teacher(1);
        teacher(2);
        frmMain* w = openShown();
        c.prepare(w);
        for (const char* guru : {"txtGuruS", "cmbGuruBank"}) {  // zero amount, and Enter in the pop-up's bank
            w->FocusAndSelect(w->txtGuruS);
            if (QString(guru) == "cmbGuruBank") {
                w->txtGuruS->setText("10");
                enter(w);
                enter(w);
                ASSERT_EQ(focused(w), guru);
                EXPECT_TRUE(w->Frame2->Visible());
            }
            enter(w);
            EXPECT_EQ(focused(w), c.end) << guru;
            EXPECT_FALSE(w->Frame2->Visible());
        }
    }
}

// Enter in a loan or Gurusetha amount: "0" and "0.00" go on with the bank "None", anything else opens the pop-up.
TEST_F(EntryTest, PopUpsOpenForANonZeroAmount) {
    teacher(1);
    frmMain* w = openShown();
    edit(w);
    struct Case {
        const char *amount, *typed;
        forms::Frame* popUp;  // null: no pop-up
        const char *focus, *bank;
    };
    const Case cases[] = {
        {"txtLoanSchoolIII", "0", nullptr, "txtLoanSchoolIV", "None"},
        {"txtLoanSchoolIII", "0.00", nullptr, "txtLoanSchoolIV", "None"},
        {"txtLoanSchoolIII", "", w->Frame3, "txtLoanAcc", "HNB"},
        {"txtLoanSchoolIII", " 0", w->Frame3, "txtLoanAcc", "HNB"},
        {"txtLoanSchoolIII", "00", w->Frame3, "txtLoanAcc", "HNB"},
        {"txtLoanSchoolIII", "0.000", w->Frame3, "txtLoanAcc", "HNB"},
        {"txtLoanSchoolIII", "0.0", w->Frame3, "txtLoanAcc", "HNB"},
        {"txtLoanSchoolIII", "-0", w->Frame3, "txtLoanAcc", "HNB"},
        {"txtLoanSchoolIII", "1500", w->Frame3, "txtLoanAcc", "HNB"},
        {"txtLoanSchoolIV", "0", nullptr, "txtGuruS", "None"},
        {"txtLoanSchoolIV", "75", w->Frame8, "txtLoanAcc1", "HNB"},
        {"txtGuruS", "250", w->Frame2, "txtGuruAcc", "Peoples"},
        {"txtGuruS", "0.00", nullptr, "cmdSave", "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString(c.amount) + " = \"" + c.typed + "\"").toStdString());
        for (forms::Frame* f : {w->Frame3, w->Frame8, w->Frame2}) f->setVisible(false);
        w->control<forms::TextBox>(c.amount)->setText(c.typed);
        for (forms::ComboBox* bank : {w->cmbLoanBank, w->cmbLoanBank1}) bank->setText("HNB");
        w->cmbGuruBank->setText("None");
        pressKey(w->control(c.amount), forms::vbKeyReturn);
        EXPECT_EQ(focused(w), c.focus);
        if (c.popUp) { EXPECT_TRUE(c.popUp->Visible()); }
        for (forms::Frame* f : {w->Frame3, w->Frame8, w->Frame2})
            if (f != c.popUp) { EXPECT_FALSE(f->Visible()) << f->Name().toStdString(); }
        const char* combo = QString(c.amount) == "txtLoanSchoolIII" ? "cmbLoanBank"
                            : QString(c.amount) == "txtLoanSchoolIV" ? "cmbLoanBank1"
                                                                     : "cmbGuruBank";
        EXPECT_EQ(text(w, combo), c.bank);
    }
}

// The pop-up closes on Enter in its bank or on its "OK"; a zero typed while it is open leaves it open.
TEST_F(EntryTest, PopUpClosesOnItsBankOrOk) {
    teacher(1);
    frmMain* w = openShown();
    edit(w);
    w->txtLoanSchoolIV->setText("75");
    pressKey(w->txtLoanSchoolIV, forms::vbKeyReturn);
    type(w->txtLoanAcc1, "ACC-2");
    w->txtLoanSchoolIV->setText("0");
    pressKey(w->txtLoanSchoolIV, forms::vbKeyReturn);
    EXPECT_TRUE(w->Frame8->Visible());
    EXPECT_EQ(w->cmbLoanBank1->Text(), "None");
    EXPECT_EQ(w->txtLoanAcc1->Text(), "ACC-2");
    EXPECT_EQ(focused(w), "txtGuruS");

    click(w->Command5);  // "OK"
    EXPECT_FALSE(w->Frame8->Visible());
    EXPECT_EQ(focused(w), "txtGuruS");
    EXPECT_TRUE(wholeSelected(w->txtGuruS));

    w->txtLoanSchoolIII->setText("10");
    pressKey(w->txtLoanSchoolIII, forms::vbKeyReturn);
    pressKey(w->txtLoanAcc, forms::vbKeyReturn);
    EXPECT_EQ(focused(w), "cmbLoanBank");
    pressKey(w->cmbLoanBank, forms::vbKeyReturn);
    EXPECT_FALSE(w->Frame3->Visible());
    EXPECT_EQ(focused(w), "txtLoanSchoolIV");
}

// Choosing "Cheque" as the salary bank puts "00" in the account; the test is exact.
TEST_F(EntryTest, ChequeSetsTheAccountToDoubleZero) {
    teacher(1, {{"AccNum", "5566"}, {"Bank", "Commercial"}});
    frmMain* w = openShown();
    edit(w);
    struct Case {
        const char* what;
        std::function<void()> choose;
        const char* account;
    };
    const Case cases[] = {
        {"picked from the list", [&] { pick(w->cmbBank, 2); }, "00"},
        {"typed in lower case", [&] { w->FocusAndSelect(w->cmbBank); type(w->cmbBank, "cheque"); pressKey(w->cmbBank, forms::vbKeyReturn); }, "5566"},
        {"typed, then Enter", [&] { w->FocusAndSelect(w->cmbBank); type(w->cmbBank, "Cheque"); pressKey(w->cmbBank, forms::vbKeyReturn); }, "00"},
        {"Up from the next entry", [&] { pick(w->cmbBank, 3); pressKey(w->cmbBank, forms::vbKeyUp); }, "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->txtAccNum->setText("5566");
        w->cmbBank->setText("Commercial");
        c.choose();
        EXPECT_EQ(w->txtAccNum->Text(), c.account);
    }
    // Another bank chosen later keeps the "00".
    pick(w->cmbBank, 5);
    EXPECT_EQ(w->txtAccNum->Text(), "00");
}

// Only Enter in its bank or its "OK" closes a pop-up: editing, saving and moving leave it shown.
TEST_F(EntryTest, PopUpStaysShownThroughEditingAndMoving) {
    teacher(1);
    teacher(2);
    frmMain* w = openShown();
    edit(w);
    w->txtLoanSchoolIII->setText("10");
    pressKey(w->txtLoanSchoolIII, forms::vbKeyReturn);
    ASSERT_TRUE(w->Frame3->Visible());
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Clear", [&] { click(w->cmdClear); }},
        {"Save", [&] { save(w); }},
        {"Next", [&] { click(w->cmdNext); }},
        {"Add", [&] { click(w->cmdAdd); }},
        {"Cancel",
         [&] {
             expectMsgBox("Do you really want to cancel this update?", forms::vbYes);
             expectMsgBox("Last Record");
             click(w->cmdCancel);
         }},
    };
    for (const auto& [what, act] : steps) {
        SCOPED_TRACE(what);
        act();
        verifyMsgBoxes();
        EXPECT_TRUE(w->Frame3->Visible());
        EXPECT_FALSE(w->Frame8->Visible());
    }
}
