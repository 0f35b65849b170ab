// A frame's back colour fills it, also when it is set again.
#include "platform/forms/Controls.h"
#include "support/WindowTest.h"

#include <QImage>

class FrameColour : public WindowTest {};

TEST_F(FrameColour, BackColourFillsTheFrame) {
    QWidget window;
    window.resize(200, 200);
    forms::Frame frame(&window);
    frame.Move(0, 0, 1500, 1500);
    frame.setCaption("Bank Report");
    frame.setForeColor(QColor(255, 255, 192));
    frame.setBackColor(QColor(0, 128, 128));
    window.show();
    EXPECT_EQ(QColor(window.grab().toImage().pixel(50, 50)), QColor(0, 128, 128));
    frame.setBackColor(QColor(255, 224, 192));
    EXPECT_EQ(QColor(window.grab().toImage().pixel(50, 50)), QColor(255, 224, 192));
}
