// The test programs fail a test on a Qt warning it did not ask for; the headless platform's own notes pass.
#include "support/QtMessages.h"

#include <QtGlobal>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(QtWarnings, FailTheTestUnlessExpected) {
    EXPECT_NONFATAL_FAILURE(qWarning("QObject::connect: No such signal Form::Clicked()"),
                            "Qt warned: QObject::connect: No such signal");
    EXPECT_NONFATAL_FAILURE(qCritical("a critical message"), "Qt warned: a critical message");
    qWarning("This plugin does not support raise()");
    ExpectQtWarning expected("QPainter::begin()");
    qWarning("QPainter::begin(): Returned false");
    EXPECT_EQ(expected.seen(), 1);
}
