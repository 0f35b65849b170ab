#pragma once
// The cheque windows: one leaf at true size, the counterfoil on the left and the cheque on the right,
// filled once per load from other windows' controls, printed as the window's own image.
//
// A cheque window derives from Cheque and gives its differences as a ChequeRow:
//
//   class frmCheque : public cheques::Cheque {
//       FORM(frmCheque)
//   protected:
//       const cheques::ChequeRow& row() const override;
//   };
//   CHEQUE_WINDOW(frmCheque, {.amount = cheques::textOf<frmMain>(&frmMain::txtFAmount), ...})   // in the source

#include "families/ChequeSources.h"
#include "platform/forms/Form.h"
#include "platform/vb/Amount.h"

namespace cheques {

// amount, payee and middleLine are needed: a row without one fails the window's load.
struct ChequeRow {
    Source amount = {};                     // the amount text: figures and counterfoil amount, read for each
    Source payee = {};                      // the payee: counterfoil (Label3) and cheque (Label5), read for each
    QString counterfoilSuffix = {};         // after the payee on the counterfoil only
    Source middleLine = {};                 // the counterfoil's middle line (Label2): the pay month or a purpose
    double middleLineHeight = 975;          // Label2's height in twips
    const char* yearDigitBox = "Text4";     // the box of the year's third digit
    double payeePoints = 9.75;              // the counterfoil payee's font size
    std::function<int()> orientation = {};  // what the cheque prints in: the printer's at load when null
};

// The one layout, with a row's departures.
forms::Design chequeDesign(const ChequeRow& row);

class Cheque : public forms::Form {
    FORM_FAMILY(Cheque)
public:
    CONTROL(Label, Label1);       // counterfoil: today's date
    CONTROL(Label, Label3);       // counterfoil: the payee
    CONTROL(Label, Label2);       // counterfoil: the pay month (or the purpose)
    CONTROL(Label, Label4);       // counterfoil: the amount in figures
    CONTROL(CommandButton, Command1);  // "Print"
    CONTROL(CommandButton, Command2);  // "Exit"
    CONTROL(TextBox, Text1);      // day, first digit
    CONTROL(TextBox, Text12);     // day, second digit
    CONTROL(TextBox, Text11);     // month, first digit
    CONTROL(TextBox, Text10);     // month, second digit
    CONTROL(TextBox, Text6);      // year, fourth digit
    CONTROL(Label, Label5);       // cheque: the payee line
    CONTROL(RichTextBox, rtbMoney);  // cheque: the amount in words
    CONTROL(TextBox, txtValue);   // cheque: the amount in figures

    EVENT(Form_Load)();
    EVENT(Command1_Click)();
    EVENT(Command2_Click)();

    // Sets a rich text box's paragraph line spacing (rule 5: spacing/20 lines). A rule outside 0 to 255
    // throws vb::Error 6.
    static void SelLineSpacing(forms::RichTextBox* box, int rule, int spacing);

    // Year, third digit: Text4 on most cheques, Text7 on the other cheque.
    forms::TextBox* yearDigitBox() const;
    // The orientation recorded at load, the one the cheque prints in.
    int printOrientation() const { return orientation_; }

protected:
    virtual const ChequeRow& row() const = 0;

private:
    WIRING(checkRow)();  // the row gives every text the cheque shows
    // Reads the figures box (blanks and asterisks around ignored) and writes the figures, the counterfoil
    // amount and the words; false, writing nothing, when they are not an amount of zero or more.
    bool showAmount();
    void badNumber();
    int orientation_ = 2;
};

// The money text of the cheques: an amount as "###,###,###,###.00"; other text unchanged.
QString chequeMoney(const QString& text);

}  // namespace cheques

// Declares a cheque window with no more than its row (in a header): CHEQUE_CLASS(frmBOCCheque)
#define CHEQUE_CLASS(Window)                                  \
    class Window : public ::cheques::Cheque {                 \
        FORM(Window)                                          \
    protected:                                                \
        const ::cheques::ChequeRow& row() const override;     \
    };

// Defines a cheque window's design and row (in its source file); the row is a ChequeRow initializer.
#define CHEQUE_WINDOW(Window, ...)                                      \
    const ::forms::Design& Window::design() const {                     \
        static const ::forms::Design d = ::cheques::chequeDesign(row()); \
        return d;                                                       \
    }                                                                   \
    const ::cheques::ChequeRow& Window::row() const {                   \
        static const ::cheques::ChequeRow r __VA_ARGS__;                \
        return r;                                                       \
    }
