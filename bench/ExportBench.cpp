/*
 * Times the export to a file in four formats from rows prepared in advance, and separately the
 * reading of the grid's cells that comes before it. The format benchmarks differ only in the
 * format and file name they hand to exportToFile, so their figures compare like with like at equal
 * row counts.
 */
#include "platform/gui/StringGrid.h"
#include "review/ExportWriter.h"
#include "review/LogGridModel.h"

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <numeric>

#include <benchmark/benchmark.h>

namespace {

// n displayed rows; every third entry is long enough to take two lines of the text report and
// a quoted field in the comma-separated file.
ExportDetails displayed(int rows) {
    ExportDetails details;
    details.projectFileName = QStringLiteral("/home/ana/work/demo/project1.dpr");
    details.projectName = QStringLiteral("project1.dpr");
    details.reportStamp = QStringLiteral("12/22/2026, 05:27 PM");
    details.order = QStringLiteral("Date and time descending");
    const QString shortEntry = QStringLiteral("Fixed the rounding of the totals");
    // The commas call for the quoted field and the length for the second text line, so a change of
    // wording has to keep both.
    const QString longEntry = QStringLiteral("Reworked the page break so that long entries wrap "
                                             "at the last blank, and kept the totals, as agreed");
    details.rows.reserve(rows);
    // The numeric day and time repeat the displayed texts: 05:27 PM is 17 * 60 + 27 = 1047
    // minutes, or 62820000 milliseconds after midnight.
    const qint32 day = qint32(QDate(2026, 12, 22).toJulianDay());
    for (int i = 0; i < rows; ++i)
        details.rows.append({QStringLiteral("developer"), QStringLiteral("mainunit"),
                             QStringLiteral("12/22/2026"), QStringLiteral("05:27 PM"),
                             i % 3 == 0 ? longEntry : shortEntry, day, (17 * 60 + 27) * 60000});
    return details;
}

// The export as the review runs it: laid out, encoded and written to disk, replacing the file.
void exportToFile(benchmark::State &state, ExportFormat format, const char *name) {
    const ExportDetails details = displayed(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1StringView(name));
    // One writer serves every iteration, and preparing the rows stays outside the measure. From
    // the second pass on, the file already exists and is replaced.
    ExportWriter writer(details);
    for (auto _ : state) {
        if (!writer.writeFile(path, format)) {
            // SkipWithError does not leave the loop by itself; the return does, and it also keeps
            // a failed run from reporting sizes and rates.
            state.SkipWithError(writer.errorString().toUtf8().constData());
            return;
        }
    }
    // Every pass writes the same rows, so the size of the last file times the iterations stands
    // for all the bytes written.
    const qint64 bytes = QFileInfo(path).size();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = double(bytes);
}

void BM_ExportText(benchmark::State &state) {
    exportToFile(state, efText, "export.txt");
}

void BM_ExportCsv(benchmark::State &state) {
    exportToFile(state, efCsv, "export.csv");
}

void BM_ExportXls(benchmark::State &state) {
    exportToFile(state, efSpreadsheet, "export.xls");
}

void BM_ExportXlsx(benchmark::State &state) {
    exportToFile(state, efWorkbook, "export.xlsx");
}

// What the export reads before it writes: the five cells of every row the grid shows.
void BM_ExportGridRead(benchmark::State &state) {
    const int rows = int(state.range(0));
    QList<TLogObject> log;
    log.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        TLogObject row;
        row.number = i + 1;
        row.user = QStringLiteral("developer");
        row.unit = QStringLiteral("c:\\work\\demo\\mainunit");
        row.date = QStringLiteral("12/22/2026");
        row.time = QStringLiteral("05:27 PM");
        row.entry = QStringLiteral("Fixed the rounding\\rof the totals");
        row.convertDateTime();
        log.append(row);
    }
    QList<qsizetype> shown(rows);
    // Lists every entry once in log order: three rows give 0, 1, 2. Without this step the list
    // would hold only zeros and show the first entry over and over.
    std::iota(shown.begin(), shown.end(), 0);
    LogGridModel model;
    model.setRows(log, shown);
    StringGrid grid;
    grid.setModel(&model);
    for (auto _ : state) {
        // A new list each time, so its allocation is part of the figure; reserving first avoids
        // regrowth while the rows are added.
        QList<ExportRow> read;
        read.reserve(rows);
        // RowCount includes the heading, so the loop starts past the fixed rows to read entries
        // only.
        for (int row = StringGrid::FixedRows; row < grid.RowCount(); ++row)
            read.append({grid.Cells(0, row), grid.Cells(1, row), grid.Cells(2, row),
                         grid.Cells(3, row), grid.Cells(4, row)});
        benchmark::DoNotOptimize(read.data());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

BENCHMARK(BM_ExportText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// A sheet holds 16383 entries under its heading; more are refused.
BENCHMARK(BM_ExportXls)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(ExportWriter::maxSpreadsheetEntries)
    ->Unit(benchmark::kMillisecond);
// Unlike the .xls runs, these go up to 100000 rows, well past the 16383 entries a sheet holds
// there.
BENCHMARK(BM_ExportXlsx)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportGridRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
