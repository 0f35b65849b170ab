#pragma once
// The one-instance registry of windows (the touch), the active window, End and the program's reset.

#include "platform/forms/Form.h"

#include <QList>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace forms {

namespace detail {
Form* instance(std::type_index type, Form* (*make)());
Form* existing(std::type_index type);
bool makingWindow();  // whether instance() is making a window now (Form's constructor asks)
}  // namespace detail

// Whether F is a window class declared with FORM (CHEQUE_CLASS uses it) of its own, and so listed.
template <class F> constexpr bool listedWindow() {
    if constexpr (requires { typename F::TarvoListedWindow; }) return std::is_same_v<typename F::TarvoListedWindow, F>;
    else return false;
}

// The touch: the one instance of F, loaded (hidden, Form_Load run) if it was not loaded. The only way a
// window is made: a window class is declared with FORM, which lists it (windowClasses()).
template <class F> F* form() {
    static_assert(std::is_base_of_v<Form, F>);
    static_assert(listedWindow<F>(), "a window class is declared with FORM of its own, which lists it");
    Form* f = detail::instance(typeid(F), []() -> Form* { return new F; });
    f->Load();
    return static_cast<F*>(f);
}
// Every window class of the code that is linked in, listed as the program starts (before main): its
// name, the file that declares it (as the compiler named it) and its touch. In the order listed.
struct WindowClass {
    const char* name;
    const char* file;
    Form* (*touch)();
};
const std::vector<WindowClass>& windowClasses();
namespace detail {
bool listWindow(const char* name, const char* file, Form* (*touch)());  // FORM calls it
}  // namespace detail

// Whether F is loaded, without loading it.
template <class F> bool isLoaded() {
    Form* f = detail::existing(typeid(F));
    return f && f->isLoaded();
}

QList<Form*> loadedForms();
Form* activeForm();  // the window that is active for keys and SendKeys (null when none)

// Ends the program: every window is hidden and unloaded without its unload handlers; in the program the
// event loop quits. Code after End() keeps running: return right after calling it.
void End();
bool programEnded();
void setQuitOnEnd(bool quit);  // the program: true; tests: false (only the flag is set)

// Tests: unload every window silently, drop all window objects (the next touch makes new ones),
// clear the ended flag and the active window.
void resetProgram();

// Timers: manual timers run only through Timer::Tick (tests).
void setManualTimers(bool manual);
bool manualTimers();

namespace detail {
// Runtime internals used by Form: the active window's order, and a window that goes.
void makeActive(Form* f);
void leaveZorder(Form* f);
void forget(Form* f);
}  // namespace detail

}  // namespace forms
