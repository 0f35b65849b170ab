#include "editing/EditFixture.h"

namespace {

const QString Saved = "The record has been saved successfully.";
const int YesNo = forms::vbYesNo | forms::vbExclamation;

QString salaryQuestion(const QString& text) {
    return "The bank \"" + text +
           "\" is not in the bank list, so this salary will be in no deposit letter or payee total. Save it anyway?";
}
QString loanQuestion(const QString& loan, const QString& text) {
    return "The " + loan + " bank \"" + text +
           "\" is not in the loan bank list, so this instalment will be in no bank's loan schedule. Save it anyway?";
}
QString guruQuestion(const QString& text) {
    return "The Gurusetha bank \"" + text +
           "\" is not in the Gurusetha bank list, so this instalment will not be in the Gurusetha letter. Save it "
           "anyway?";
}

}  // namespace

// "Save" of a bank the letters would not find asks first: No keeps everything and puts the clerk back in the
// box, Yes stores it. Listed banks, in any letter case, never ask; nor does a loan bank without an instalment.
TEST_F(EditTest, BankOutsideItsListAsksBeforeSaving) {
    struct Case {
        const char* combo;
        QString typed;
        const char* amount;  // the instalment box given amountText, or null
        QString amountText;
        const char* column;
        const char* popUp;  // the frame shown again on No, or null
        QString question;   // empty: saved without a question
    };
    const Case cases[] = {
        {"cmbBank", "boc", nullptr, "", "Bank", nullptr, ""},
        {"cmbBank", "nATION tRUST", nullptr, "", "Bank", nullptr, ""},
        {"cmbBank", "Regional D.B", nullptr, "", "Bank", nullptr, ""},
        {"cmbBank", "Cheque", nullptr, "", "Bank", nullptr, ""},
        {"cmbBank", "None", nullptr, "", "Bank", nullptr, ""},
        {"cmbBank", "RETURN", nullptr, "", "Bank", nullptr, ""},
        {"cmbBank", "Sampth", nullptr, "", "Bank", nullptr, salaryQuestion("Sampth")},
        {"cmbBank", "BOC ", nullptr, "", "Bank", nullptr, salaryQuestion("BOC ")},
        {"cmbBank", "Regional DB", nullptr, "", "Bank", nullptr, salaryQuestion("Regional DB")},
        {"cmbLoanBank", "financial co.", "txtLoanSchoolIII", "500", "loanBank", "Frame3", ""},
        {"cmbLoanBank", "Sampth", "txtLoanSchoolIII", "500", "loanBank", "Frame3",
         loanQuestion("Bank Loan I", "Sampth")},
        {"cmbLoanBank", "Sampth", "txtLoanSchoolIII", "0.00", "loanBank", "Frame3", ""},
        {"cmbLoanBank1", "Bank X", "txtLoanSchoolIV", "250", "loanBank1", "Frame8",
         loanQuestion("Bank Loan II", "Bank X")},
        {"cmbGuruBank", "PEOPLES", "txtGuruS", "250", "Gurubank", "Frame2", ""},
        {"cmbGuruBank", "BOC", "txtGuruS", "250", "Gurubank", "Frame2", guruQuestion("BOC")},
    };
    for (const Case& c : cases) {
        for (bool adding : {true, false}) {
            for (int answer : {forms::vbNo, forms::vbYes}) {
                if (c.question.isEmpty() && answer == forms::vbNo) continue;
                SCOPED_TRACE((QString(c.combo) + " = \"" + c.typed + "\"" + (adding ? ", adding" : ", editing") +
                              (answer == forms::vbNo ? ", No" : ""))
                                 .toStdString());
                restart();
                teacher(1, {{"BS", 1000}, {"Bank", "HNB"}});
                teacher(2);
                frmMain* w = openShown();
                if (adding) {
                    click(w->cmdAdd);
                    w->txtName->setText("New Teacher");
                    w->txtBS->setText("1000");
                } else {
                    edit(w);
                }
                if (c.amount) w->control<forms::TextBox>(c.amount)->setText(c.amountText);
                auto* combo = w->control<forms::ComboBox>(c.combo);
                if (c.popUp) w->control(c.popUp)->setVisible(true);
                w->FocusAndSelect(combo);
                type(combo, c.typed);
                ASSERT_EQ(combo->Text(), c.typed);
                if (c.popUp) {
                    pressKey(combo, forms::vbKeyReturn);  // moves on and closes the pop-up
                    ASSERT_FALSE(w->control(c.popUp)->Visible());
                }
                const auto stored = rows();
                const QStringList shown = screen(w);
                if (!c.question.isEmpty()) expectMsgBox(c.question, YesNo, "Bank", answer);
                if (answer == forms::vbNo) {
                    click(w->cmdSave);
                    verifyMsgBoxes();
                    EXPECT_EQ(rows(), stored);
                    EXPECT_EQ(screen(w), shown);
                    EXPECT_EQ(modeOf(w), adding ? Adding : Editing);
                    EXPECT_EQ(focusOf(w), combo);
                    if (c.popUp) { EXPECT_TRUE(w->control(c.popUp)->Visible()); }
                    continue;
                }
                save(w);
                EXPECT_EQ(modeOf(w), Browse);
                EXPECT_EQ(column(adding ? 3 : 1, c.column), c.typed);
                EXPECT_EQ(rows().size(), adding ? 3 : 2);
            }
        }
    }
}

// Each bank outside its list is asked about in turn; a No on a later one still saves nothing.
TEST_F(EditTest, EveryBankOutsideItsListIsAskedAbout) {
    teacher(1, {{"BS", 1000}});
    teacher(2);
    frmMain* w = openShown();
    edit(w);
    w->cmbBank->setText("Sampth");
    w->txtLoanSchoolIII->setText("100");
    w->cmbLoanBank->setText("Sampth");
    const auto stored = rows();
    expectMsgBox(salaryQuestion("Sampth"), YesNo, "Bank", forms::vbYes);
    expectMsgBox(loanQuestion("Bank Loan I", "Sampth"), YesNo, "Bank", forms::vbNo);
    click(w->cmdSave);
    verifyMsgBoxes();
    EXPECT_EQ(rows(), stored);
    EXPECT_EQ(focusOf(w), w->cmbLoanBank);
    EXPECT_EQ(modeOf(w), Editing);
}
