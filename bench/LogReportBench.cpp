#include "BenchmarkLog.h"

#include "platform/desktop/PrinterDevice.h"
#include "report/gui/TPrintPreview.h"
#include "report/PgPageWriter.h"
#include "report/TPage.h"
#include "report/TPgPrinter.h"
#include "review/LogGridModel.h"
#include "review/LogRows.h"
#include "review/report/LogReportGridRows.h"
#include "review/report/LogReportLayout.h"
#include "review/report/LogReportPages.h"
#include "review/report/LogReportRowList.h"
#include "review/report/LogReportRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <array>
#include <malloc.h>
#include <numeric>
#include <vector>

namespace {

using GridRow = std::array<QString, 5>;

// Grid rows as the review shows them: a few users and units, entries of one, two and three
// report lines.
std::vector<GridRow> gridRows(int count) {
    const std::array<QString, 3> entries{
        QStringLiteral("Fixed the rounding of the totals"),
        QStringLiteral("Reworked the page break so that long entries wrap at the last blank "
                       "within seventy-five characters"),
        QString(
            QStringLiteral("Moved the export of the summary page to its own unit. ").repeated(4))};
    std::vector<GridRow> rows;
    rows.reserve(count);
    for (int n = 0; n < count; ++n)
        rows.push_back({n % 3 ? QStringLiteral("anna") : QStringLiteral("bob"),
                        QStringLiteral("unit%1").arg(n % 17), QStringLiteral("24/12/2026"),
                        QStringLiteral("09:15 AM"), entries[n % 3]});
    return rows;
}

const LogReportHeading &heading() {
    static const LogReportHeading heading{QStringLiteral("/home/ana/demo/project1.dpr"),
                                          QStringLiteral("Date and time descending"), QString(),
                                          QStringLiteral("25/12/2026, 05:37 PM")};
    return heading;
}

// The log report's whole generation: heading, body and page breaks.
void layOut(TPgPrinter &printer, const std::vector<GridRow> &rows) {
    LogReportLayout layout(printer, heading());
    for (const GridRow &row : rows)
        layout.addRow(row[0], row[1], row[2], row[3], row[4]);
}

// The report as printing lays it out, on a Letter page model: the page breaks, then every page
// once, each page dropped when the next one is made.
void BM_LogReportLayout(benchmark::State &state) {
    const std::vector<GridRow> grid = gridRows(int(state.range(0)));
    QList<ExportRow> cells;
    cells.reserve(qsizetype(grid.size()));
    for (const GridRow &row : grid)
        cells.append({row[0], row[1], row[2], row[3], row[4]});
    const LogReportRowList rows(cells);
    int pages = 0;
    for (auto _ : state) {
        const LogReportPages report(heading(), rows, 64);
        pages = report.pageCount();
        for (int page = 1; page <= pages; ++page) {
            TPage laidOut;
            PgPageWriter writer(laidOut, TFuente());
            report.layOutPage(page, writer);
            benchmark::DoNotOptimize(laidOut.Texts.data());
        }
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LogReportLayout)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Laid out and printed in text mode to a file port, every page once.
void BM_FastReport(benchmark::State &state) {
    const std::vector<GridRow> rows = gridRows(int(state.range(0)));
    QTemporaryDir dir;
    TPgPrinter printer;
    printer.setMode(pmFast);
    printer.SetFastPuerto(dir.filePath(QStringLiteral("report.prn")));
    printer.setLinesPerPage(64);
    for (auto _ : state) {
        layOut(printer, rows);
        benchmark::DoNotOptimize(printer.ImprimirTodo());
    }
    state.counters["pages"] = printer.Paginas();
    state.counters["bytes"] = double(QFileInfo(printer.FastPort()).size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FastReport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The log report printed to a PDF file, as the review prints it on a machine without a
// printer: layout once, then every page drawn and written out.
void BM_PrintPdf(benchmark::State &state) {
    const std::vector<GridRow> rows = gridRows(int(state.range(0)));
    const QTemporaryDir folder;
    QPrinter &device = PrinterDevice::current();
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
    TPgPrinter printer;
    printer.setMode(pmWindows);
    LogReportLayout layout(printer, heading());
    for (const GridRow &row : rows)
        layout.addRow(row[0], row[1], row[2], row[3], row[4]);
    for (auto _ : state) {
        if (!printer.ImprimirTodo())
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = printer.Paginas();
    state.counters["bytes"] = double(QFileInfo(device.outputFileName()).size());
}
BENCHMARK(BM_PrintPdf)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Memory the heap hands out now, in megabytes.
double heapInUseMB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The review's preview of the log report of a generated log on Letter paper, its rows read
// from the review's grid model: from asking for it to its first page shown, then a move to the
// last page; and what the open preview holds.
void BM_LogReportPreview(benchmark::State &state) {
    QTemporaryDir dir;
    const LogRows log = LogRows::readAll(writeBenchmarkLog(dir, int(state.range(0))));
    QList<qsizetype> shown(log.size());
    std::iota(shown.begin(), shown.end(), 0);
    LogGridModel model;
    model.setRows(log, shown);
    const LogReportGridRows rows(model);
    QPrinter &device = PrinterDevice::current();
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));

    QElapsedTimer clock;
    double lastPageMs = 0;
    double heldMB = 0;
    double heapBefore = 0;
    QString lastPageText;
    const TPgPrinter::PreviewOpener previous =
        TPgPrinter::setPreviewOpener([&](TPgPrinter &printer) {
            TPrintPreview window(printer);
            window.show();
            QApplication::processEvents();
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
            heldMB = heapInUseMB() - heapBefore;
            clock.restart();
            window.findChild<QToolButton *>(QStringLiteral("BtnPagUlt"))->click();
            QApplication::processEvents();
            lastPageMs = double(clock.nsecsElapsed()) / 1e6;
            lastPageText = window.findChild<QLabel *>(QStringLiteral("StatusBar1Panel3"))->text();
        });
    for (auto _ : state) {
        malloc_trim(0);
        heapBefore = heapInUseMB();
        clock.start();
        LogReportRun(heading(), rows).execute(true);
    }
    TPgPrinter::setPreviewOpener(previous);
    if (!lastPageText.startsWith(QStringLiteral("Page ")))
        state.SkipWithError("the preview showed no page");
    state.counters["last_page_ms"] = lastPageMs;
    state.counters["held_MB"] = heldMB;
    state.SetLabel(lastPageText.toStdString());
}
BENCHMARK(BM_LogReportPreview)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
