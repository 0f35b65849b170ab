#pragma once
// The new-folder window: makes the folder named in Text2 inside the folder handed over in the hidden
// Text1 (by the backup window), then shows the backup window afresh. Its close box only closes it.

#include "platform/forms/Form.h"

class frmMkDir : public forms::Form {
    FORM(frmMkDir)
public:
    CONTROL(Label, Label1);
    CONTROL(TextBox, Text1);  // parent folder, not shown
    CONTROL(TextBox, Text2);  // new folder's name
    CONTROL(CommandButton, Command1);
    CONTROL(CommandButton, Command2);

    EVENT(Command1_Click)();
    EVENT(Command2_Click)();
};
