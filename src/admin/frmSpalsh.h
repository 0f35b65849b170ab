#pragma once
// The splash window shown at start-up. Its timer ticks every 100 ms; the 20th tick shows the login
// window and closes the splash. The tick counter is held, hidden, in Text1.

#include "platform/forms/Form.h"

class frmSpalsh : public forms::Form {
    FORM(frmSpalsh)
public:
    frmSpalsh();

    CONTROL(Image, Image1);
    CONTROL(Timer, Timer1);
    CONTROL(TextBox, Text1);

    EVENT(Timer1_Timer)();
};
