// "Full Details" from the main window: one window, loaded once until "Exit"; its loan lists.
#include "summaries/FullDetailsFixture.h"

namespace {
class FullDetailsLaunchTest : public FullDetailsTest {
protected:
    void SetUp() override {
        FullDetailsTest::SetUp();
        setCities();
    }
};
}  // namespace

TEST_F(FullDetailsLaunchTest, SecondPressShowsTheSameTotalsExitThenFresh) {
    teacher(1, {{"BS", 100}, {"Bank", "BOC"}, {"FAmount", 100}});
    frmFull* f = openFull();
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->txtBS->Text(), "100.00");
    teacher(2, {{"BS", 50}, {"Bank", "BOC"}, {"FAmount", 50}});
    f->Hide();
    click(forms::form<frmMain>()->cmdFuDetail);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->txtBS->Text(), "100.00");
    EXPECT_EQ(f->Text8->Text(), "100.00");

    click(f->Command1);
    EXPECT_FALSE(forms::isLoaded<frmFull>());
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(f->FullRecordset.State(), db::adStateClosed);
    EXPECT_FALSE(forms::programEnded());

    click(forms::form<frmMain>()->cmdFuDetail);
    f = forms::form<frmFull>();
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->txtBS->Text(), "150.00");
    EXPECT_EQ(f->Text8->Text(), "150.00");
    EXPECT_TRUE(msgBoxes().isEmpty());
}

TEST_F(FullDetailsLaunchTest, LoanListsHoldFifteenBanksAllFirst) {
    frmFull* f = openFull();
    const QStringList expected{"All", "Cheque", "Commercial", "Rural", "Peoples", "BOC", "Seylan", "NSB",
                               "Regional D.B", "Sampath", "HNB", "DFCC", "Nation Trust", "Financial Co.", "Other"};
    const std::pair<forms::ComboBox*, const char*> lists[] = {{f->cmbLoanBank3, "Bank Loan I"},
                                                              {f->cmbLoanBank4, "Bank Loan II"}};
    for (auto [combo, prompt] : lists) {
        EXPECT_EQ(combo->Text(), prompt);
        QStringList items;
        for (int i = 0; i < combo->ListCount(); ++i) items << combo->List(i);
        EXPECT_EQ(items, expected);
    }
    // a second load does not add them twice
    click(f->Command1);
    click(forms::form<frmMain>()->cmdFuDetail);
    EXPECT_EQ(forms::form<frmFull>()->cmbLoanBank3->ListCount(), 15);
}
