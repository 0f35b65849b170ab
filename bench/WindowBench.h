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

inline void fillSalaryRows(const TempProgram& program, int teachers) {
    QStringList columns, values;
    for (const data::SalaryField& f : data::SalaryFields) {
        columns << f.column;
        QString v;
        if (f.pos == 0) v = "x";
        else if (f.pos == 1) v = "'Teacher ' || x";
        else if (f.amount()) v = QStringLiteral("((x * %1) % 97) * 12.5").arg(f.pos + 3);
        else if (QString(f.box).startsWith("cmb")) v = f.pos == 37 ? "'Mr. '" : "'None'";
        else v = "'0'";
        values << v;
    }
    program.exec(QStringLiteral("with recursive n(x) as (select 1 union all select x + 1 from n where x < %1) "
                                "insert into SP (%2) select %3 from n")
                     .arg(teachers)
                     .arg(columns.join(','), values.join(',')));
}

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
