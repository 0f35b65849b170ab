// The one-instance registry, the order of the active windows, End and the reset between tests.
#include "platform/forms/Registry.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <map>
#include <vector>

namespace forms {

namespace {
struct Runtime {
    std::map<std::type_index, Form*> instances;
    std::vector<Form*> order;  // creation order
    QList<Form*> zorder;       // shown windows, the active one last
    bool ended = false;
    bool quitOnEnd = true;
    bool manualTimers = false;
    bool making = false;  // instance() is making a window
};
Runtime& rt() {
    static Runtime r;
    return r;
}

std::vector<WindowClass>& listed() {
    static std::vector<WindowClass> l;
    return l;
}
}  // namespace

const std::vector<WindowClass>& windowClasses() { return listed(); }

namespace detail {
bool listWindow(const char* name, const char* file, Form* (*touch)()) {
    listed().push_back({name, file, touch});
    return true;
}

Form* instance(std::type_index type, Form* (*make)()) {
    Runtime& r = rt();
    auto it = r.instances.find(type);
    if (it != r.instances.end()) return it->second;
    Form* f = [&] {
        const QScopedValueRollback<bool> making(r.making, true);
        return make();
    }();
    r.instances.emplace(type, f);
    r.order.push_back(f);
    return f;
}
bool makingWindow() { return rt().making; }
Form* existing(std::type_index type) {
    auto it = rt().instances.find(type);
    return it == rt().instances.end() ? nullptr : it->second;
}

void makeActive(Form* f) {
    Runtime& r = rt();
    Form* old = r.zorder.isEmpty() ? nullptr : r.zorder.last();
    r.zorder.removeAll(f);
    r.zorder.append(f);
    if (old == f) return;
    if (old) old->fire("Deactivate");
    if (activeForm() == f) f->fire("Activate");
}

void leaveZorder(Form* f) {
    Runtime& r = rt();
    const bool wasActive = !r.zorder.isEmpty() && r.zorder.last() == f;
    r.zorder.removeAll(f);
    if (wasActive && !r.zorder.isEmpty()) r.zorder.last()->fire("Activate");
}

void forget(Form* f) { rt().zorder.removeAll(f); }
}  // namespace detail

QList<Form*> loadedForms() {
    QList<Form*> out;
    for (Form* f : rt().order)
        if (f->isLoaded()) out.append(f);
    return out;
}

Form* activeForm() { return rt().zorder.isEmpty() ? nullptr : rt().zorder.last(); }

void End() {
    Runtime& r = rt();
    r.ended = true;
    for (Form* f : r.order)
        if (f->isLoaded()) f->unloadSilently();
    r.zorder.clear();
    if (r.quitOnEnd) QCoreApplication::quit();
}

bool programEnded() { return rt().ended; }
void setQuitOnEnd(bool quit) { rt().quitOnEnd = quit; }

void resetProgram() {
    Runtime& r = rt();
    for (Form* f : r.order)
        if (f->isLoaded()) f->unloadSilently();
    std::vector<Form*> all;
    all.swap(r.order);
    r.instances.clear();
    r.zorder.clear();
    for (Form* f : all) delete f;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.ended = false;
}

void setManualTimers(bool manual) { rt().manualTimers = manual; }
bool manualTimers() { return rt().manualTimers; }

}  // namespace forms
