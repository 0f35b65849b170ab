#pragma once
// The controls the windows are built from, by family. Each adds exactly the behaviour the program relies on.

#include "platform/forms/Buttons.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/Graphics.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Lists.h"
#include "platform/forms/TextControls.h"
#include "platform/forms/Timer.h"

namespace forms {

// The text a control shows: a text box's or combo box's Text, a label's Caption; "" for other kinds.
QString textOf(const Control* c);
// Writes that text (a text box or combo raises Change as any write does); other kinds are left alone.
void setTextOf(Control* c, const QString& text);

}  // namespace forms
