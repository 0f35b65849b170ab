// The window runtime: loading, unloading, text changes, keys, buttons, lists, options, timers, focus.
#include "TestWindows.h"
#include "support/WindowTest.h"

#include "platform/report/Rows.h"
#include "platform/vb/Value.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <memory>
#include <gtest/gtest-spi.h>

using namespace forms;

class Runtime : public WindowTest {};

// ---- Loading and unloading ----

TEST_F(Runtime, TouchLoadsHiddenOnceAndShowOnlyBringsToFront) {
    EXPECT_FALSE(isLoaded<frmTest>());
    auto* w = form<frmTest>();
    EXPECT_TRUE(w->isLoaded());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->loads, 1);
    form<frmTest>()->Text1->setText("kept");
    form<frmTest>()->Show();
    EXPECT_TRUE(w->isVisible());
    form<frmTest>()->Show();
    EXPECT_EQ(w->loads, 1);
    EXPECT_EQ(w->Text1->Text(), "kept");
    EXPECT_EQ(activeForm(), w);
}

TEST_F(Runtime, UnloadResetsControlsKeepsMembersAndTouchReloads) {
    auto* w = form<frmTest>();
    form<frmOther>();  // another window stays loaded: no end
    w->Show();
    w->Text1->setText("typed");
    w->cmb->setListIndex(2);
    w->upperCase = true;
    w->Unload();
    EXPECT_FALSE(w->isLoaded());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->unloads, 1);
    EXPECT_TRUE(w->log.contains("QueryUnload 1"));
    EXPECT_FALSE(programEnded());

    auto* again = form<frmTest>();
    EXPECT_EQ(again, w);  // one instance for the whole program
    EXPECT_EQ(again->loads, 2);
    EXPECT_TRUE(again->upperCase);                // members live on
    EXPECT_EQ(again->Text1->Text(), "");          // controls are back in design state
    EXPECT_EQ(again->cmb->ListIndex(), -1);
    EXPECT_EQ(again->txtLocked->Text(), "fixed");
    EXPECT_FALSE(again->isVisible());
}

TEST_F(Runtime, UnloadCancelledByHandlerKeepsWindow) {
    auto* w = form<frmTest>();
    w->cancelUnload = 1;
    w->Unload();
    EXPECT_TRUE(w->isLoaded());
    EXPECT_FALSE(programEnded());
}

TEST_F(Runtime, UnloadingTheLastWindowEndsTheProgram) {
    form<frmTest>()->Show();
    form<frmOther>()->Show();
    form<frmOther>()->Unload();
    EXPECT_FALSE(programEnded());
    auto* w = form<frmTest>();
    w->Text1->setText("x");
    w->Unload();
    EXPECT_TRUE(programEnded());
    // Code after the unload keeps running; touching the window again loads it again.
    EXPECT_EQ(form<frmTest>()->loads, 2);
}

TEST_F(Runtime, TitleBarCloseUnloadsWithControlMenuMode) {
    auto* w = form<frmTest>();
    w->Show();
    closeWindow(w);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(w->log.contains("QueryUnload 0"));
    EXPECT_TRUE(programEnded());
}

TEST_F(Runtime, EndUnloadsEverythingWithoutHandlers) {
    auto* w = form<frmTest>();
    form<frmOther>()->Show();
    End();
    EXPECT_TRUE(programEnded());
    EXPECT_FALSE(isLoaded<frmTest>());
    EXPECT_FALSE(isLoaded<frmOther>());
    EXPECT_EQ(w->unloads, 0);
}

TEST_F(Runtime, ResetGivesFreshWindowObjects) {
    form<frmTest>()->upperCase = true;
    resetProgram();
    EXPECT_FALSE(form<frmTest>()->upperCase);
    EXPECT_EQ(form<frmTest>()->loads, 1);
}

