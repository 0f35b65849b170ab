// Every report layout of the program loads: its names pass the check (each name its own, each label
// the program writes there).
#include "summaries/Layouts.h"

#include <gtest/gtest.h>

TEST(Layouts, EveryLayoutLoads) {
    using Accessor = report::Report& (*)();
    const Accessor layouts[] = {&DR17, &DR19, &DR2,  &DR3,  &DR5,  &DR7,  &DR8, &DR9, &DR11, &DR12, &DR13, &DR18,
                                &DR21, &DR22, &DR23, &DR4,  &DR14, &DR15, &DR151, &DR1, &DR6, &DR16};
    for (Accessor layout : layouts) {
        try {
            EXPECT_FALSE(layout().layout().sections.empty());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}
