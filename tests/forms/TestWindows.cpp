#include "TestWindows.h"

#include "platform/vb/Value.h"

using namespace forms;

const Design& frmTest::design() const {
    static const Design d{"Test window", 9000, 6000, WindowProps(), {
        Ctl{K::TextBox, "Text1", "", 120, 120, 2000, 315}.tab(0),
        Ctl{K::TextBox, "txtLocked", "fixed", 120, 600, 2000, 315}.locked().tab(1),
        Ctl{K::TextBox, "txtMax", "", 120, 1080, 2000, 315}.maxLength(3).tab(2),
        Ctl{K::TextBox, "txtNum", "", 120, 1560, 2000, 315}.tab(3),
        Ctl{K::CommandButton, "cmdOK", "OK", 6000, 120, 1200, 375}.defaultButton().tab(4),
        Ctl{K::CommandButton, "cmdCancel", "Cancel", 6000, 600, 1200, 375}.cancelButton().tab(5),
        Ctl{K::CommandButton, "cmdOther", "Other", 6000, 1080, 1200, 375}.tab(6).tip("Another button"),
        Ctl{K::ComboBox, "cmb", "", 120, 2040, 2000, 315}.items({"Alpha", "Beta", "Gamma"}).tab(7),
        Ctl{K::Frame, "Frame1", "Group", 3000, 2040, 2400, 1600},
        Ctl{K::OptionButton, "opt1", "One", 120, 240, 1500, 255}.in("Frame1"),
        Ctl{K::OptionButton, "opt2", "Two", 120, 600, 1500, 255}.in("Frame1"),
        Ctl{K::TextBox, "txtInFrame", "", 120, 960, 1500, 285}.in("Frame1"),
        Ctl{K::OptionButton, "opt3", "Three", 120, 2520, 1500, 255}.value(1),
        Ctl{K::CheckBox, "Check1", "Tick", 120, 3000, 1500, 255},
        Ctl{K::Timer, "Timer1", "", 0, 0, 0, 0}.interval(100),
        Ctl{K::Label, "Label1", "Caption", 120, 3480, 2000, 255}.center().font({"Arial", 12, true}),
        Ctl{K::Image, "Image1", "", 3000, 3800, 960, 960}.stretch(),
        Ctl{K::Grid, "DG1", "", 120, 4000, 2500, 1500},
    }};
    return d;
}

void frmTest::Form_Load() {
    ++loads;
    log << "Load";
}
void frmTest::Form_Unload(int& Cancel) {
    ++unloads;
    Cancel = cancelUnload;
}
void frmTest::Form_QueryUnload(int&, int UnloadMode) { log << QStringLiteral("QueryUnload %1").arg(UnloadMode); }

void frmTest::Text1_Change() {
    log << "Change " + Text1->Text();
    if (upperCase && Text1->Text() != Text1->Text().toUpper()) Text1->setText(Text1->Text().toUpper());
    log << "Change end " + Text1->Text();
}
void frmTest::Text1_KeyPress(int& KeyAscii) {
    log << QStringLiteral("KeyPress %1").arg(KeyAscii);
    if (KeyAscii == '#') KeyAscii = 0;
    if (KeyAscii == 'a') KeyAscii = 'b';
}
void frmTest::Text1_KeyDown(int& KeyCode, int Shift) { log << QStringLiteral("KeyDown %1 %2").arg(KeyCode).arg(Shift); }
void frmTest::Text1_KeyUp(int& KeyCode, int Shift) { log << QStringLiteral("KeyUp %1 %2").arg(KeyCode).arg(Shift); }
void frmTest::Text1_GotFocus() { log << "GotFocus Text1"; }
void frmTest::Text1_LostFocus() { log << "LostFocus Text1"; }
void frmTest::txtLocked_KeyPress(int& KeyAscii) { log << QStringLiteral("Locked KeyPress %1").arg(KeyAscii); }
void frmTest::txtLocked_Change() { log << "Locked Change " + txtLocked->Text(); }

