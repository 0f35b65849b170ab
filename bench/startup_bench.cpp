// Start-up with an empty salary table and with 100,000 teachers: the check that the database can be
// used, the lock, and the splash shown. The two should take the same time: start-up reads no salary row.
#include "WindowBench.h"

#include "admin/frmSpalsh.h"
#include "app/app.h"
#include "platform/sys/DatabaseLock.h"

namespace {

std::unique_ptr<TempProgram> program;
int teachers = 0;  // in the database now

void haveTeachers(int n) {
    if (n == teachers) return;
    program->exec("DELETE FROM SP");
    if (n > 0) fillSalaryRows(*program, n);
    teachers = n;
}

// From the database check to the splash on screen.
void BM_StartToSplash(benchmark::State& state) {
    bench::PeakMemory peak(state);
    haveTeachers(int(state.range(0)));
    for (auto _ : state) {
        if (!app::databaseProblem().isEmpty()) {
            state.SkipWithError("the database was refused");
            break;
        }
        QString refusal;
        const std::unique_ptr<sys::DatabaseLock> lock = app::lockDatabase(&refusal);
        if (!lock) {
            state.SkipWithError("the database could not be locked");
            break;
        }
        forms::form<frmSpalsh>()->Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        forms::form<frmSpalsh>()->Unload();
        runDeferredDeletes();
        state.ResumeTiming();
    }
    state.counters["teachers"] = teachers;
}
BENCHMARK(BM_StartToSplash)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The database check alone.
void BM_DatabaseCheck(benchmark::State& state) {
    bench::PeakMemory peak(state);
    haveTeachers(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(app::databaseProblem());
    state.counters["teachers"] = teachers;
}
BENCHMARK(BM_DatabaseCheck)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, program, [] {});
}