// A window is made only by its touch: one made any other way would be a second instance, in no list.
TEST_F(Runtime, WindowIsMadeOnlyByItsTouch) {
    EXPECT_THROW(std::make_unique<frmBare>(), std::logic_error);
    EXPECT_FALSE(isLoaded<frmBare>());
    frmBare* w = form<frmBare>();
    EXPECT_EQ(form<frmBare>(), w);
    EXPECT_TRUE(listedWindow<frmBare>());
}

TEST_F(Runtime, DesignMistakeIsReportedAtLoad) {
    EXPECT_THROW(form<frmBroken>(), std::logic_error);
}

TEST_F(Runtime, SecondHandlerOnOneEventIsRefusedAtLoad) {
    try {
        form<frmTwice>();
        ADD_FAILURE() << "a second handler of Text1_Change passed";
    } catch (const std::logic_error& e) {
        EXPECT_TRUE(QString(e.what()).contains("frmTwice")) << e.what();
        EXPECT_TRUE(QString(e.what()).contains("Text1_Change")) << e.what();
    }
}

TEST_F(Runtime, ActivateRaisedWhenWindowBecomesActive) {
    auto* o = form<frmOther>();
    o->Show();
    EXPECT_EQ(o->activations, 1);
    form<frmTest>()->Show();
    o->Show();  // brought back to the front
    EXPECT_EQ(o->activations, 2);
    EXPECT_EQ(o->loads, 1);
    form<frmTest>()->Show();
    o->Hide();
    EXPECT_EQ(activeForm(), form<frmTest>());
}

// ---- Text changes ----

TEST_F(Runtime, ChangeRaisedOnceInsideTheWriteOnlyWhenTextDiffers) {
    auto* w = form<frmTest>();
    w->log.clear();
    w->Text1->setText("a");
    EXPECT_EQ(w->log, QStringList({"Change a", "Change end a"}));
    w->Text1->setText("a");
    EXPECT_EQ(w->log.size(), 2);
    w->Text1->setText("");
    EXPECT_EQ(w->log.size(), 4);
}

TEST_F(Runtime, ReentrantWritesComeToRest) {
    auto* w = form<frmTest>();
    w->upperCase = true;
    w->log.clear();
    w->Text1->setText("abc");
    EXPECT_EQ(w->Text1->Text(), "ABC");
    // The inner change runs to its end inside the outer one.
    EXPECT_EQ(w->log, QStringList({"Change abc", "Change ABC", "Change end ABC", "Change end ABC"}));
}

