#include "BenchmarkLog.h"

#include "cli/LogFindings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// check of a log joined end to end with itself (a merge gone wrong): n sections, every one of
// the second half a repeat of one of the first, each told once.
void BM_Check(benchmark::State &state) {
    const int sections = int(state.range(0));
    QTemporaryDir dir;
    QFile half(writeBenchmarkLog(dir, sections / 2));
    if (!half.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no log");
        return;
    }
    const QByteArray bytes = half.readAll();
    half.close();
    const QString joined = dir.filePath(QStringLiteral("joined.log"));
    QFile out(joined);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes + bytes) != 2 * bytes.size()) {
        state.SkipWithError("cannot write the log");
        return;
    }
    out.close();
    for (auto _ : state) {
        const LogFindings found = logFindings(joined);
        if (found.count < sections / 2)
            state.SkipWithError("repeats not told");
        benchmark::DoNotOptimize(found.lines.data());
    }
    state.SetItemsProcessed(state.iterations() * sections);
}
BENCHMARK(BM_Check)->Arg(10000)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
