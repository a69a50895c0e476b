#include "BenchmarkLog.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The peer program over the same log as BM_ReviewOpen, as a whole process: read, order newest
// first, write the rows as comma-separated values.
void BM_PeerReview(benchmark::State &state) {
#ifdef JOTRIX_PEER_REVIEW
    QTemporaryDir dir;
    const QString log = writeBenchmarkLog(dir, int(state.range(0)));
    const QString csv = dir.filePath(QStringLiteral("peer.csv"));
    for (auto _ : state) {
        QProcess peer;
        peer.start(QStringLiteral(JOTRIX_PEER_REVIEW), {log, csv});
        if (!peer.waitForFinished(-1) || peer.exitStatus() != QProcess::NormalExit ||
            peer.exitCode() != 0) {
            state.SkipWithError("the peer failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
#else
    state.SkipWithError("built without the peer (libinih-dev)");
#endif
}
BENCHMARK(BM_PeerReview)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