TEST_F(Runtime, NumberFilterEmptiesTrimsAndMovesCaretToEnd) {
    auto* w = form<frmTest>();
    w->Show();
    struct Case { QString typed, shown; } cases[] = {
        {"123", "123"}, {"12 ", "12"}, {"1a", ""}, {"1 2", "12"}, {"-5", "5"}, {"7.5", "7.5"},
    };
    for (const auto& c : cases) {
        w->txtNum->setText("");
        type(w->txtNum, c.typed);
        EXPECT_EQ(w->txtNum->Text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(w->txtNum->SelStart(), c.shown.size()) << c.typed.toStdString();
    }
    w->txtNum->setText("12");  // a blank between two digits empties the box
    w->txtNum->SetFocus();
    w->txtNum->setSelStart(1);
    type(w->txtNum, " ");
    EXPECT_EQ(w->txtNum->Text(), "");
    w->txtNum->setText(" 42 ");  // a write from code runs the filter too
    EXPECT_EQ(w->txtNum->Text(), "42");
}

// ---- Keys ----

TEST_F(Runtime, TypingRaisesKeyEventsAndKeyPressCanRewriteOrSwallow) {
    auto* w = form<frmTest>();
    w->Show();
    w->log.clear();
    type(w->Text1, "x#a");
    EXPECT_EQ(w->Text1->Text(), "xb");
    EXPECT_EQ(w->log.filter("KeyPress"), QStringList({"KeyPress 120", "KeyPress 35", "KeyPress 97"}));
    EXPECT_TRUE(w->log.contains("KeyDown 88 0"));
    EXPECT_TRUE(w->log.contains("KeyUp 88 0"));
    w->log.clear();
    pressKey(w->Text1, vbKeyUp, vbShiftMask);
    EXPECT_EQ(w->log, QStringList({"KeyDown 38 1", "KeyUp 38 1"}));
}

TEST_F(Runtime, KeyUpOncePerPhysicalRelease) {
    auto* w = form<frmTest>();
    w->Show();
    w->Text1->SetFocus();
    w->log.clear();
    for (bool repeat : {true, true, false}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(w->Text1->inputWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(w->Text1->inputWidget(), &release);
    }
    EXPECT_EQ(w->log.filter("KeyUp").size(), 1);
    EXPECT_EQ(w->log.filter("KeyDown").size(), 3);
}

TEST_F(Runtime, LockedBlocksTypingNotCodeWrites) {
    auto* w = form<frmTest>();
    w->Show();
    w->log.clear();
    EXPECT_TRUE(w->txtLocked->SetFocus());  // focusable
    type(w->txtLocked, "zz");
    pressKey(w->txtLocked, vbKeyBack);
    EXPECT_EQ(w->txtLocked->Text(), "fixed");
    EXPECT_EQ(w->log.filter("Locked KeyPress").size(), 3);  // key events still raised
    w->txtLocked->setText("code");
    EXPECT_EQ(w->txtLocked->Text(), "code");
    EXPECT_EQ(w->log.last(), "Locked Change code");
}

TEST_F(Runtime, MaxLengthLimitsTypingOnly) {
    auto* w = form<frmTest>();
    w->Show();
    type(w->txtMax, "12345");
    EXPECT_EQ(w->txtMax->Text(), "123");
    w->txtMax->setSelStart(0);
    w->txtMax->setSelLength(3);
    type(w->txtMax, "9");  // replacing a selection is allowed
    EXPECT_EQ(w->txtMax->Text(), "9");
    w->txtMax->setText("1234567");
    EXPECT_EQ(w->txtMax->Text(), "1234567");
}

TEST_F(Runtime, EnterPressesDefaultEscPressesCancelEnterOnButtonPressesIt) {
    auto* w = form<frmTest>();
    w->Show();
    w->log.clear();
    pressKey(w->Text1, vbKeyReturn);
    EXPECT_EQ(w->log.filter(QRegularExpression("^(OK|Cancel|Other|KeyPress.*)$")), QStringList({"OK"}));
    w->log.clear();
    pressKey(w->cmb, vbKeyEscape);
    EXPECT_EQ(w->log, QStringList({"LostFocus Text1", "Cancel"}));
    w->log.clear();
    pressKey(w->cmdOther, vbKeyReturn);
    EXPECT_EQ(w->log.filter(QRegularExpression("^(OK|Cancel|Other)$")), QStringList({"Other"}));

    // A disabled default button lets Enter reach the box.
    w->cmdOK->setEnabled(false);
    w->log.clear();
    pressKey(w->Text1, vbKeyReturn);
    EXPECT_TRUE(w->log.contains("KeyPress 13"));
    EXPECT_FALSE(w->log.contains("OK"));
}

TEST_F(Runtime, SendKeysSelectsWholeTextAndMovesToEnd) {
    auto* w = form<frmTest>();
    w->Show();
    w->Text1->setText("hello");
    w->Text1->SetFocus();
    SendKeys("{HOME}+{END}");
    EXPECT_EQ(w->Text1->SelStart(), 0);
    EXPECT_EQ(w->Text1->SelLength(), 5);
    EXPECT_EQ(w->Text1->SelText(), "hello");
    SendKeys("{END}");
    EXPECT_EQ(w->Text1->SelStart(), 5);
    EXPECT_EQ(w->Text1->SelLength(), 0);
}

TEST_F(Runtime, WriteFromCodePutsCaretAtStart) {
    auto* w = form<frmTest>();
    w->Text1->setText("abc");
    EXPECT_EQ(w->Text1->SelStart(), 0);
    w->Text1->setSelStart(1);
    w->Text1->setSelLength(10);
    EXPECT_EQ(w->Text1->SelText(), "bc");
}

// ---- Focus ----

TEST_F(Runtime, FocusTrackedOnHiddenWindowsAndMovesInTabOrder) {
    auto* w = form<frmTest>();
    EXPECT_TRUE(w->Text1->SetFocus());
    EXPECT_EQ(focusOf(w), w->Text1);
    w->log.clear();
    pressKey(w->Text1, vbKeyTab);
    EXPECT_EQ(focusOf(w), w->txtLocked);
    EXPECT_EQ(w->log, QStringList({"LostFocus Text1"}));
    pressKey(w->txtLocked, vbKeyTab, vbShiftMask);
    EXPECT_EQ(focusOf(w), w->Text1);
    EXPECT_TRUE(w->log.contains("GotFocus Text1"));
}

TEST_F(Runtime, HiddenOrDisabledControlsRefuseFocus) {
    auto* w = form<frmTest>();
    w->Text1->SetFocus();
    w->cmdOther->setVisible(false);
    EXPECT_FALSE(w->cmdOther->SetFocus());
    w->cmdCancel->setEnabled(false);
    EXPECT_FALSE(w->cmdCancel->SetFocus());
    w->Frame1->setVisible(false);
    EXPECT_FALSE(w->txtInFrame->SetFocus());
    EXPECT_TRUE(w->txtInFrame->Visible());  // its own property stays
    EXPECT_EQ(focusOf(w), w->Text1);
    EXPECT_FALSE(w->Label1->SetFocus());
}

TEST_F(Runtime, HidingTheFocusedControlMovesFocusOn) {
    auto* w = form<frmTest>();
    w->cmdOK->SetFocus();
    w->cmdOK->setVisible(false);
    EXPECT_EQ(focusOf(w), w->cmdCancel);
    w->cmdCancel->setEnabled(false);
    EXPECT_EQ(focusOf(w), w->cmdOther);
}

TEST_F(Runtime, ShowFocusesFirstInTabOrder) {
    auto* w = form<frmTest>();
    w->Show();
    EXPECT_EQ(focusOf(w), w->Text1);
}

// ---- Buttons, lists, options, check boxes ----

TEST_F(Runtime, ClickOnDisabledButtonFailsTheTest) {
    auto* w = form<frmTest>();
    w->cmdOK->setEnabled(false);
    EXPECT_NONFATAL_FAILURE(click(form<frmTest>()->cmdOK), "disabled or hidden");
    form<frmTest>()->cmdOther->setValue(true);  // Value = True clicks from code
    EXPECT_TRUE(form<frmTest>()->log.contains("Other"));
}

TEST_F(Runtime, ComboClickOnListIndexWriteAndUserPick) {
    auto* w = form<frmTest>();
    w->Show();
    w->log.clear();
    w->cmb->setListIndex(1);
    EXPECT_EQ(w->log, QStringList({"cmb Click 1 Beta"}));
    EXPECT_EQ(w->cmb->Text(), "Beta");
    w->cmb->setListIndex(1);  // unchanged: no event
    EXPECT_EQ(w->log.size(), 1);
    w->cmb->setText("Gamma");  // a text write raises Change and selects the entry silently
    EXPECT_EQ(w->log.last(), "cmb Change Gamma");
    EXPECT_EQ(w->cmb->ListIndex(), 2);
    w->cmb->SetFocus();
    w->log.clear();
    pressKey(w->cmb, vbKeyUp);  // the arrow keys choose entries
    EXPECT_EQ(w->log, QStringList({"cmb Click 1 Beta"}));
    pick(w->cmb, 0);
    EXPECT_EQ(w->log.last(), "cmb Click 0 Alpha");
    w->log.clear();
    w->cmb->setSelStart(0);
    w->cmb->setSelLength(5);
    type(w->cmb, "Zed");
    EXPECT_EQ(w->cmb->Text(), "Zed");
    EXPECT_EQ(w->cmb->ListIndex(), -1);
    EXPECT_EQ(w->log.filter("Change").size(), 3);
    EXPECT_EQ(w->cmb->ListCount(), 3);
    EXPECT_EQ(w->cmb->List(2), "Gamma");
    w->cmb->Clear();
    EXPECT_EQ(w->cmb->ListCount(), 0);
    EXPECT_EQ(w->cmb->Text(), "");
    EXPECT_THROW(w->cmb->setListIndex(0), vb::Error);
}

TEST_F(Runtime, OptionGroupsByContainerAndCanBeEmpty) {
    auto* w = form<frmTest>();
    EXPECT_TRUE(w->opt3->Value());  // design value
    w->log.clear();
    w->opt1->setValue(true);
    EXPECT_TRUE(w->opt1->Value());
    EXPECT_TRUE(w->opt3->Value());  // other container, other group
    w->opt2->setValue(true);
    EXPECT_FALSE(w->opt1->Value());
    EXPECT_EQ(w->log, QStringList({"opt1", "opt2"}));
    w->opt2->setValue(false);
    EXPECT_FALSE(w->opt1->Value());
    EXPECT_FALSE(w->opt2->Value());
    click(w->opt1);
    EXPECT_TRUE(w->opt1->Value());
}

TEST_F(Runtime, CheckBoxValueRaisesClickWhenChanged) {
    auto* w = form<frmTest>();
    w->log.clear();
    w->Check1->setValue(1);
    w->Check1->setValue(1);
    click(w->Check1);
    EXPECT_EQ(w->log, QStringList({"Check 1", "Check 0"}));
    EXPECT_EQ(w->Check1->Value(), 0);
}

// ---- Timer ----

TEST_F(Runtime, TimerTicksByHandWhileEnabledAndLoaded) {
    auto* w = form<frmTest>();
    w->log.clear();
    tick(w->Timer1, 3);
    EXPECT_EQ(w->log.count("Tick"), 3);
    w->Timer1->setEnabled(false);
    tick(w->Timer1);
    EXPECT_EQ(w->log.count("Tick"), 3);
    w->Timer1->setEnabled(true);
    forms::Timer* old = w->Timer1;
    form<frmOther>();
    w->Unload();
    old->Tick();  // an unloaded window's timer is stopped
    EXPECT_EQ(w->log.count("Tick"), 3);
    EXPECT_EQ(w->Timer1->Interval(), 100);
}

// ---- Message boxes ----

TEST_F(Runtime, MsgBoxScriptedWithDefaultTitle) {
    expectMsgBox("Do you really want to Exit the program?", vbYesNo + vbQuestion, "", vbYes);
    EXPECT_EQ(MsgBox("Do you really want to Exit the program?", vbYesNo + vbQuestion), vbYes);
    expectMsgBoxContaining("password", vbOK);
    EXPECT_EQ(MsgBox("Invalid password.", vbInformation, "Acess Denied"), vbOK);
    ASSERT_EQ(msgBoxes().size(), 2);
    EXPECT_EQ(msgBoxes()[0].title, "Tarvo");
    EXPECT_EQ(msgBoxes()[0].buttons(), vbYesNo);
    EXPECT_EQ(msgBoxes()[0].icon(), vbQuestion);
    EXPECT_EQ(msgBoxes()[1].title, "Acess Denied");
}

TEST_F(Runtime, UnexpectedMsgBoxFailsAndGetsTheSafeAnswer) {
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = MsgBox("Surprise", vbYesNo), "unexpected message box");
    EXPECT_EQ(answer, vbNo);
}

TEST_F(Runtime, ErrorEscapingAHandlerIsShownNotFatal) {
    auto* o = form<frmOther>();
    expectMsgBoxContaining("Either BOF or EOF is True");
    click(o->cmdGo);
    EXPECT_TRUE(o->isLoaded());
}

// ---- Geometry, pictures, grid ----

TEST_F(Runtime, TwipsReadBackExactlyAndPlaceInPixels) {
    auto* w = form<frmTest>();
    w->Text1->Move(150, 300, 2339.697, 315);
    EXPECT_DOUBLE_EQ(w->Text1->Height(), 315);
    EXPECT_DOUBLE_EQ(w->Text1->Width(), 2339.697);
    EXPECT_EQ(w->Text1->geometry(), QRect(10, 20, 156, 21));
    EXPECT_EQ(w->txtInFrame->geometry().topLeft(), QPoint(8, 64));  // relative to its frame
    w->setHeight(7065);
    EXPECT_DOUBLE_EQ(w->Height(), 7065);
    EXPECT_EQ(w->Label1->Caption(), "Caption");
    EXPECT_EQ(w->Label1->Alignment(), vbCenter);
    EXPECT_TRUE(w->Label1->font().bold());
    EXPECT_EQ(w->cmdOther->ToolTipText(), "Another button");
}

TEST_F(Runtime, ImageLoadsPicturesAndReportsUnreadableFiles) {
    auto* w = form<frmTest>();
    QTemporaryDir dir;
    const QString png = dir.filePath("logo.png"), bad = dir.filePath("notes.png");
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(png));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();

    w->Image1->LoadPicture(png);
    EXPECT_TRUE(w->Image1->hasPicture());
    try {
        w->Image1->LoadPicture(bad);
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 481);
    }
    EXPECT_TRUE(w->Image1->hasPicture());  // the old picture stays
    EXPECT_FALSE(w->Image1->tryLoadPicture(dir.filePath("missing.png")));
    w->Image1->LoadPicture("");
    EXPECT_FALSE(w->Image1->hasPicture());
}

