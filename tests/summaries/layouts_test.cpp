// Every report layout of the program loads: its names pass the check (each name its own, each label
// the program writes there). The layouts are the code's own table, which holds every layout the code
// makes.
#include "summaries/Layouts.h"
#include "support/SourceNames.h"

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

// The table holds each layout that the code makes a report object of, and no other.
TEST(Layouts, TheTableHoldsEveryLayoutOfTheCode) {
    QStringList found = namesInSources(QRegularExpression(QStringLiteral(R"re(report::instance\(\s*QStringLiteral\("(\w+)"\))re"))) +
                        namesInSources(QRegularExpression(QStringLiteral(R"(\bLETTER_LAYOUT\((\w+)\))")));
    found.sort();
    QStringList listed;
    for (const summaries::LayoutRow& row : summaries::AllLayouts) listed << QLatin1String(row.name);
    listed.sort();
    ASSERT_FALSE(found.isEmpty()) << "no layout found in the sources";
    for (const QString& n : found) EXPECT_TRUE(listed.contains(n)) << n.toStdString() << " is missing from AllLayouts";
    for (const QString& n : listed) EXPECT_TRUE(found.contains(n)) << n.toStdString() << " is no layout of the code";
    EXPECT_EQ(listed.removeDuplicates(), 0);
}
