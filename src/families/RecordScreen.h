#pragma once
// The record screens: one teacher's salary row in 46 boxes, with the banners, the frames and their
// captions, the account panels, the "Printing Paper" panel, the four moves, the live totals and the money
// pass. The main window (frmMain) and the history viewer (frmMain11) are two configurations of it:
//
//   class frmMain11 : public records::RecordScreen {
//       FORM(frmMain11)
//   public:
//       CONTROL(Label, Label49);                      // what only this window has
//   protected:
//       const records::RecordScreenSetup& setup() const override;   // rules, pass, lists
//   };
//   const forms::Design& frmMain11::design() const {
//       static const forms::Design d = records::recordScreenDesign(viewerLayout());   // places as data
//       return d;
//   }
//
// A window adds its own rows to the shared table through the layout's extra-row lists, and its own steps
// to a move through the small hooks below.

#include "figures/LiveTotals.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

#include <array>
#include <memory>
#include <vector>

namespace records {

struct PassPlan;

// ---- The layout as data ----

struct Place {
    double left, top, width, height;
};

// An account panel (Frame3, Frame8, Frame2): its place; the width is shared by the three.
struct AccountPanels {
    Place loanI, loanII, guru;  // height of each: 1095
};

// The "Printing Paper" panel: the frame, the picture-path box's width, the frame of the five school
// details and where the preview and the buttons stand (inside Frame5 or Frame7).
struct PrintPanelLayout {
    Place frame;
    double pictureBoxWidth;
    Place details;               // Frame7, in Frame5
    QString holder;              // "Frame5" or "Frame7": holds Image4 and the buttons
    Place image;                 // Image4
    std::vector<forms::Ctl> buttons;  // Command4, Command7 and what the window adds, in holder
};

struct RecordScreenLayout {
    QString caption;  // in the design; the load sets the running caption
    double width, height;
    forms::WindowProps props;

    Place banner;     // Label78
    Place subBanner;  // Label90
    QString subBannerCaption;

    // The frames of the two columns (Frame6, Frame4, Frame12, Frame1, Frame9, Frame10, Frame11).
    Place teacher, earnings, navigation, paySheet, welfare, bankLoan, summary;
    // "Total" with its box in the earnings frame: caption's left, box's left, top.
    struct { double captionLeft, boxLeft, top; } earningsTotal;
    AccountPanels accounts;
    PrintPanelLayout print;

    // The window's own rows, each list put at its place in the table (order is tab order).
    std::vector<forms::Ctl> afterBanners = {};  // window-level rows under the frames
    std::vector<forms::Ctl> inNavigation = {};  // after the move buttons, in Frame12
    std::vector<forms::Ctl> inPaySheet = {};    // after the pay-sheet boxes, in Frame1
    std::vector<forms::Ctl> afterFrames = {};   // after the seven frames, before the panels
};

forms::Design recordScreenDesign(const RecordScreenLayout& layout);

// ---- The differences in behaviour as data ----

// The "Printing Paper" panel: where the five school details come from, how the boxes open for typing,
// and what a letter-head print writes.
struct PrintPanelSetup {
    const char* detailsQuery;  // on the current database; its first row holds the details
    const char* detailsTable;  // the table it reads, as a missing column names it
    std::array<const char*, 5> detailColumns;  // the columns of name, address, telephone, fax and e-mail
    const char* editButton;    // blank paper locks the boxes and this button opens them; null: blank paper opens them
    bool letterHeadFooter;     // letter head prints the footer beside the month line; false: it clears the footer
    // The school logo: its picture path as the window holding the school's details has it (reading it may
    // load that window, whose load warns about a logo that cannot be shown), and whether that window is
    // loaded (the panel warns itself only then).
    QString (*logoPath)();
    bool (*logoHolderLoaded)();
};

struct RecordScreenSetup {
    const figures::Rules& (*rules)();
    figures::Overflow overflow;
    const PassPlan& (*pass)();
    const QStringList& (*bankList)();      // cmbBank
    const QStringList& (*loanBankList)();  // cmbLoanBank, cmbLoanBank1
    PrintPanelSetup print;
};

class RecordScreen : public forms::Form {
    FORM_FAMILY(RecordScreen)
public:
    RecordScreen();
    ~RecordScreen() override;

