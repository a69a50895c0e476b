#include "review/OrderedChunks.h"

#include "platform/rtl/CoreThreads.h"
#include "platform/rtl/OrderedPipeline.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Laying out a row costs a fraction of a microsecond: below this many rows each, more threads
// only spread the same work thinner.
constexpr qsizetype kRowsPerThread = 25000;

} // namespace

bool OrderedChunks::run(qsizetype count, const std::function<Maker()> &makerForThread,
                        const std::function<bool(QByteArray &)> &take, int threads) {
    // Each chunk waits in its own place until it is taken, then is let go.
    std::vector<QByteArray> chunks(static_cast<std::size_t>(count));
    const auto makerOfPieces = [&]() -> OrderedPipeline::Maker {
        return
            [&chunks, make = makerForThread()](qsizetype k) { chunks[std::size_t(k)] = make(k); };
    };
    return OrderedPipeline::run(
        count, makerOfPieces,
        [&](qsizetype k) {
            QByteArray chunk = std::move(chunks[std::size_t(k)]);
            return take(chunk);
        },
        threads);
}

bool OrderedChunks::runRows(qsizetype rows, qsizetype rowsPerChunk,
                            const std::function<RowLayout()> &layoutForThread,
                            const std::function<bool(QByteArray &)> &take) {
    const qsizetype chunks = std::max<qsizetype>(1, (rows + rowsPerChunk - 1) / rowsPerChunk);
    const auto makerForThread = [&]() -> Maker {
        auto buffer = std::make_shared<QString>();
        return [layout = layoutForThread(), buffer, rows, rowsPerChunk](qsizetype chunk) {
            QString &text = *buffer;
            text.resize(0);
            const qsizetype begin = chunk * rowsPerChunk;
            layout(text, begin, std::min(rows, begin + rowsPerChunk));
            return text.toUtf8();
        };
    };
    return run(chunks, makerForThread, take,
               int(std::clamp<qsizetype>(rows / kRowsPerThread, 1, CoreThreads::ideal())));
}
