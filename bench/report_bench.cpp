// Report engine: paging a sheet-per-row layout over 1,000 rows (with the heap bytes a laid-out page
// holds), and writing it to PDF.
#include "Memory.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "support/ReportAccess.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace report;

namespace {

// A salary sheet: letterhead, 14 lines of caption, "Rs." and amount in two columns, rules, footer.
Layout sheet() {
    Layout l{"BENCH", "Bench", 9225, {1440, 1440, 1000, 1000}};
    Section detail{"Section1", 12585, {}, Font{"Arial", 9.75, true}};
    detail.controls.push_back(text("Text20", "Name", 2880, 1008, 3456, 285));
    for (int i = 0; i < 14; ++i) {
        const int top = 2736 + 432 * i;
        const QString n = QString::number(i);
        detail.controls.push_back(label("Cap" + n, "Earning " + n, 288, top, 1725, 285));
        detail.controls.push_back(label("Rs" + n, "Rs.", 2016, top, 435, 285));
        detail.controls.push_back(text("Amt" + n, "A" + n, 2160, top, 1155, 285).format("#,##0.00").right());
        detail.controls.push_back(label("DCap" + n, "Deduction " + n, 5616, top, 1725, 285));
        detail.controls.push_back(label("DRs" + n, "Rs.", 7344, top, 435, 285));
        detail.controls.push_back(text("DAmt" + n, "D" + n, 7488, top, 1155, 285).format("#,##0.00").right());
    }
    detail.controls.push_back(line("Line13", 5760, 11088, 2745).dot());
    l.sections = {
        {"Section2", 1695,
         {label("Label48", "Green Hill College", 1440, 0, 7632, 288).font({"Century Schoolbook", 18, true}).center(),
          label("Label49", "Main Street, Kandy", 1440, 432, 7632, 285).font({"Times New Roman", 14.25, true}).center()}},
        detail,
        {"Section3", 465,
         {line("Line14", 144, 0, 8925), label("Label55", "%p", 1584, 144, 435, 285), label("Label54", "%d", 7488, 144, 1146, 285).right()},
         Font{"Arial", 8.25, false, true}},
    };
    return l;
}

Rows rows(int n) {
    Rows r;
    r.names << "Name";
    for (int i = 0; i < 14; ++i) r.names << "A" + QString::number(i) << "D" + QString::number(i);
    for (int k = 0; k < n; ++k) {
        std::vector<vb::Value> row{vb::Value(QStringLiteral("Teacher %1").arg(k + 1))};
        for (int i = 0; i < 28; ++i) row.push_back(vb::Value(1000.0 * i + k + 0.25));
        r.data.push_back(std::move(row));
    }
    return r;
}

void BM_PaginateSheets(benchmark::State& state) {
    const auto madeForTest = report::TestAccess::make(sheet());
    report::Report& r = *madeForTest;
    r.setDataSource(rows(int(state.range(0))));
    size_t pages = 0;
    for (auto _ : state) {
        Document d = r.paginate(1);
        pages = d.pages.size();
        benchmark::DoNotOptimize(d);
    }
    state.counters["pages"] = double(pages);
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate);
    const double before = bench::heapBytes();
    const Document kept = r.paginate(1);
    state.counters["bytes/page"] = (bench::heapBytes() - before) / double(kept.pages.size());
}
BENCHMARK(BM_PaginateSheets)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ExportPdfSheets(benchmark::State& state) {
    const auto madeForTest = report::TestAccess::make(sheet());
    report::Report& r = *madeForTest;
    r.setDataSource(rows(int(state.range(0))));
    const Document d = r.paginate(1);
    QTemporaryDir dir;
    const QString path = dir.filePath("sheets.pdf");
    for (auto _ : state) writePdf(d, path);
    state.counters["pages"] = double(d.pages.size());
    state.counters["pages/s"] = benchmark::Counter(double(d.pages.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = QFileInfo(path).size() / 1e6;
}
BENCHMARK(BM_ExportPdfSheets)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
