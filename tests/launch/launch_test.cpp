#include "records/MainFixture.h"

#include "admin/frmEmployees.h"
#include "admin/frmLogin2.h"
#include "admin/frm_Settings.h"
#include "history/frmBackup.h"
#include "records/frmView.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>

namespace {

class LaunchTest : public MainWindowTest {
protected:
    frmMain* shown() {
        teacher(1);
        frmMain* w = open();
        w->Show();
        return w;
    }
    static bool panelOpen(frmMain* w) {
        const bool open = w->Frame13->Visible();
        EXPECT_EQ(w->Command12->Visible(), open);
        EXPECT_EQ(w->Command11->Visible(), !open);
        return open;
    }
    // The mouse moving over a control, through the widget under the pointer.
    static void mouseOver(QWidget* under) {
        const QPointF at(3, 3);
        QMouseEvent move(QEvent::MouseMove, at, under->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(under, &move);
    }
};

}  // namespace

// "Previous " and "Exit" ask first; only Yes acts.
TEST_F(LaunchTest, PreviousAndExitConfirm) {
    frmMain* w = shown();
    expectMsgBox("Are you sure, you want to Previous screen ? ", forms::vbYesNo, "Login 2", forms::vbNo);
    click(w->Command9);
    EXPECT_FALSE(forms::isLoaded<frmLogin2>());

    expectMsgBox("Are you sure, you want to Previous screen ? ", forms::vbYesNo, "Login 2", forms::vbYes);
    click(w->Command9);
    ASSERT_TRUE(forms::isLoaded<frmLogin2>());
    EXPECT_TRUE(forms::form<frmLogin2>()->Visible());
    EXPECT_EQ(forms::form<frmLogin2>()->Text1->Text(), "");
    EXPECT_TRUE(w->Visible());
    // A second Yes brings back the same window, not a fresh load.
    forms::form<frmLogin2>()->Text1->setText("mark");
    expectMsgBox("Are you sure, you want to Previous screen ? ", forms::vbYesNo, "Login 2", forms::vbYes);
    click(w->Command9);
    EXPECT_TRUE(forms::form<frmLogin2>()->Visible());
    EXPECT_EQ(forms::form<frmLogin2>()->Text1->Text(), "mark");
    forms::form<frmLogin2>()->Text1->setText("");

    expectMsgBox("Do you really want to Exit the program?", forms::vbYesNo + forms::vbExclamation, "Exit", forms::vbNo);
    click(w->cmdExit);
    EXPECT_FALSE(forms::programEnded());
    EXPECT_TRUE(w->Visible());

    expectMsgBox("Do you really want to Exit the program?", forms::vbYesNo + forms::vbExclamation, "Exit", forms::vbYes);
    click(w->cmdExit);
    EXPECT_TRUE(forms::programEnded());
}

TEST_F(LaunchTest, MinimizeAndViewAll) {
    frmMain* w = shown();
    click(w->Command6);
    EXPECT_EQ(w->WindowState(), forms::vbMinimized);
    click(w->cmdView);
    EXPECT_TRUE(forms::form<frmView>()->Visible());
}

// "BackUp" shows the borderless backup window beside the main window, which stays open.
TEST_F(LaunchTest, BackUpShowsTheBackupWindow) {
    frmMain* w = shown();
    click(w->cmdBackUp);
    frmBackup* b = forms::form<frmBackup>();
    EXPECT_TRUE(b->Visible());
    EXPECT_TRUE(b->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(b->lbl_path->Caption(), "No Backup made previously");
    EXPECT_TRUE(w->Visible());
    b->Text1->setText("changed");
    click(w->cmdBackUp);  // an open window only comes forward
    EXPECT_EQ(forms::form<frmBackup>()->Text1->Text(), "changed");
}

// The panel opens and closes with the two picture buttons; "Operator Setting" and "Password Setting"
// open their windows and close the panel; the options window has its password box focused and selected.
TEST_F(LaunchTest, PanelButtons) {
    frmMain* w = shown();
    EXPECT_FALSE(panelOpen(w));
    EXPECT_FALSE(w->Image3->Visible());
    EXPECT_FALSE(w->Image5->Visible());
    click(w->Command11);
    EXPECT_TRUE(panelOpen(w));
    click(w->Command12);
    EXPECT_FALSE(panelOpen(w));

    click(w->Command11);
    click(w->Command10);
    EXPECT_FALSE(panelOpen(w));
    EXPECT_TRUE(forms::form<frmEmployees>()->Visible());

    click(w->Command11);
    click(w->cmdPWset);
    EXPECT_FALSE(panelOpen(w));
    frm_Settings* s = forms::form<frm_Settings>();
    EXPECT_TRUE(s->Visible());
    EXPECT_EQ(focusOf(s), s->txt_pass1);
    EXPECT_EQ(s->txt_pass1->Text(), "admin");
    EXPECT_EQ(s->txt_pass1->SelStart(), 0);
    EXPECT_EQ(s->txt_pass1->SelLength(), 5);
}

// Moving the mouse over the print buttons shows the paper orientation they print in.
TEST_F(LaunchTest, HoverPicturesFollowTheMouse) {
    frmMain* w = shown();
    click(w->Command11);
    struct Step { QWidget* under; bool landscape, portrait; };
    const Step steps[] = {
        {w->cmdCheque->inputWidget(), true, false},
        {w->cmdPrint->inputWidget(), false, true},
        {w->cmdOCheque->inputWidget(), true, false},
        {w->Frame13->findChild<QGroupBox*>(), false, false},
        {w->cmdPrint->inputWidget(), false, true},
    };
    for (const Step& s : steps) {
        ASSERT_NE(s.under, nullptr);
        mouseOver(s.under);
        EXPECT_EQ(w->Image3->Visible(), s.landscape);
        EXPECT_EQ(w->Image5->Visible(), s.portrait);
    }
}
