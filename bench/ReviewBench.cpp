#include "BenchmarkLog.h"

#include "platform/gui/StringGrid.h"
#include "review/LogGridModel.h"
#include "review/LogOrdering.h"
#include "review/LogRows.h"
#include "review/TLogFilter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <map>

namespace {

// Memory the heap hands out now: every arena (the reader's threads have their own) and the
// blocks mapped on their own.
double heapInUseMB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMB(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return double(line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong()) /
                   1024.0;
    }
    return 0;
}

// Restarts the kernel's count of the highest resident size (VmHWM) from the present size.
void resetPeakRss() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Opening the review: read the whole log, order it newest first, apply the (empty) filter and
// fill the grid, which then paints its visible rows.
void BM_ReviewOpen(benchmark::State &state) {
    const int entries = int(state.range(0));
    QTemporaryDir dir;
    const QString path = writeBenchmarkLog(dir, entries);
    StringGrid grid;
    LogGridModel model;
    grid.setModel(&model);
    grid.resize(620, 240);
    grid.show();

    LogRows rows;
    const auto open = [&] {
        rows = LogRows::readAll(path);
        const QList<qsizetype> order = orderLogRows(rows, fileOrder(rows), okDateTime, false);
        model.setRows(rows, TLogFilter().shownRows(rows, order));
        grid.repaint();
    };

    // One opening measured from nothing loaded: what stays held while the window is open and
    // the highest the process grows on the way. Only the first call for a size counts: the
    // library calls again to settle the iterations, and memory freed then but still resident
    // would hide part of the rise.
    struct Memory {
        double held = 0;
        double peakRise = 0;
    };
    static std::map<int, Memory> measured;
    if (!measured.contains(entries)) {
        malloc_trim(0);
        const double heapBefore = heapInUseMB();
        const double rssBefore = statusMB("VmRSS");
        resetPeakRss();
        open();
        measured[entries] = {heapInUseMB() - heapBefore, statusMB("VmHWM") - rssBefore};
    }
    const auto [held, peakRise] = measured[entries];

    for (auto _ : state) {
        open();
        if (grid.RowCount() != entries + 1)
            state.SkipWithError("rows lost");
    }
    const double fileMB = double(QFile(path).size()) / (1024.0 * 1024.0);
    state.counters["file_MB"] = fileMB;
    state.counters["held_MB"] = held;
    state.counters["held_per_file"] = held / fileMB;
    state.counters["peak_rise_MB"] = peakRise;
    state.counters["peak_per_file"] = peakRise / fileMB;
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_ReviewOpen)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Opening a log of a thousand entries of which one holds 10 MB, that entry in view, and laying
// the grid out at two widths as a resize does: the grid shows a bounded part of a long entry, so
// this should cost a few times BM_ReviewOpen/1000, not seconds.
void BM_ReviewOpenLongEntry(benchmark::State &state) {
    constexpr int entries = 1000;
    constexpr int longEntry = 500;
    QTemporaryDir dir;
    const QString path = writeBenchmarkLog(dir, entries);
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the benchmark log");
        bytes = file.readAll();
    }
    const qsizetype section = bytes.indexOf("[LOGENTRY" + QByteArray::number(longEntry) + "]");
    const qsizetype value = bytes.indexOf("ENTRY=", section) + 6;
    QByteArray text;
    text.reserve(10 << 20);
    while (text.size() < (10 << 20))
        text += "A long note, pasted from a build log\\r";
    bytes.replace(value, bytes.indexOf("\r\n", value) - value, text);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark log");
    }

    StringGrid grid;
    LogGridModel model;
    grid.setModel(&model);
    grid.resize(620, 240);
    grid.show();
    for (auto _ : state) {
        const LogRows rows = LogRows::readAll(path);
        const QList<qsizetype> order = orderLogRows(rows, fileOrder(rows), okDateTime, false);
        const QList<qsizetype> shown = TLogFilter().shownRows(rows, order);
        model.setRows(rows, shown);
        const qsizetype at =
            std::find_if(shown.begin(), shown.end(),
                         [&rows](qsizetype i) { return rows.number(i) == longEntry; }) -
            shown.begin();
        grid.scrollTo(model.index(int(at), LogGridModel::colLogEntry));
        for (const int width : {620, 1400}) {
            grid.resize(width, 240);
            grid.setColumnWidth(LogGridModel::colLogEntry, width - 300);
            grid.repaint();
        }
    }
    state.counters["file_MB"] = double(bytes.size()) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_ReviewOpenLongEntry)->Unit(benchmark::kMillisecond);

// Re-sorting and filtering what is loaded, as the order and filter lists do.
void BM_ReviewResortAndFilter(benchmark::State &state) {
    const int entries = int(state.range(0));
    QTemporaryDir dir;
    const LogRows rows = LogRows::readAll(writeBenchmarkLog(dir, entries));
    QList<qsizetype> order = fileOrder(rows);
    LogGridModel model;
    const TLogFilter unit{fkUnit, QStringLiteral("unit3")};
    bool ascending = false;
    for (auto _ : state) {
        ascending = !ascending;
        order = orderLogRows(rows, order, okUnit, ascending);
        order = orderLogRows(rows, order, okDateTime, ascending);
        model.setRows(rows, unit.shownRows(rows, order));
        benchmark::DoNotOptimize(model.shownCount());
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_ReviewResortAndFilter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One typed character of the find bar at its slowest: no shown row holds the text, so every
// row is looked at; compare with one re-sort above. first_ms also makes the lines searched,
// which the bar does as it opens and again after the rows change.
void BM_ReviewFindNothing(benchmark::State &state) {
    const int entries = int(state.range(0));
    QTemporaryDir dir;
    const LogRows rows = LogRows::readAll(writeBenchmarkLog(dir, entries));
    LogGridModel model;
    model.setRows(rows, orderLogRows(rows, fileOrder(rows), okDateTime, false));
    QElapsedTimer first;
    first.start();
    if (model.findRow(QStringLiteral("refund"), 0, true) != -1)
        state.SkipWithError("found what no entry holds");
    state.counters["first_ms"] = double(first.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        if (model.findRow(QStringLiteral("refund"), 0, true) != -1)
            state.SkipWithError("found what no entry holds");
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_ReviewFindNothing)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
