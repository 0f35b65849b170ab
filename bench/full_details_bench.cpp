// "Full Details" over 10,000 teachers: the load (34 column sums, 18 payee totals, the Bank row), and
// "Report Print" (the payee totals again and the bank summary DR19 laid out into its page).
#include "WindowBench.h"

#include "data/SalaryRecord.h"
#include "platform/forms/Form.h"
#include "records/frmMain.h"
#include "summaries/Layouts.h"
#include "summaries/frmFull.h"

namespace {

constexpr int Teachers = 10000;
std::unique_ptr<TempProgram> program;

// The salary banks in turn, and real branch cities.
void varyBanks() {
    QString cases;
    const QStringList& banks = data::salaryBankList();
    for (int i = 0; i < banks.size(); ++i) cases += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(banks[i]);
    program->exec(QStringLiteral("UPDATE SP SET Bank = CASE TeaNo % %1%2 END").arg(banks.size()).arg(cases));
    program->exec("UPDATE Bank SET BOC = 'Kandy', PB = 'Kandy', GS = 'Kandy'");
}

void BM_FullDetailsLoad(benchmark::State& state) {
    bench::PeakMemory peak(state);
    startAsAdministrator();
    for (auto _ : state) {
        state.PauseTiming();
        if (forms::isLoaded<frmFull>()) forms::form<frmFull>()->Command1_Click();
        runDeferredDeletes();
        state.ResumeTiming();
        frmFull* f = forms::form<frmFull>();
        benchmark::DoNotOptimize(f);
        if (f->Text19->Text().isEmpty()) state.SkipWithError("no Full Amount");
    }
}
BENCHMARK(BM_FullDetailsLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReportPrint(benchmark::State& state) {
    bench::PeakMemory peak(state);
    startAsAdministrator();
    frmFull* f = forms::form<frmFull>();
    f->Command8_Click();
    size_t pages = 0;
    for (auto _ : state) {
        f->Command4_Click();
        const report::Document d = DR19().paginate(1);
        pages = d.pages.size();
        benchmark::DoNotOptimize(d);
    }
    if (pages != 1) state.SkipWithError("the summary is not one page");
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_ReportPrint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, program, [] {
        fillSalaryRows(*program, Teachers);
        varyBanks();
    });
}
