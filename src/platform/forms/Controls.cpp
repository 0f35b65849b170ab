// A control's text, whichever kind it is.
#include "platform/forms/Controls.h"

namespace forms {

QString textOf(const Control* c) {
    if (auto* t = qobject_cast<const TextBox*>(c)) return t->Text();
    if (auto* b = qobject_cast<const ComboBox*>(c)) return b->Text();
    if (auto* l = qobject_cast<const Label*>(c)) return l->Caption();
    return {};
}

void setTextOf(Control* c, const QString& text) {
    if (auto* t = qobject_cast<TextBox*>(c)) t->setText(text);
    else if (auto* b = qobject_cast<ComboBox*>(c)) b->setText(text);
    else if (auto* l = qobject_cast<Label*>(c)) l->setCaption(text);
}

}  // namespace forms
