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

// One whole run of a program, from its start to its exit; false when it failed.
bool runToExit(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// jotrix-log over the same log as the peer, as a whole process: list --format csv to a
// discarded output, or export --to a CSV file.
void BM_LogCommand(benchmark::State &state, bool exporting) {
    QTemporaryDir dir;
    const QString log = writeBenchmarkLog(dir, int(state.range(0)));
    const QStringList arguments =
        exporting ? QStringList{QStringLiteral("export"), log, QStringLiteral("--to"),
                                dir.filePath(QStringLiteral("x.csv"))}
                  : QStringList{QStringLiteral("list"), log, QStringLiteral("--format"),
                                QStringLiteral("csv")};
    for (auto _ : state) {
        if (!runToExit(QStringLiteral(JOTRIX_LOG), arguments)) {
            state.SkipWithError("jotrix-log failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_LogCommand, List, false)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LogCommand, Export, true)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The start and exit of jotrix-log --version, and of a bare Qt Core program.
void BM_Start(benchmark::State &state, const char *program, const char *argument) {
    for (auto _ : state) {
        if (!runToExit(QString::fromUtf8(program), {QString::fromUtf8(argument)})) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}
BENCHMARK_CAPTURE(BM_Start, LogVersion, JOTRIX_LOG, "--version")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Start, BareQtCore, JOTRIX_BARE_QTCORE, "")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
