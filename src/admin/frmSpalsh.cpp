#include "admin/frmSpalsh.h"

#include "admin/frmLogin.h"
#include "platform/vb/Conversions.h"

frmSpalsh::frmSpalsh() {
    admin::initResources();
    setWindowFlag(Qt::FramelessWindowHint);
}

const forms::Design& frmSpalsh::design() const {
    using namespace forms;
    static const Design d{"", 9030, 5655, WindowProps().center().fixed(), {
        Ctl{K::Image, "Image1", "", 0, 0, 9030, 5655}.picture(":/admin/splash.png"),
        Ctl{K::Timer, "Timer1", "", 0, 0, 0, 0}.interval(100),
        Ctl{K::TextBox, "Text1", "", 120, 120, 735, 315}.hidden(),
    }};
    return d;
}

void frmSpalsh::Timer1_Timer() {
    Text1->setText(vb::numberText(vb::Val(Text1->Text()) + 1));
    if (vb::Val(Text1->Text()) == 20) {
        forms::form<frmLogin>()->Show();
        Unload();
    }
}