TEST_F(Runtime, GridShowsRowsHeadingsWidthsAndPicksCurrentRow) {
    auto* w = form<frmTest>();
    using vb::Value;
    const auto rows = std::make_shared<report::Rows>(
        QStringList{"TeaNo", "Name"},
        std::vector<std::vector<Value>>{{Value(1), Value(QString("Perera"))}, {Value(2), Value()}, {Value(10), Value(QString("Silva"))}});
    w->DG1->setDataSource(rows);
    EXPECT_EQ(w->DG1->RowCount(), 3);
    EXPECT_EQ(w->DG1->ColumnCaption(1), "Name");
    w->DG1->setColumnCaption(0, "No");
    w->DG1->setColumnWidth(1, 900);
    EXPECT_EQ(w->DG1->ColumnCaption(0), "No");
    EXPECT_DOUBLE_EQ(w->DG1->ColumnWidth(1), 900);
    const auto* table = static_cast<QTableView*>(w->DG1->inputWidget());
    EXPECT_EQ(table->columnWidth(1), forms::px(900)) << "as shown";
    EXPECT_EQ(w->DG1->ColumnText(1), "Perera");  // first row current after binding
    w->log.clear();
    dblClickRow(w->DG1, 2);
    EXPECT_EQ(w->log, QStringList({"Pick 10"}));
    EXPECT_EQ(w->DG1->Row(), 2);
    w->DG1->setRow(1);
    EXPECT_EQ(w->DG1->ColumnText(1), "") << "Null shows empty";
    w->DG1->setDataSource(rows);  // bound again: headings and widths return to the defaults
    EXPECT_EQ(w->DG1->ColumnCaption(0), "TeaNo");
    EXPECT_DOUBLE_EQ(w->DG1->ColumnWidth(1), w->DG1->DefaultColumnWidth());
    EXPECT_EQ(table->columnWidth(1), forms::px(w->DG1->DefaultColumnWidth())) << "as shown";
    EXPECT_EQ(w->DG1->Row(), 0);
    w->DG1->setDataSource(std::make_shared<report::Rows>(QStringList{"TeaNo"}, std::vector<std::vector<Value>>{}));
    EXPECT_EQ(w->DG1->Row(), -1);
    EXPECT_EQ(w->DG1->ColumnText(0), "");
    EXPECT_THROW(w->DG1->ColumnText(1), vb::Error);
}

