// Salary particulars DR17 over 1,000 teachers: binding the salary rows, paging them into the page
// model (one sheet each, with the heap bytes a laid-out sheet holds), and exporting the whole report
// to PDF.
#include "Memory.h"
#include "data/ConnectionStrings.h"
#include "families/DR17.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetRows.h"
#include "platform/forms/Form.h"
#include "support/TempProgram.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Teachers = 1000;
std::unique_ptr<TempProgram> program;
db::Connection cn;
db::Recordset rs;

const char* const kAmounts[] = {"BS", "Incre", "CoLe", "FA", "OthAll", "SpA", "PriAll", "Total", "WNOP", "WnopArr",
                                 "LoanCom", "HouseRent", "Stamp", "Agra", "EDCS", "FestiAd", "TenMLoan", "PrLoan",
                                 "OthLoanI", "OthLoanII", "Dedu", "Dedu2"};

void fillSP() {
    QStringList columns{"TeaNo", "Title", "Name", "PSNo"}, values{"x", "'Mr. '", "'Teacher ' || x", "1000 + x"};
    int k = 3;
    for (const char* a : kAmounts) {
        columns << a;
        values << QStringLiteral("((x * %1) % 97) * 125.25").arg(++k);
    }
    program->exec(QStringLiteral("with recursive n(x) as (select 1 union all select x + 1 from n where x < %1) "
                                 "insert into SP (%2) select %3 from n")
                      .arg(Teachers)
                      .arg(columns.join(','), values.join(',')));
    cn.Open(data::backupConnectionString(program->databasePath()));
    rs.setCursorLocation(db::adUseClient);
    rs.Open("SELECT * FROM SP ORDER BY TeaNo", cn, db::adOpenStatic, db::adLockOptimistic);
}

void fillLetterhead() {
    auto set = [](const char* s, const char* c, const QString& t) { DR17().control({s, c}).setCaption(t); };
    set("Section2", "Label48", "Green Hill College");
    set("Section2", "Label49", "No. 12, Temple Road, Kandy");
    set("Section2", "Label50", "Tel: No :   081-2223344");
    set("Section2", "Label51", "Fax No :   081-2223345");
    set("Section2", "Label52", "Email :   office@greenhill.lk");
    set("Section1", "Label62", "2009 December");
    set("Section3", "Label57", "Green Hill College");
    QImage logo(240, 240, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    logo.save(program->folder() + "/logo.png");
    DR17().control({"Section2", "Image1"}).setPicture(program->folder() + "/logo.png");
}

void BM_DR17_Bind(benchmark::State& state) {
    for (auto _ : state) DR17().setDataSource(db::RecordsetRows(rs));
    state.counters["rows"] = double(DR17().rows().rowCount());
}
BENCHMARK(BM_DR17_Bind)->Unit(benchmark::kMillisecond);

void BM_DR17_Paginate(benchmark::State& state) {
    DR17().setDataSource(db::RecordsetRows(rs));
    size_t pages = 0;
    for (auto _ : state) {
        report::Document d = DR17().paginate(1);
        pages = d.pages.size();
        benchmark::DoNotOptimize(d);
    }
    if (pages != size_t(Teachers)) state.SkipWithError("not one page per teacher");
    state.counters["pages"] = double(pages);
    const double before = bench::heapBytes();
    const report::Document kept = DR17().paginate(1);
    state.counters["bytes/page"] = (bench::heapBytes() - before) / double(kept.pages.size());
}
BENCHMARK(BM_DR17_Paginate)->Unit(benchmark::kMillisecond);

void BM_DR17_ExportPdf(benchmark::State& state) {
    DR17().setDataSource(db::RecordsetRows(rs));
    QTemporaryDir dir;
    const QString path = dir.filePath("particulars.pdf");
    for (auto _ : state) DR17().exportPdf(path);
    state.counters["MB"] = QFileInfo(path).size() / 1e6;
}
BENCHMARK(BM_DR17_ExportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::setupPlatform();
    program = std::make_unique<TempProgram>();
    fillSP();
    fillLetterhead();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rs.Close();
    cn.Close();
    program.reset();
    return 0;
}
