#include "BenchmarkLog.h"

#include "worklog/WorkLogFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The review's load: one parse of the file and a record per entry.
void BM_LogReadAll(benchmark::State &state) {
    const int entries = int(state.range(0));
    QTemporaryDir dir;
    const WorkLogFile log(writeBenchmarkLog(dir, entries));
    for (auto _ : state) {
        const QList<WorkLogEntry> all = log.readAll();
        if (all.size() != entries)
            state.SkipWithError("entries lost");
        benchmark::DoNotOptimize(all.constData());
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_LogReadAll)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// OK in the entry dialog on a long log: lock, parse, one atomic durable rewrite.
void BM_LogAppend(benchmark::State &state) {
    QTemporaryDir dir;
    const WorkLogFile log(writeBenchmarkLog(dir, int(state.range(0))));
    const WorkLogEntry entry{0,
                             QStringLiteral("anna"),
                             QStringLiteral("c:\\work\\demo\\unit1"),
                             QStringLiteral("25/12/2001"),
                             QStringLiteral("03:45 PM"),
                             QStringLiteral("One more entry\\ron two lines")};
    for (auto _ : state)
        benchmark::DoNotOptimize(log.append(entry));
}
BENCHMARK(BM_LogAppend)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
