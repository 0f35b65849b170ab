// Test entry: one QApplication for the whole test program, the platform set-up, then every test.
#include "platform/forms/Form.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    forms::setupPlatform();
    forms::setQuitOnEnd(false);
    forms::setManualTimers(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
