// Every report layout of the program loads: its names pass the check (each name its own, each label
// the program writes there). The layouts are the code's own table, which holds every layout the code
// declares.
#include "summaries/Layouts.h"

#include <gtest/gtest.h>

TEST(Layouts, EveryLayoutLoads) {
    for (const summaries::LayoutRow& row : summaries::AllLayouts) {
        SCOPED_TRACE(row.name);
        try {
            const report::Report& r = row.report();
            EXPECT_EQ(r.name(), QLatin1String(row.name));
            EXPECT_FALSE(r.layout().sections.empty());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The table holds each layout the program declares as it starts (REPORT_LAYOUT, however the
// declaration is written), and no other; each row's accessor gives the report object of its layout.
// This test program holds the whole of the program's code.
TEST(Layouts, TheTableHoldsEveryLayoutOfTheCode) {
    QStringList found = report::declaredLayouts();
    found.sort();
    QStringList listed;
    for (const summaries::LayoutRow& row : summaries::AllLayouts) listed << QLatin1String(row.name);
    listed.sort();
    ASSERT_FALSE(found.isEmpty()) << "no layout declared by the program";
    for (const QString& n : found) EXPECT_TRUE(listed.contains(n)) << n.toStdString() << " is missing from AllLayouts";
    for (const QString& n : listed) EXPECT_TRUE(found.contains(n)) << n.toStdString() << " is no layout of the code";
    EXPECT_EQ(listed.removeDuplicates(), 0);
    QStringList upper;
    for (const QString& n : found) upper << n.toUpper();
    EXPECT_EQ(upper.removeDuplicates(), 0) << "a layout declared twice";
    for (const summaries::LayoutRow& row : summaries::AllLayouts) {
        try {
            EXPECT_EQ(&row.report(), &report::instance(QLatin1String(row.name)))
                << row.name << ": its accessor gives another report object than its layout's";
        } catch (const std::exception& e) {
            ADD_FAILURE() << row.name << ": " << e.what();
        }
    }
}
