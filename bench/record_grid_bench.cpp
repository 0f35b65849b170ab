// The record grid ("View All") over 10,000 teachers: loading, a keystroke in each search box, clearing
// a search, and the pick that copies a row into the main window.
#include "WindowBench.h"
#include "records/frmMain.h"
#include "records/frmView.h"

#include <cstdio>

namespace {

constexpr int Teachers = 10000;
std::unique_ptr<TempProgram> program;
int boxes = 0;  // message boxes shown: none is expected

// The main window loaded and shown, the grid window loaded and shown with every teacher.
frmView* openGrid() {
    frmMain* w = forms::form<frmMain>();
    w->Label72->setCaption(QStringLiteral("Administrator"));
    w->Show();
    frmView* v = forms::form<frmView>();
    v->Show();
    QCoreApplication::processEvents();
    return v;
}

bool check(benchmark::State& state, bool ok, const char* what) {
    if (!ok || boxes) state.SkipWithError(boxes ? "a message box appeared" : what);
    return ok && !boxes;
}

// Load and first showing, the main window already loaded.
void BM_Load(benchmark::State& state) {
    bench::PeakMemory peak(state);
    forms::resetProgram();
    openGrid();
    for (auto _ : state) {
        state.PauseTiming();
        forms::form<frmView>()->Unload();
        runDeferredDeletes();
        state.ResumeTiming();
        frmView* v = openGrid();
        if (!check(state, v->DG1->RowCount() == Teachers, "not every teacher listed")) break;
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One keystroke in a search box narrowing from `from` to `to`; rows is what the grid then lists.
void keystroke(benchmark::State& state, forms::TextBox* (*box)(frmView*), const char* from, const char* to, int rows) {
    bench::PeakMemory peak(state);
    forms::resetProgram();
    frmView* v = openGrid();
    for (auto _ : state) {
        state.PauseTiming();
        box(v)->setText(QString::fromLatin1(from));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        box(v)->setText(QString::fromLatin1(to));
        QCoreApplication::processEvents();
        if (!check(state, v->DG1->RowCount() == rows, "unexpected rows listed")) break;
    }
}
forms::TextBox* numberBox(frmView* v) { return v->Text1; }
forms::TextBox* nameBox(frmView* v) { return v->Text2; }

// "" -> "1": every name holding a 1 (3,440 of 10,000).
void BM_NameKeystroke(benchmark::State& state) { keystroke(state, nameBox, "", "1", 3440); }
BENCHMARK(BM_NameKeystroke)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "1" -> "12": teacher numbers starting 12 (111 of 1,112).
void BM_NumberKeystroke(benchmark::State& state) { keystroke(state, numberBox, "1", "12", 111); }
BENCHMARK(BM_NumberKeystroke)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "1" -> "": back to every teacher.
void BM_ClearNameSearch(benchmark::State& state) { keystroke(state, nameBox, "1", "", Teachers); }
BENCHMARK(BM_ClearNameSearch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A double-click on a row of the full list: the row into the main window's boxes and its formatting pass.
void BM_Pick(benchmark::State& state) {
    bench::PeakMemory peak(state);
    forms::resetProgram();
    frmView* v = openGrid();
    frmMain* w = forms::form<frmMain>();
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        v->Show();
        row = (row + 997) % Teachers;
        state.ResumeTiming();
        v->DG1->userDblClickRow(row);
        state.PauseTiming();
        const bool ok = w->txtName->Text() == v->DG1->cellText(row, 1) && !v->Visible();
        state.ResumeTiming();
        if (!check(state, ok, "the row did not reach the main window")) break;
    }
}
BENCHMARK(BM_Pick)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, program, [] {
        fillSalaryRows(*program, Teachers);
        forms::setMsgBoxResponder([](const forms::MsgBoxCall& c) {
            ++boxes;
            std::fprintf(stderr, "message box: %s\n", qPrintable(c.text));
            return int(forms::vbOK);
        });
    });
}
