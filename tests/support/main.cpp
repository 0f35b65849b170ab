// Test entry: one QApplication for the whole test program, the platform set-up, then every test.
// After each test the report objects and their previews go, so tests run in any order, repeatedly.
// A Qt warning fails the test it comes in (support/QtMessages.h).
#include "platform/forms/Form.h"
#include "platform/report/Report.h"
#include "support/QtMessages.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
class ResetReports : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { report::resetReports(); }
};
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    failTestsOnQtWarnings();
    QApplication app(argc, argv);
    forms::setupPlatform();
    forms::setQuitOnEnd(false);
    forms::setManualTimers(true);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetReports);
    return RUN_ALL_TESTS();
}
