#include "platform/gui/StringGrid.h"
#include "review/LogGridModel.h"
#include "review/LogOrdering.h"
#include "review/TLogFilter.h"
#include "review/TLogObject.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// A log of n entries as the entry dialog writes them: a few users and units, two-line texts,
// many entries sharing a date and time.
QString writeReviewLog(const QTemporaryDir &dir, int entries) {
    const QString path = dir.filePath(QStringLiteral("project1.log"));
    QByteArray bytes = "[DEFAULTS]\r\nLOGCOUNT=" + QByteArray::number(entries) + "\r\n";
    for (int n = 1; n <= entries; ++n) {
        bytes += "[LOGENTRY" + QByteArray::number(n) + "]\r\n";
        bytes += "USER=" + QByteArray(n % 3 ? "anna" : "bob") + "\r\n";
        bytes += "UNIT=c:\\work\\demo\\unit" + QByteArray::number(n % 17) + "\r\n";
        bytes += "DATE=" + QByteArray::number(10 + n % 18) + "/" + QByteArray::number(1 + n % 12) +
                 "/" + QByteArray::number(1995 + n % 9) + "\r\n";
        bytes += "TIME=" + QByteArray::number(10 + n % 3) + ":" + QByteArray::number(10 + n % 50) +
                 (n % 2 ? " PM" : " AM") + "\r\n";
        bytes += "ENTRY=Fixed the rounding of the totals\\rin the summary page, entry " +
                 QByteArray::number(n) + "\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark log");
    return path;
}

double peakRssMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double currentRssMB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1
               ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
               : 0;
}

// What the row list holds: the records and the text of their five strings.
double rowListMB(const QList<TLogObject> &rows) {
    constexpr qsizetype stringHeader = 16 + 16; // the string's header and the allocator's
    qsizetype bytes = rows.capacity() * qsizetype(sizeof(TLogObject));
    for (const TLogObject &r : rows) {
        for (const QString *s : {&r.user, &r.unit, &r.date, &r.time, &r.entry})
            bytes += s->isEmpty() ? 0 : (s->capacity() + 1) * 2 + stringHeader;
    }
    return double(bytes) / (1024.0 * 1024.0);
}

// Opening the review: read the whole log, order it newest first, apply the (empty) filter and
// fill the grid, which then paints its visible rows.
void BM_ReviewOpen(benchmark::State &state) {
    const int entries = int(state.range(0));
    QTemporaryDir dir;
    const QString path = writeReviewLog(dir, entries);
    StringGrid grid;
    LogGridModel model;
    grid.setModel(&model);
    grid.resize(620, 240);
    grid.show();

    const double peakBefore = peakRssMB();
    const double heldBefore = currentRssMB();
    double held = 0;
    QList<TLogObject> rows;
    for (auto _ : state) {
        rows = TLogObject::readAll(path);
        const QList<qsizetype> order = orderLogRows(rows, fileOrder(rows), okDateTime, false);
        model.setRows(rows, TLogFilter().shownRows(rows, order));
        grid.repaint();
        if (grid.RowCount() != entries + 1)
            state.SkipWithError("rows lost");
        held = std::max(held, currentRssMB() - heldBefore);
    }
    const double fileMB = double(QFile(path).size()) / (1024.0 * 1024.0);
    state.counters["file_MB"] = fileMB;
    state.counters["rows_MB"] = rowListMB(rows);
    state.counters["model_own_MB"] = double(model.shownCount() * sizeof(qsizetype)) / 1048576.0;
    state.counters["held_rss_MB"] = held;
    state.counters["peak_rss_delta_MB"] = peakRssMB() - peakBefore;
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_ReviewOpen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Re-sorting and filtering what is loaded, as the order and filter lists do.
void BM_ReviewResortAndFilter(benchmark::State &state) {
    const int entries = int(state.range(0));
    QTemporaryDir dir;
    const QList<TLogObject> rows = TLogObject::readAll(writeReviewLog(dir, entries));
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
BENCHMARK(BM_ReviewResortAndFilter)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
