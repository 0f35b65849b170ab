#include "history/Resources.h"

#include <QtGlobal>

static void initHistoryResources() { Q_INIT_RESOURCE(history); }

namespace history {

void initResources() {
    static const bool done = (initHistoryResources(), true);
    (void)done;
}

}  // namespace history
