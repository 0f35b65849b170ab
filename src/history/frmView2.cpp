// The backup's record grid: its setup and its design; the load, searches, pick and "Exit" are the family's.
#include "history/frmView2.h"

#include "families/MoneyPass.h"
#include "history/HeldBackup.h"
#include "history/frmMain11.h"

namespace {
records::RecordScreen* viewer() { return forms::form<frmMain11>(); }

// Touching a closed viewer loads it again; a load that failed has said why, and the pick ends there.
bool viewerLoaded(records::RecordScreen& target) { return target.isLoaded(); }
}  // namespace

const forms::Design& frmView2::design() const {
    static const forms::Design d =
        records::recordGridDesign("DG2", QStringLiteral("Form2"), forms::WindowProps().center().borderless());
    return d;
}

const records::RecordGridSetup& frmView2::setup() const {
    static const records::RecordGridSetup s{"DG2",
                                            &viewer,
                                            &history::openHeldBackup,
                                            &records::historyGridPass,
                                            &viewerLoaded,
                                            nullptr};
    return s;
}
