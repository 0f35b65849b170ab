#pragma once
// The platform set-up: fonts, default font, regional behaviour.

namespace forms {

// Fonts, default font, regional behaviour. The program and the tests call it once after the QApplication.
void setupPlatform();

}  // namespace forms
