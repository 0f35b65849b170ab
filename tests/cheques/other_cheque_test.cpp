// The "Other Cheque" entry window.
#include "cheques/ChequeFixture.h"

namespace {
class ChequeEntryTest : public ChequeTest {};
}  // namespace

TEST_F(ChequeEntryTest, LoadState) {
    mainWindow();
    panelButton(&frmMain::cmdOCheque);
    EXPECT_EQ(sys::printer().Orientation(), sys::Printer::Landscape);
    frmOthCheque* e = forms::form<frmOthCheque>();
    ASSERT_TRUE(e->Visible());
    EXPECT_EQ(e->Caption(), "Other Cheque");
    EXPECT_EQ(e->palette().brush(QPalette::Window).texture().size(), QSize(700, 308));  // the blank cheque
    EXPECT_EQ(e->txtDate->Text(), "2010/03/05");
    EXPECT_EQ(e->txtFAmount->Text(), "0.00");
    EXPECT_EQ(e->txtName->Text(), " ");
    EXPECT_EQ(e->txtPurpose->Text(), " ");
    EXPECT_EQ(focusOf(e), e->txtName);
    EXPECT_EQ(e->cmdPC->Caption(), "To print");
    EXPECT_FALSE(forms::form<frmMain>()->Frame13->Visible());
}

// Enter walks payee, amount (all selected), purpose, "To print", and presses it.
TEST_F(ChequeEntryTest, EnterChain) {
    mainWindow();
    panelButton(&frmMain::cmdOCheque);
    frmOthCheque* e = forms::form<frmOthCheque>();
    type(e->txtName, "Nimal");
    pressKey(e->txtName, forms::vbKeyReturn);
    EXPECT_EQ(focusOf(e), e->txtFAmount);
    EXPECT_EQ(e->txtFAmount->SelStart(), 0);
    EXPECT_EQ(e->txtFAmount->SelLength(), 4);
    type(e->txtFAmount, "1234.5");
    EXPECT_EQ(e->txtFAmount->Text(), "1234.5");
    pressKey(e->txtFAmount, forms::vbKeyReturn);
    EXPECT_EQ(focusOf(e), e->txtPurpose);
    EXPECT_EQ(e->txtPurpose->SelLength(), 0);
    type(e->txtPurpose, "Books");
    pressKey(e->txtPurpose, forms::vbKeyReturn);
    EXPECT_EQ(focusOf(e), e->cmdPC);
    EXPECT_FALSE(forms::isLoaded<frmCheque1>());
    pressKey(e->cmdPC, forms::vbKeyReturn);
    ASSERT_TRUE(forms::isLoaded<frmCheque1>());
    frmCheque1* q = forms::form<frmCheque1>();
    EXPECT_TRUE(q->Visible());
    EXPECT_EQ(q->Label5->Caption(), "Nimal ");  // the design's blank stays
    EXPECT_EQ(q->Label2->Caption(), "Books ");
    EXPECT_EQ(q->txtValue->Text(), "***1,234.50");
}

// The entry window keeps its text across "To print"; a loaded cheque is only brought back until its "Exit";
// the entry window's "Exit" shows the main window and starts the next one afresh.
TEST_F(ChequeEntryTest, TextsKeptAcrossToPrint) {
    frmMain* w = mainWindow();
    panelButton(&frmMain::cmdOCheque);
    frmOthCheque* e = forms::form<frmOthCheque>();
    e->txtName->setText("A. Perera");
    e->txtFAmount->setText("100");
    click(e->cmdPC);
    e->txtFAmount->setText("200");
    click(e->cmdPC);
    EXPECT_EQ(e->txtName->Text(), "A. Perera");
    EXPECT_EQ(e->txtFAmount->Text(), "200");
    EXPECT_EQ(forms::form<frmCheque1>()->txtValue->Text(), "***100.00");
    click(forms::form<frmCheque1>()->Command2);
    click(e->cmdPC);
    EXPECT_EQ(forms::form<frmCheque1>()->txtValue->Text(), "***200.00");

    w->Hide();
    click(e->cmdExit);
    EXPECT_FALSE(forms::isLoaded<frmOthCheque>());
    EXPECT_TRUE(forms::isLoaded<frmCheque1>());  // the cheque stays open
    EXPECT_TRUE(w->Visible());
    panelButton(&frmMain::cmdOCheque);
    EXPECT_EQ(forms::form<frmOthCheque>()->txtName->Text(), " ");
    EXPECT_EQ(forms::form<frmOthCheque>()->txtFAmount->Text(), "0.00");
}
