// The history viewer over a backup of 10,000 teachers: the load (open, first teacher, the pass), one
// move (row into the 46 boxes with the live totals and the pass), and a walk from the first to the last.
#include "WindowBench.h"
#include "history/frmMain11.h"

#include <QFile>

namespace {

constexpr int Teachers = 10000;
std::unique_ptr<TempProgram> program;
QString backupPath;

frmMain11* open() {
    if (!frmMain11::OpenBackup(backupPath)) return nullptr;
    return forms::form<frmMain11>();
}

void BM_ViewerLoad(benchmark::State& state) {
    bench::PeakMemory peak(state);
    for (auto _ : state) {
        state.PauseTiming();
        forms::resetProgram();
        state.ResumeTiming();
        if (!open()) state.SkipWithError("the backup did not load");
    }
}
BENCHMARK(BM_ViewerLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ViewerNextStep(benchmark::State& state) {
    bench::PeakMemory peak(state);
    forms::resetProgram();
    frmMain11* w = open();
    for (auto _ : state) {
        if (w->BackupRecords.AbsolutePosition() >= Teachers) {
            state.PauseTiming();
            w->cmdFirst_Click();
            state.ResumeTiming();
        }
        w->cmdNext_Click();
    }
}
BENCHMARK(BM_ViewerNextStep)->Unit(benchmark::kMillisecond);

void BM_ViewerWalkFirstToLast(benchmark::State& state) {
    bench::PeakMemory peak(state);
    forms::resetProgram();
    frmMain11* w = open();
    for (auto _ : state) {
        w->cmdFirst_Click();
        for (int i = 1; i < Teachers; ++i) w->cmdNext_Click();
        if (w->txtTeaNo->Text() != QString::number(Teachers)) state.SkipWithError("the walk did not reach the last row");
    }
}
BENCHMARK(BM_ViewerWalkFirstToLast)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, program, [] {
        fillSalaryRows(*program, Teachers);
        backupPath = program->folder() + "/2009-December.mdb";
        QFile::copy(program->databasePath(), backupPath);
        program->exec("delete from SP");
    });
}