// A source that cannot read a value (e.g. a record set closed under the grid) shows empty cells.
TEST_F(Runtime, GridOverAFailingSourceShowsEmptyCells) {
    struct Failing : vb::RowSource {
        QStringList columns() const override { return {"TeaNo"}; }
        int rowCount() const override { return 2; }
        vb::Value value(int row, int) const override {
            if (row == 1) throw vb::Error(3704, "Operation is not allowed when the object is closed.");
            return vb::Value(7);
        }
    };
    auto* w = form<frmTest>();
    w->DG1->setDataSource(std::make_shared<Failing>());
    w->Show();
    EXPECT_EQ(w->DG1->cellText(0, 0), "7");
    EXPECT_EQ(w->DG1->cellText(1, 0), "");
    EXPECT_FALSE(w->DG1->grab().isNull()) << "drawn without an error";
}

TEST_F(Runtime, WindowFamilyShareControlsAndHandlers) {
    auto* a = form<frmPayeeA>();
    auto* b = form<frmPayeeB>();
    EXPECT_EQ(a->lblPayee->Caption(), "Bank A");
    EXPECT_EQ(b->lblPayee->Caption(), "Bank B");
    EXPECT_EQ(a->Caption(), "Cheque A");
    a->txtAmount->setText("100.00");
    EXPECT_EQ(a->changes, 1);
    EXPECT_EQ(b->changes, 0);
    click(b->cmdExtra);
    EXPECT_EQ(b->extra, 1);
    EXPECT_EQ(b->formName(), "frmPayeeB");
}

