#pragma once
// Where a cheque takes a text from: a function read when the cheque loads. Sources name the controls of
// other windows by member, so a misspelt control fails the build; reading one loads its window if needed.
//
//   cheques::textOf<frmMain>(&frmMain::txtName)                      the teacher on screen
//   cheques::joined({cheques::text("The Manager, "), cheques::textOf(&frmFull::Label93),
//                    cheques::text(", "), cheques::textOf(&frmFull::txtCB)})

#include "platform/forms/Form.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace cheques {

using Source = std::function<QString()>;

// The text a control of window F shows (a text box's text, a label's caption).
template <class F, class C> Source textOf(C* F::*control) {
    return [control] { return forms::textOf(forms::form<F>()->*control); };
}
// The same for a control that window W has from a family base B: textOf<frmMain>(&frmMain::txtName).
template <class W, class B, class C>
    requires std::is_base_of_v<B, W>
Source textOf(C* B::*control) {
    return [control] { return forms::textOf(forms::form<W>()->*control); };
}
// Fixed text.
Source text(const QString& fixed);
// The texts of the sources one after the other, each read afresh.
Source joined(std::vector<Source> parts);

}  // namespace cheques
