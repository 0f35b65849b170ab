// The Commercial Bank letter with 10,000 account holders: the choice (the query, the rows bound, the
// captions written) with the paging of the letter, and its export to PDF.
#include "WindowBench.h"

#include "platform/report/Report.h"
#include "records/frmMain.h"
#include "summaries/Layouts.h"
#include "summaries/frmFull.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int Teachers = 10000;
std::unique_ptr<TempProgram> program;

frmFull* openFull() {
    startAsAdministrator();
    return forms::form<frmFull>();
}

void BM_CommercialChoiceAndPaging(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmFull* f = openFull();
    size_t pages = 0;
    for (auto _ : state) {
        f->optCB->setValue(true);
        const report::Document d = DR2().paginate();
        pages = d.pages.size();
        benchmark::DoNotOptimize(d);
    }
    if (DR2().rows().rowCount() != Teachers) state.SkipWithError("not every account holder listed");
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_CommercialChoiceAndPaging)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CommercialPdf(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmFull* f = openFull();
    f->optCB->setValue(true);
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/commercial.pdf";
    for (auto _ : state) DR2().exportPdf(pdf);
    state.counters["bytes"] = double(QFile(pdf).size());
}
BENCHMARK(BM_CommercialPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, program, [] {
        fillSalaryRows(*program, Teachers);
        program->exec("UPDATE SP SET Bank = 'Commercial', AccNum = '80' || TeaNo");
        program->exec("UPDATE Bank SET CB = 'Kandy', BOC = 'Kandy', PB = 'Kandy', GS = 'Kandy'");
    });
}