    // ---- Banners and pay period ----
    CONTROL(Label, Label78);   // school-name banner
    CONTROL(Label, Label90);   // the program's banner
    CONTROL(Label, lblYear);
    CONTROL(Label, lblMonth);

    // ---- Frames ----
    CONTROL(Frame, Frame6);    // "Teacher Details"
    CONTROL(Frame, Frame4);    // earnings (no caption)
    CONTROL(Frame, Frame12);   // "Navigation"
    CONTROL(Frame, Frame1);    // "Pay Sheet Deduction"
    CONTROL(Frame, Frame9);    // "Welfare Deduction"
    CONTROL(Frame, Frame10);   // "Bank Loan Deduction"
    CONTROL(Frame, Frame11);   // "Summary"
    CONTROL(Frame, Frame3);    // account panel "Bank Loan I"
    CONTROL(Frame, Frame8);    // account panel "Bank Loan II"
    CONTROL(Frame, Frame2);    // account panel "Gurusetha"
    CONTROL(Frame, Frame5);    // "Printing Paper"
    CONTROL(Frame, Frame7);    // school details inside Frame5

    // ---- The 46 record boxes (position order) ----
    CONTROL(TextBox, txtTeaNo);          // 0
    CONTROL(TextBox, txtName);           // 1
    CONTROL(TextBox, txtBS);             // 2
    CONTROL(TextBox, txtCoLE);           // 3
    CONTROL(TextBox, txtFA);             // 4
    CONTROL(TextBox, txtIncre);          // 5
    CONTROL(TextBox, txtSpA);            // 6
    CONTROL(TextBox, txtTotal);          // 7
    CONTROL(TextBox, txtWNOP);           // 8
    CONTROL(TextBox, txtStamp);          // 9
    CONTROL(TextBox, txtAgra);           // 10
    CONTROL(TextBox, txtEDCS);           // 11
    CONTROL(TextBox, txtPrLoan);         // 12
    CONTROL(TextBox, txtComLoan);        // 13
    CONTROL(TextBox, txtLoanSchoolI);    // 14
    CONTROL(TextBox, txtLoanSchoolII);   // 15
    CONTROL(TextBox, txtFestiAd);        // 16
    CONTROL(TextBox, txtWelfare);        // 17
    CONTROL(TextBox, txtOthLoanII);      // 18
    CONTROL(TextBox, txtWelfareLoan);    // 19
    CONTROL(TextBox, txtGuruS);          // 20
    CONTROL(TextBox, txtTenMLoan);       // 21
    CONTROL(TextBox, txtTotalDedu);      // 22
    CONTROL(TextBox, txtFAmount);        // 23
    CONTROL(TextBox, txtDedu);           // 24
    CONTROL(TextBox, txtDedu1);          // 25
    CONTROL(TextBox, txtPriAll);         // 26
    CONTROL(TextBox, txtOthAll);         // 27
    CONTROL(TextBox, txtWNOPArr);        // 28
    CONTROL(TextBox, txtHouseRent);      // 29
    CONTROL(TextBox, txtDedu2);          // 30
    CONTROL(TextBox, txtAccNum);         // 31
    CONTROL(ComboBox, cmbBank);          // 32
    CONTROL(TextBox, txtOthLoanI);       // 33
    CONTROL(TextBox, txtLoanSchoolIII);  // 34
    CONTROL(TextBox, txtGuruAcc);        // 35 (Frame2)
    CONTROL(ComboBox, cmbGuruBank);      // 36 (Frame2)
    CONTROL(ComboBox, cmbTitle);         // 37
    CONTROL(TextBox, txtWFTot);          // 38
    CONTROL(TextBox, txtPSNo);           // 39
    CONTROL(TextBox, txtLoanAcc);        // 40 (Frame3)
    CONTROL(ComboBox, cmbLoanBank);      // 41 (Frame3)
    CONTROL(TextBox, txtLoanAcc1);       // 42 (Frame8)
    CONTROL(ComboBox, cmbLoanBank1);     // 43 (Frame8)
    CONTROL(TextBox, txtLoanSchoolIV);   // 44
    CONTROL(TextBox, txtBLoan);          // 45
    CONTROL(Label, Label89);             // shows txtDedu1

