// The backup's column totals: its setup and its design; the load and "Exit" are the family's.
#include "history/frmFull22.h"

#include "admin/frmLogin.h"
#include "history/HeldBackup.h"
#include "history/Resources.h"
#include "records/frmMain.h"

frmFull22::frmFull22() {
    admin::initResources();
    history::initResources();
}

const summaries::ColumnTotalsSetup& frmFull22::setup() const {
    static const summaries::ColumnTotalsSetup s{&history::openHeldBackup, &summaries::columnTotalsPass, false,
                                                [] { return forms::form<frmMain>()->Label78->Caption(); }};
    return s;
}

const forms::Design& frmFull22::design() const {
    using forms::Ctl;
    using forms::K;
    static const forms::Design d = [] {
        std::vector<Ctl> c{
            Ctl{K::Image, "Image3", {}, 4920, 360, 480, 480}.picture(":/history/backup.png"),
            Ctl{K::Label, "Label90", "Tarvo - Backup Display", 3240, 420, 8295, 375}
                .center().font({"Times New Roman", 18, true}).fore("#800000"),
        };
        for (const Ctl& x : summaries::columnTotalsControls()) c.push_back(x);
        c.push_back(Ctl{K::Image, "Image2", {}, 4560, 240, 2025, 1770}.in("Frame1").stretch()
                        .picture(":/admin/school.png"));
        c.push_back(Ctl{K::CommandButton, "Command1", "Exit", 240, 9600, 975, 375});
        return forms::Design{"Form1", 14070, 10215, forms::WindowProps().center().borderless().back("#d4d0c8"), c};
    }();
    return d;
}

void frmFull22::Form_Load() { LoadTotalsWindow(); }

void frmFull22::Form_Unload(int&) {
    if (FullConnection.State() != db::adStateClosed) FullConnection.Close();
}
