#include "worklog/WorkLogFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A log of n entries as the entry dialog writes them: a few users and units, two-line texts.
QString writeLog(const QTemporaryDir &dir, int entries) {
    const QString path = dir.filePath(QStringLiteral("project1.log"));
    QByteArray bytes = "[DEFAULTS]\r\nLOGCOUNT=" + QByteArray::number(entries) + "\r\n";
    for (int n = 1; n <= entries; ++n) {
        bytes += "[LOGENTRY" + QByteArray::number(n) + "]\r\n";
        bytes += "USER=" + QByteArray(n % 3 ? "anna" : "bob") + "\r\n";
        bytes += "UNIT=c:\\work\\demo\\unit" + QByteArray::number(n % 17) + "\r\n";
        bytes += "DATE=" + QByteArray::number(10 + n % 18) + "/12/2001\r\n";
        bytes += "TIME=0" + QByteArray::number(n % 10) + ":45 PM\r\n";
        bytes += "ENTRY=Fixed the rounding of the totals\\rin the summary page, entry " +
                 QByteArray::number(n) + "\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark log");
    return path;
}

// The review's load: one parse of the file and a record per entry.
void BM_LogReadAll(benchmark::State &state) {
    const int entries = int(state.range(0));
    QTemporaryDir dir;
    const WorkLogFile log(writeLog(dir, entries));
    for (auto _ : state) {
        const QList<WorkLogEntry> all = log.readAll();
        if (all.size() != entries)
            state.SkipWithError("entries lost");
        benchmark::DoNotOptimize(all.constData());
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_LogReadAll)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// OK in the entry dialog on a long log: lock, parse, one atomic durable rewrite.
void BM_LogAppend(benchmark::State &state) {
    QTemporaryDir dir;
    const WorkLogFile log(writeLog(dir, int(state.range(0))));
    const WorkLogEntry entry{0,
                             QStringLiteral("anna"),
                             QStringLiteral("c:\\work\\demo\\unit1"),
                             QStringLiteral("25/12/2001"),
                             QStringLiteral("03:45 PM"),
                             QStringLiteral("One more entry\\ron two lines")};
    for (auto _ : state)
        benchmark::DoNotOptimize(log.append(entry));
}
BENCHMARK(BM_LogAppend)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
