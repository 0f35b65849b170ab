#pragma once
// What the window benchmarks share: salary rows for teachers 1..n, a headless program with a
// temporary database in which every message box is answered with OK, the deletes that a running
// program's event loop would do, and the program's peak memory (bench::PeakMemory, Memory.h).

#include "Memory.h"
#include "data/SalaryRecord.h"
#include "platform/forms/Form.h"
#include "records/frmMain.h"
#include "support/TempProgram.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

// Every amount column a varied amount, the banks "None".
inline void fillSalaryRows(const TempProgram& program, int teachers) { program.fillSalaryRows(teachers); }

// The benchmarks run without an event loop: the widgets that an unload or a reload handed to
// deleteLater() go only here. Call it after each unload (and the load after it), as the program's
// event loop would run them.
inline void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A fresh program with the main window loaded for the administrator.
inline frmMain* startAsAdministrator() {
    forms::resetProgram();
    forms::form<frmMain>()->Label72->setCaption(QStringLiteral("Administrator"));
    return forms::form<frmMain>();
}

// Makes the program and its database, runs prepare (which fills it), then the benchmarks; the windows
// and the database go afterwards.
inline int runWindowBenchmarks(int argc, char** argv, std::unique_ptr<TempProgram>& program,
                               const std::function<void()>& prepare) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::setupPlatform();
    forms::setQuitOnEnd(false);
    forms::setManualTimers(true);
    forms::setMsgBoxResponder([](const forms::MsgBoxCall&) { return int(forms::vbOK); });
    program = std::make_unique<TempProgram>();
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::resetProgram();
    program.reset();
    return 0;
}
