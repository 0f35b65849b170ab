#pragma once
// The tests' own report objects: a report of a layout made here, outside the program's table of layouts,
// and a layout known by name until report::resetReports. The program makes report objects only through
// report::instance of the layouts it declares (REPORT_LAYOUT).

#include "platform/report/Report.h"

#include <memory>

namespace report {

struct TestAccess {
    static std::unique_ptr<Report> make(Layout layout) { return std::unique_ptr<Report>(new Report(std::move(layout))); }
    static void registerLayout(const QString& name, Factory factory) {
        Report::registerTestLayout(name, std::move(factory));
    }
};

// A layout of a test's own, known by name until resetReports (looked up before a declared layout of that
// name).
inline void registerLayout(const QString& name, Factory factory) { TestAccess::registerLayout(name, std::move(factory)); }

}  // namespace report
