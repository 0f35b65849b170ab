// The backup's record grid over a 10,000-teacher backup (load, a narrowing keystroke, a pick into the
// viewer), and the viewer's salary particulars over a 1,000-teacher backup (the print with its paging,
// and the PDF export).
#include "WindowBench.h"

#include "history/frmMain11.h"
#include "history/frmView2.h"
#include "platform/report/Preview.h"
#include "summaries/Layouts.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int Teachers = 10000, PrintedTeachers = 1000;
std::unique_ptr<TempProgram> program;
QString gridFile, printFile;
int boxes = 0;  // message boxes shown: none is expected

bool check(benchmark::State& state, bool ok, const char* what) {
    if (!ok || boxes) state.SkipWithError(boxes ? "a message box appeared" : what);
    return ok && !boxes;
}

// A fresh program, the viewer on file, and its grid shown.
frmView2* openGrid(const QString& file) {
    startAsAdministrator();
    frmMain11::OpenBackup(file);
    frmView2* g = forms::form<frmView2>();
    g->Show();
    QCoreApplication::processEvents();
    return g;
}

void BM_GridLoad(benchmark::State& state) {
    bench::PeakMemory peak(state);
    openGrid(gridFile);
    for (auto _ : state) {
        state.PauseTiming();
        forms::form<frmView2>()->Command1_Click();
        runDeferredDeletes();
        state.ResumeTiming();
        frmView2* g = forms::form<frmView2>();
        g->Show();
        QCoreApplication::processEvents();
        if (!check(state, g->DG2->RowCount() == Teachers, "not every teacher listed")) break;
    }
}
BENCHMARK(BM_GridLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "" -> "1": teacher numbers starting with 1 (1,112 of 10,000).
void BM_NumberKeystroke(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmView2* g = openGrid(gridFile);
    for (auto _ : state) {
        state.PauseTiming();
        g->Text1->setText(QStringLiteral("x"));
        g->Text1->setText(QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        g->Text1->setText(QStringLiteral("1"));
        QCoreApplication::processEvents();
        if (!check(state, g->DG2->RowCount() == 1112, "unexpected rows listed")) break;
    }
}
BENCHMARK(BM_NumberKeystroke)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A double-click on a row of the full list: the row into the viewer's boxes, its live totals and the
// grid's pass.
void BM_Pick(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmView2* g = openGrid(gridFile);
    frmMain11* w = forms::form<frmMain11>();
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g->Show();
        row = (row + 997) % Teachers;
        state.ResumeTiming();
        g->DG2->userDblClickRow(row);
        state.PauseTiming();
        const bool ok = w->txtName->Text() == g->DG2->cellText(row, 1) && !g->Visible();
        state.ResumeTiming();
        if (!check(state, ok, "the row did not reach the viewer")) break;
    }
}
BENCHMARK(BM_Pick)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The viewer on the 1,000-teacher backup with the panel open on blank paper.
frmMain11* printingViewer() {
    startAsAdministrator();
    frmMain11::OpenBackup(printFile);
    frmMain11* w = forms::form<frmMain11>();
    w->cmdPrint_Click();
    return w;
}

// "Print ...": the captions, the binding, the preview and its paging of one sheet per teacher.
void BM_ViewerPrint(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmMain11* w = printingViewer();
    size_t pages = 0;
    for (auto _ : state) {
        if (DR17().preview()) DR17().preview()->setDocument({});
        w->Command4_Click();
        QCoreApplication::processEvents();
        pages = DR17().preview() ? DR17().preview()->document().pages.size() : 0;
        if (!check(state, pages == size_t(PrintedTeachers), "not one sheet per teacher")) break;
    }
    state.counters["pages"] = double(pages);
    if (DR17().preview()) DR17().preview()->close();
}
BENCHMARK(BM_ViewerPrint)->Unit(benchmark::kMillisecond);

void BM_ViewerExportPdf(benchmark::State& state) {
    bench::PeakMemory peak(state);
    frmMain11* w = printingViewer();
    w->Command4_Click();
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    const QString path = dir.filePath("particulars.pdf");
    for (auto _ : state) DR17().exportPdf(path);
    state.counters["MB"] = QFileInfo(path).size() / 1e6;
    if (DR17().preview()) DR17().preview()->close();
}
BENCHMARK(BM_ViewerExportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, program, [] {
        forms::setMsgBoxResponder([](const forms::MsgBoxCall& c) {
            ++boxes;
            std::fprintf(stderr, "message box: %s\n", qPrintable(c.text));
            return int(forms::vbOK);
        });
        printFile = program->folder() + "/2009-November.mdb";
        gridFile = program->folder() + "/2009-December.mdb";
        fillSalaryRows(*program, PrintedTeachers);
        QFile::copy(program->databasePath(), printFile);
        program->exec("DELETE FROM SP");
        fillSalaryRows(*program, Teachers);
        QFile::copy(program->databasePath(), gridFile);
        // The current month differs from the backups'.
        program->exec("DELETE FROM SP");
    });
}
