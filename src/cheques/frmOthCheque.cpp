#include "cheques/frmOthCheque.h"

#include "cheques/frmCheque1.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Printer.h"
#include "platform/vb/Format.h"
#include "records/frmMain.h"

// The blank-cheque picture lives in the program's resources.
static void initChequeResources() { Q_INIT_RESOURCE(cheques); }

const forms::Design& frmOthCheque::design() const {
    using forms::Ctl;
    using forms::K;
    static const bool resources = (initChequeResources(), true);
    (void)resources;
    const forms::Font bold{QStringLiteral("MS Sans Serif"), 9.75, true};
    auto box = [&](const char* name, const QString& text, double left, double top, double width, int tab) {
        return Ctl{K::TextBox, name, text, left, top, width, 375}.font(bold).noBorder().back(Qt::white).fore(Qt::black).tab(tab);
    };
    auto button = [&](const char* name, const QString& caption, double left, int tab) {
        return Ctl{K::CommandButton, name, caption, left, 3840, 1095, 375}.font(bold).back(QColor(192, 255, 255)).tab(tab);
    };
    static const forms::Design d{"Other Cheque", 10470, 4605,
                                 forms::WindowProps().center().fixed().picture(QStringLiteral(":/cheques/blankcheque.png")), {
        box("txtName", " ", 1440, 1200, 5655, 0),
        box("txtFAmount", " ", 8400, 1920, 1815, 1),
        box("txtPurpose", " ", 840, 3400, 3855, 2),
        box("txtDate", {}, 7920, 680, 1815, 3),
        button("cmdPC", "To print", 6600, 4),
        button("cmdExit", "Exit", 7800, 5),
    }};
    return d;
}

void frmOthCheque::Form_Load() {
    orientation_ = sys::printer().Orientation();
    txtDate->setText(vb::Format(sys::Date(), QStringLiteral("yyyy/mm/dd")));
    txtFAmount->setText(QStringLiteral("0.00"));
}

void frmOthCheque::txtName_KeyPress(int& KeyAscii) {
    if (KeyAscii != forms::vbKeyReturn) return;
    txtFAmount->SetFocus();
    txtFAmount->setSelStart(0);
    txtFAmount->setSelLength(txtFAmount->Text().length());
}

void frmOthCheque::txtFAmount_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) txtPurpose->SetFocus();
}

void frmOthCheque::txtPurpose_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) cmdPC->SetFocus();
}

void frmOthCheque::cmdPC_Click() { forms::form<frmCheque1>()->Show(); }

void frmOthCheque::cmdExit_Click() {
    forms::form<frmMain>()->Show();
    Unload();
}
