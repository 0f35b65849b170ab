// The backup of a 10,000-teacher database while the main window holds its connection open: the whole
// "Backup" press of the backup window, and the database copy alone. Prints the backup file's size.
#include "WindowBench.h"
#include "history/frmBackup.h"
#include "platform/db/Backup.h"
#include "platform/sys/Settings.h"
#include "records/frmMain.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int Teachers = 10000;
std::unique_ptr<TempProgram> program;
std::unique_ptr<QTemporaryDir> target;

void report(benchmark::State& state, const QString& file) {
    state.counters["file_KiB"] = double(QFileInfo(file).size()) / 1024.0;
    state.counters["teachers"] = Teachers;
}

// The user's press on Backup: status line, the copy, the remembered values, the success box, unload.
void BM_BackupPress(benchmark::State& state) {
    bench::PeakMemory peak(state);
    const QString file = target->filePath("2009-December.mdb");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(file);
        runDeferredDeletes();  // the last press unloaded the window
        frmBackup* w = forms::form<frmBackup>();
        w->Dir1->setPath(target->path());
        w->Text1->setText("2009-December");
        state.ResumeTiming();
        w->cmdSave->setValue(true);
        if (forms::isLoaded<frmBackup>()) state.SkipWithError("the backup did not complete");
    }
    report(state, file);
}
BENCHMARK(BM_BackupPress)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The copy alone, onto an existing backup of that name.
void BM_DatabaseCopy(benchmark::State& state) {
    bench::PeakMemory peak(state);
    const QString file = target->filePath("copy.mdb");
    for (auto _ : state) db::BackupDatabase(program->databasePath(), file);
    report(state, file);
}
BENCHMARK(BM_DatabaseCopy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir settings;
    return runWindowBenchmarks(argc, argv, program, [&settings] {
        sys::setSettingsFile(settings.filePath("settings.ini"));
        target = std::make_unique<QTemporaryDir>();
        fillSalaryRows(*program, Teachers);
        // The main window holds the database open, as it does while the program runs.
        forms::form<frmMain>()->Label72->setCaption(QStringLiteral("Administrator"));
    });
}
