// The main window over 10,000 teachers: loading, one navigation step (row into the 46 boxes with the
// live totals and the formatting pass), and a walk from the first teacher to the last.
#include "WindowBench.h"
#include "platform/forms/Form.h"
#include "records/frmMain.h"


namespace {

constexpr int Teachers = 10000;
std::unique_ptr<TempProgram> program;

frmMain* open() {
    forms::form<frmMain>()->Label72->setCaption(QStringLiteral("Administrator"));
    return forms::form<frmMain>();
}

void BM_Load(benchmark::State& state) {
    bench::PeakMemory peak(state);
    for (auto _ : state) {
        state.PauseTiming();
        forms::resetProgram();
        state.ResumeTiming();
        benchmark::DoNotOptimize(open());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_NextStep(benchmark::State& state) {
    bench::PeakMemory peak(state);
    forms::resetProgram();
    frmMain* w = open();
    for (auto _ : state) {
        if (w->rs.AbsolutePosition() >= Teachers) {
            state.PauseTiming();
            w->cmdFirst_Click();
            state.ResumeTiming();
        }
        w->cmdNext_Click();
    }
}
BENCHMARK(BM_NextStep)->Unit(benchmark::kMillisecond);

void BM_WalkFirstToLast(benchmark::State& state) {
    bench::PeakMemory peak(state);
    forms::resetProgram();
    frmMain* w = open();
    for (auto _ : state) {
        w->cmdFirst_Click();
        for (int i = 1; i < Teachers; ++i) w->cmdNext_Click();
        if (w->lbl_rec->Caption() != QString::number(Teachers)) state.SkipWithError("the walk did not reach the last row");
    }
}
BENCHMARK(BM_WalkFirstToLast)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, program, [] { fillSalaryRows(*program, Teachers); });
}