TEST_F(Runtime, FamilyAndWindowEachConnectInCodeAtEveryLoad) {
    auto* b = form<frmPayeeB>();
    EXPECT_EQ(b->wired, QStringList({"family", "own"}));
    EXPECT_EQ(form<frmPayeeA>()->wired, QStringList({"family"}));
    b->Unload();
    EXPECT_EQ(form<frmPayeeB>()->wired, QStringList({"family", "own", "family", "own"}));
}

// A tool window: a narrow title bar with the close box only; the user may resize it.
TEST_F(Runtime, ToolWindowHasCloseBoxOnlyAndIsSizable) {
    auto* tool = form<frmToolBox>();
    const Qt::WindowFlags f = tool->windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_FALSE(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint));
    EXPECT_NE(tool->minimumSize(), tool->maximumSize());
    EXPECT_DOUBLE_EQ(tool->ScaleWidth(), 3000);
    EXPECT_GT(tool->Height(), tool->ScaleHeight());
    EXPECT_LT(tool->Height() - tool->ScaleHeight(), form<frmOther>()->Height() - form<frmOther>()->ScaleHeight());
    tool->Show();
    closeWindow(tool);
    EXPECT_FALSE(tool->isLoaded());
}

TEST_F(Runtime, WindowsFontsMapToInstalledFaces) {
    struct Case { const char* name; const char* family; } cases[] = {
        {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"MS Sans Serif", "Liberation Sans"},
        {"Century Schoolbook", "C059"},
    };
    for (const auto& c : cases)  // a family may carry its foundry: "C059 [UKWN]"
        EXPECT_TRUE(QFontInfo(QFont(c.name)).family().startsWith(c.family)) << c.name;
}

TEST_F(Runtime, BorderlessWindowHasNoFrameAndItsClientAreaIsItsSize) {
    auto* bare = form<frmBare>();
    EXPECT_TRUE(bare->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_DOUBLE_EQ(bare->Width(), 3000);
    EXPECT_DOUBLE_EQ(bare->Height(), 1500);
    EXPECT_DOUBLE_EQ(bare->ScaleWidth(), 3000);
    auto* framed = form<frmOther>();
    EXPECT_FALSE(framed->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_GT(framed->Height(), framed->ScaleHeight());
}