// A number filter in the manner of the telephone box: empty what is not a number, trim, caret to the end.
void frmTest::txtNum_Change() {
    bool ok = false;
    txtNum->Text().trimmed().toDouble(&ok);
    if (!ok) txtNum->setText(QString());
    txtNum->setText(txtNum->Text().trimmed());
    SendKeys("{END}");
}

void frmTest::cmdOK_Click() { log << "OK"; }
void frmTest::cmdCancel_Click() { log << "Cancel"; }
void frmTest::cmdOther_Click() { log << "Other"; }
void frmTest::cmb_Click() { log << QStringLiteral("cmb Click %1 %2").arg(cmb->ListIndex()).arg(cmb->Text()); }
void frmTest::cmb_Change() { log << "cmb Change " + cmb->Text(); }
void frmTest::opt1_Click() { log << "opt1"; }
void frmTest::opt2_Click() { log << "opt2"; }
void frmTest::Check1_Click() { log << QStringLiteral("Check %1").arg(Check1->Value()); }
void frmTest::Timer1_Timer() { log << "Tick"; }
void frmTest::DG1_DblClick() { log << "Pick " + DG1->ColumnText(0); }

const Design& frmOther::design() const {
    static const Design d{"Other", 4000, 2000, WindowProps().center(), {
        Ctl{K::TextBox, "Text1", "", 120, 120, 2000, 315},
        Ctl{K::CommandButton, "cmdGo", "Go", 120, 600, 1200, 375},
    }};
    return d;
}
void frmOther::Form_Load() { ++loads; }
void frmOther::Form_Activate() { ++activations; }
void frmOther::cmdGo_Click() { throw vb::Error(3021, "Either BOF or EOF is True"); }

const Design& frmBare::design() const {
    static const Design d{"Bare", 3000, 1500, WindowProps().borderless(), {
        Ctl{K::Label, "Label1", "No frame", 120, 120, 2000, 255},
    }};
    return d;
}

const Design& frmFramed::design() const {
    static const Design d{"Framed", 4000, 2500, WindowProps(), {
        Ctl{K::Frame, "Frame1", "Totals", 120, 120, 3600, 2000}.bold().size(12).fore("#ff0000"),
        Ctl{K::Label, "Label1", "Plain", 120, 360, 1500, 255}.in("Frame1"),
        Ctl{K::TextBox, "Text1", "", 120, 720, 1500, 315}.in("Frame1"),
        Ctl{K::Label, "Label2", "Own", 120, 1200, 1500, 255}.in("Frame1").bold().fore("#008080"),
    }};
    return d;
}

const Design& frmToolBox::design() const {
    static const Design d{"Tools", 3000, 1500, WindowProps().toolWindow(), {
        Ctl{K::Label, "Label1", "Narrow title", 120, 120, 2000, 255},
    }};
    return d;
}

const Design& frmBroken::design() const {
    static const Design d{"Broken", 4000, 2000, WindowProps(), {Ctl{K::TextBox, "Text1", "", 120, 120, 2000, 315}}};
    return d;
}
void frmBroken::cmdMissing_Click() {}

const Design& frmTwice::design() const {
    static const Design d{"Twice", 4000, 2000, WindowProps(), {Ctl{K::TextBox, "Text1", "", 120, 120, 2000, 315}}};
    return d;
}
void frmTwice::Text1_Change() {}
void frmTwice::hookChange() { Text1->on("Change", std::function<void()>([] {})); }

forms::Design PayeeWindow::payeeDesign(const char* caption) {
    return Design{caption, 5000, 2000, WindowProps(), {
        Ctl{K::Label, "lblPayee", "", 120, 120, 3000, 255},
        Ctl{K::TextBox, "txtAmount", "", 120, 480, 2000, 315}.right(),
        Ctl{K::CommandButton, "cmdExtra", "Extra", 120, 960, 1200, 375},
    }};
}
void PayeeWindow::Form_Load() { lblPayee->setCaption(payee); }
void PayeeWindow::txtAmount_Change() { ++changes; }

const Design& frmPayeeA::design() const {
    static const Design d = payeeDesign("Cheque A");
    return d;
}
const Design& frmPayeeB::design() const {
    static const Design d = payeeDesign("Cheque B");
    return d;
}
void frmPayeeB::cmdExtra_Click() { ++extra; }