    // ---- Moves and the buttons both screens have ----
    CONTROL(CommandButton, cmdFirst);
    CONTROL(CommandButton, cmdPrevious);
    CONTROL(CommandButton, cmdNext);
    CONTROL(CommandButton, cmdLast);
    CONTROL(CommandButton, cmdView);
    CONTROL(CommandButton, cmdFuDetail);
    CONTROL(CommandButton, cmdPrint);
    CONTROL(CommandButton, Command2);    // Frame3 "OK"
    CONTROL(CommandButton, Command5);    // Frame8 "OK"
    CONTROL(CommandButton, Command1);    // Frame2 "OK"

    // ---- "Printing Paper" panel ----
    CONTROL(OptionButton, Option2);      // "Blank Paper"
    CONTROL(OptionButton, Option1);      // "School leter head"
    CONTROL(TextBox, txtPicture);
    CONTROL(TextBox, Text1);
    CONTROL(TextBox, Text2);
    CONTROL(TextBox, Text3);
    CONTROL(TextBox, Text4);
    CONTROL(TextBox, Text5);
    CONTROL(Image, Image4);
    CONTROL(CommandButton, Command4);    // "Print ..."
    CONTROL(CommandButton, Command7);    // "Exit"

    // ---- The data, kept by the window object from load to load ----
    db::Connection con;
    db::Recordset rs;  // every row on view, in teacher-number order; its current row is on the screen

    EVENT(cmdFirst_Click)();
    EVENT(cmdPrevious_Click)();
    EVENT(cmdNext_Click)();
    EVENT(cmdLast_Click)();

    // ---- "Printing Paper" (RecordScreen_print.cpp) ----
    EVENT(cmdPrint_Click)();
    EVENT(Option1_Click)();  // "School leter head"
    EVENT(Option2_Click)();  // "Blank Paper"
    EVENT(Command7_Click)();  // "Exit"
    EVENT(Command4_Click)();  // "Print ..."
    EVENT(Text1_KeyPress)(int& KeyAscii);
    EVENT(Text2_KeyPress)(int& KeyAscii);
    EVENT(Text3_KeyPress)(int& KeyAscii);
    EVENT(Text4_KeyPress)(int& KeyAscii);
    EVENT(Text5_KeyPress)(int& KeyAscii);

    // Shows the record set's current row in the 46 boxes, then Label89. Returns false (and says why in a
    // message box) when the row cannot be shown; the boxes then keep the previous record.
    bool ShowCurrentRow();
    // The window's money pass; false when a box held a non-number (the window's plan says what then).
    bool FormatAmounts();
    // Locks or unlocks the 46 record boxes.
    void LockRecordBoxes(bool locked);
    // The list boxes' items: cmbBank, then each loan bank with "None" as its text, then Gurusetha's.
    void FillBankLists();
    // FocusAndSelect: focus, then selection start 0, then length = the text's length.
    void FocusAndSelect(forms::Control* target);
    // "Exit": asks whether to end the program (style 52, title "Exit"); Yes ends it.
    void AskToEnd();
    // The record counter (a window without one shows nothing).
    virtual void ShowRecordNo() {}

protected:
    enum class Move { First, Previous, Next, Last };
    virtual const RecordScreenSetup& setup() const = 0;
    // A move with no rows to move over (after the counter is shown).
    virtual void noRows() {}
    // After a move has shown its row, before the pass.
    virtual void afterMove(Move) {}
    // The pictures of the four move buttons.
    void setMovePictures();
    // After "Salary Detail" has opened and filled the panel.
    virtual void printPanelOpened() {}
    // Locks or unlocks the panel's five school details.
    void LockSchoolDetails(bool locked);

private:
    void navigate(Move m);
    bool readSchoolDetails();
    void takeHolderLogo(bool warn);
    void blankPaperSetUp(bool warnLogo);
    forms::CommandButton* editButton() const;  // the print setup's, or null
    std::unique_ptr<figures::LiveTotals> totals_;
    WIRING(attachTotals)();
    WIRING(checkSetup)();  // what the setup names by text is a control of the window
};

}  // namespace records
