/*
 * Times two reports laid out into a TPgPrinter: a grouped, columnar one fed by callbacks over rows
 * in memory, and the summary of a generated work log. In the first, the callbacks share a cursor
 * and a row pointer: the end-of-query callback moves them on, and the column and key callbacks
 * read the row they then point at.
 */
#include "BenchmarkLog.h"

#include "report/TPgPrinter.h"
#include "report/TPgReport.h"
#include "report/TPgReportColumn.h"
#include "report/TPgReportGroup.h"
#include "review/LogSummary.h"
#include "review/report/LogSummaryReport.h"
#include "review/TLogObject.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Row {
    QString user;
    QString unit;
    QString hours;
    QString note;
};

// Rows in group order: five users, a new unit every 50 rows, hours to total.
std::vector<Row> reportRows(int count) {
    std::vector<Row> rows;
    rows.reserve(count);
    // With 1000 rows, row 199 is user0 in unit3 and row 200 is user1 in unit4, so a change of user
    // falls on a change of unit. A count of 0 never reaches the division.
    for (int n = 0; n < count; ++n)
        rows.push_back({QStringLiteral("user%1").arg(n * 5 / count),
                        QStringLiteral("unit%1").arg(n / 50), QString::number(n % 8 + 0.5),
                        QStringLiteral("Reworked the totals of the invoice run")});
    return rows;
}

// Rows through a report with two groups and a summed column into the page model.
void BM_ColumnarReport(benchmark::State &state) {
    const std::vector<Row> rows = reportRows(int(state.range(0)));
    TPgPrinter printer;
    TPgReport report;
    report.setPrinter(&printer);
    report.setLineas(62);
    report.setTitulo(QStringLiteral("Hours"));
    std::size_t next = 0;
    const Row *row = nullptr;
    // Each Generate has to start from the first row; with the cursor left at the end, a second
    // pass would have nothing to read.
    report.setOnBeginQuery([&] { next = 0; });
    // End test and fetch in one: a call that does not end the report uses up a row. The pointer
    // stays valid because rows is const and never reallocates.
    report.SetEndQueryEvent([&](bool &EndReport) {
        EndReport = next == rows.size();
        if (!EndReport)
            row = &rows[next++];
    });
    TPgReportColumn user, unit, hours, note;
    const auto column = [&](TPgReportColumn &c, int width, QString Row::*field) {
        c.setAncho(width);
        // row is captured by reference, since it is still null here and changes with each fetch;
        // field is copied, since the parameter is gone once column returns.
        c.SetTextEvent([&row, field](QString &Text) { Text = row->*field; });
        c.SetReporte(&report);
    };
    column(user, 10, &Row::user);
    column(unit, 10, &Row::unit);
    column(hours, 8, &Row::hours);
    column(note, 40, &Row::note);
    hours.setSumaColumna(true);
    hours.setFormato(QStringLiteral(",0.00"));
    TPgReportGroup byUser, byUnit;
    byUser.SetKeyEvent([&row](QVariant &Key) { Key = row->user; });
    byUnit.SetKeyEvent([&row](QVariant &Key) { Key = row->unit; });
    for (TPgReportGroup *group : {&byUser, &byUnit}) {
        group->setTotaliza(true);
        group->setSaltaDeHoja(false);
        group->SetReporte(&report);
    }
    for (auto _ : state) {
        report.Generate();
        benchmark::DoNotOptimize(printer.Paginas());
    }
    state.counters["pages"] = printer.Paginas();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ColumnarReport)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The summary of a work log: the data step over the entries and its layout on a Letter page
// model. The log is read once, outside the measure.
void BM_Summary(benchmark::State &state) {
    QTemporaryDir dir;
    const QList<TLogObject> entries =
        TLogObject::readAll(writeBenchmarkLog(dir, int(state.range(0))));
    TPgPrinter printer;
    printer.setLinesPerPage(64);
    for (auto _ : state) {
        // Built anew in each iteration, so the time covers summarizeLog and the report's
        // construction as well as Generate.
        LogSummaryReport summary(printer, summarizeLog(entries),
                                 {QStringLiteral("/home/ana/demo/project1.dpr"), QString()});
        summary.report().Generate();
        benchmark::DoNotOptimize(printer.Paginas());
    }
    state.counters["pages"] = printer.Paginas();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Summary)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
