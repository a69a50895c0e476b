#include "spreadsheet/DefaultFormatting.h"
#include "spreadsheet/TXLSfile.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The spreadsheet export of n log entries: a heading and n rows of five labels, laid out,
// framed and written to disk. A sheet holds 16384 rows, so longer logs continue in the next
// five columns: the same number of records and bytes as one long column would give.
void BM_XlsWrite(benchmark::State &state) {
    const int entries = int(state.range(0));
    const QString entry = QStringLiteral("Fixed the rounding of the totals in the summary page");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xls"));
    qint64 bytes = 0;
    for (auto _ : state) {
        TXLSfile sheet;
        sheet.setFileName(path);
        sheet.clear();
        AddDefaultFormatting(sheet);
        const QStringList heading = {"Logged by", "Unit", "Date", "Time", "Log Entry"};
        for (int c = 0; c < heading.size(); ++c)
            sheet.AddStrCell(c + 1, 1, {acBottomBorder}, heading[c]);
        for (int e = 0; e < entries; ++e) {
            const int row = 2 + e % (TXLSfile::kMaxRows - 1);
            const int column = 1 + 5 * (e / (TXLSfile::kMaxRows - 1));
            sheet.AddStrCell(column, row, {}, QStringLiteral("jdoe"));
            sheet.AddStrCell(column + 1, row, {}, QStringLiteral("unit1"));
            sheet.AddStrCell(column + 2, row, {}, QStringLiteral("12/22/2026"));
            sheet.AddStrCell(column + 3, row, {}, QStringLiteral("05:27 PM"));
            sheet.AddStrCell(column + 4, row, {}, entry);
        }
        sheet.write();
        bytes = QFileInfo(path).size();
    }
    state.SetItemsProcessed(state.iterations() * entries);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = double(bytes);
}

} // namespace

BENCHMARK(BM_XlsWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
