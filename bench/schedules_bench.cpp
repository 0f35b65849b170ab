// The schedules of "Full Details" over 10,000 teachers: the program's resident memory while the
// 2,000-page "Individual " preview is open and after it closes (first, over the program's base);
// "Individual " (the query reopened, DR16 bound and paged, five teachers a page, with the heap bytes a
// page holds) and the all-details schedule DR6 (the same, landscape); and the PDF of DR16 for 1,000
// teachers.
#include "WindowBench.h"
#include "data/ConnectionStrings.h"

#include "platform/db/RecordsetRows.h"
#include "platform/report/Preview.h"
#include "platform/sys/Printer.h"
#include "records/frmMain.h"
#include "summaries/Layouts.h"
#include "summaries/frmFull.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int Teachers = 10000;
constexpr int PdfTeachers = 1000;
std::unique_ptr<TempProgram> program;

frmFull* openFull() {
    startAsAdministrator();
    return forms::form<frmFull>();
}

// "Individual " shown as the user sees it: the preview laid out, then closed. The figures are over the
// program's resident memory before the first preview (Full Details loaded); a repeated preview shows
// whether closing gives the memory back.
void BM_IndividualPreviewMemory(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmFull* f = openFull();
    QCoreApplication::processEvents();
    const double base = bench::residentMiB();
    double open = 0, closed = 0;
    size_t pages = 0;
    for (auto _ : state) {
        f->optSD_Click();
        QCoreApplication::processEvents();  // the preview lays the pages out and shows the first
        report::PreviewWindow* preview = DR16().preview();
        pages = preview ? preview->document().pages.size() : 0;
        open = bench::residentMiB() - base;
        if (preview) preview->close();
        QCoreApplication::processEvents();
        closed = bench::residentMiB() - base;
    }
    if (pages != Teachers / 5) state.SkipWithError("not five teachers a page");
    state.counters["pages"] = double(pages);
    state.counters["base_MiB"] = base;
    state.counters["open_MiB"] = open;      // over base, the preview open
    state.counters["closed_MiB"] = closed;  // over base, the preview closed
}
BENCHMARK(BM_IndividualPreviewMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// The 2,000-page "Individual " preview's "Print" (the print dialog's "Print to File (PDF)") and its
// "Export to PDF...": the peak resident memory of each over what was resident before it, the preview open.
// A print job shares the preview's pages, so the two peaks are alike.
void BM_IndividualPrintMemory(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmFull* f = openFull();
    f->optSD_Click();
    QCoreApplication::processEvents();
    report::PreviewWindow* preview = DR16().preview();
    if (!preview || preview->document().pages.size() != size_t(Teachers / 5)) {
        state.SkipWithError("not five teachers a page");
        return;
    }
    QTemporaryDir dir;
    sys::Printer& printer = sys::printer();
    printer.setRecording(true);
    printer.setPdfFolder(dir.path());
    auto& ask = report::PreviewWindow::pdfFileNameAsker();
    const auto asked = ask;
    ask = [&dir](QWidget*, const QString&) { return dir.filePath(QStringLiteral("exported.pdf")); };
    // The peak of one step over what was resident before it.
    const auto peakOf = [](const std::function<void()>& step) {
        bench::trimHeap();
        const double before = bench::residentMiB();
        bench::resetPeakResident();
        step();
        return bench::peakResidentMiB() - before;
    };
    double printed = 0, exported = 0;
    for (auto _ : state) {
        printed = peakOf([&] {
            if (preview->print() != sys::PrintResult::Printed) state.SkipWithError("the print failed");
            printer.clearJobs();
        });
        exported = peakOf([&] {
            if (!preview->exportPdf()) state.SkipWithError("the export failed");
        });
    }
    ask = asked;
    printer.setPdfFolder(QString());
    printer.setRecording(false);
    preview->close();
    state.counters["print_peak_MiB"] = printed;
    state.counters["export_peak_MiB"] = exported;
    state.counters["print_over_export_MiB"] = printed - exported;
}
BENCHMARK(BM_IndividualPrintMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndividualSchedule(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmFull* f = openFull();
    size_t pages = 0;
    for (auto _ : state) {
        f->optSD_Click();
        const report::Document d = DR16().paginate(1);
        pages = d.pages.size();
        benchmark::DoNotOptimize(d);
    }
    if (pages != Teachers / 5) state.SkipWithError("not five teachers a page");
    state.counters["pages"] = double(pages);
    const double before = bench::heapBytes();
    const report::Document kept = DR16().paginate(1);
    state.counters["bytes/page"] = (bench::heapBytes() - before) / double(kept.pages.size());
}
BENCHMARK(BM_IndividualSchedule)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AllDetailsSchedule(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmFull* f = openFull();
    size_t pages = 0;
    for (auto _ : state) {
        f->Text24->setText(QStringLiteral("2"));
        f->Command23_Click();
        const report::Document d = DR6().paginate(2);
        pages = d.pages.size();
        benchmark::DoNotOptimize(d);
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_AllDetailsSchedule)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_IndividualSchedulePdf(benchmark::State& state) {
    bench::PeakMemory peak(state);
    openFull();
    db::Connection cn;
    cn.Open(data::backupConnectionString(program->databasePath()));
    db::Recordset rs;
    rs.setCursorLocation(db::adUseClient);
    rs.Open(QStringLiteral("SELECT * FROM SP WHERE TeaNo <= %1 ORDER BY TeaNo").arg(PdfTeachers), cn,
            db::adOpenStatic, db::adLockOptimistic);
    DR16().setDataSource(db::RecordsetRows(rs));
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/individual.pdf";
    for (auto _ : state) DR16().exportPdf(pdf);
    state.counters["pages"] = double(PdfTeachers / 5);
    state.counters["MB"] = QFileInfo(pdf).size() / 1e6;
}
BENCHMARK(BM_IndividualSchedulePdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, program, [] {
        fillSalaryRows(*program, Teachers);
        program->exec("UPDATE Bank SET BOC = 'Kandy', PB = 'Kandy', GS = 'Kandy'");
    });
}
