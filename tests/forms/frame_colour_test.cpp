// A frame's back colour fills it, also when it is set again.
#include "platform/forms/Controls.h"
#include "TestWindows.h"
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

// A frame's font and colour are its caption's; the controls inside start from the window's.
TEST_F(FrameColour, ControlsInAFrameKeepTheWindowsFontAndColour) {
    auto* w = forms::form<frmFramed>();
    EXPECT_TRUE(w->Frame1->font().bold());
    EXPECT_EQ(w->Frame1->palette().color(QPalette::WindowText), QColor("#ff0000"));
    for (forms::Control* c : {static_cast<forms::Control*>(w->Label1), static_cast<forms::Control*>(w->Text1)}) {
        SCOPED_TRACE(c->Name().toStdString());
        EXPECT_FALSE(c->font().bold());
        EXPECT_EQ(c->font().pointSizeF(), w->font().pointSizeF());
        EXPECT_EQ(c->palette().color(QPalette::WindowText), w->palette().color(QPalette::WindowText));
        EXPECT_EQ(c->palette().color(QPalette::Text), w->palette().color(QPalette::Text));
    }
    EXPECT_TRUE(w->Label2->font().bold());
    EXPECT_EQ(w->Label2->palette().color(QPalette::WindowText), QColor("#008080"));
}
