// The column totals of a 10,000-teacher backup file: the whole load (34 sums read-only from the
// backup, the pass over the 34 boxes, the banners), from "Exit" to a fresh window.
#include "WindowBench.h"

#include "history/HeldBackup.h"
#include "history/frmFull22.h"
#include "records/frmMain.h"

#include <QFile>

namespace {

constexpr int Teachers = 10000;
std::unique_ptr<TempProgram> program;

void BM_BackupTotalsLoad(benchmark::State& state) {
    bench::PeakMemory peak(state);
    forms::resetProgram();
    forms::form<frmMain>()->Label72->setCaption(QStringLiteral("Administrator"));
    for (auto _ : state) {
        state.PauseTiming();
        if (forms::isLoaded<frmFull22>()) forms::form<frmFull22>()->Command1_Click();
        runDeferredDeletes();
        state.ResumeTiming();
        frmFull22* t = forms::form<frmFull22>();
        benchmark::DoNotOptimize(t);
        if (t->txtBS->Text() == QLatin1String("0.00")) state.SkipWithError("no totals read");
    }
    state.counters["teachers"] = Teachers;
}
BENCHMARK(BM_BackupTotalsLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, program, [] {
        fillSalaryRows(*program, Teachers);
        const QString file = program->folder() + "/2009-December.mdb";
        QFile::copy(program->databasePath(), file);
        // The current month differs from the backup's.
        program->exec("DELETE FROM SP");
        history::setHeldBackupPath(file);
    });
}
