#pragma once

#include <QtGlobal>

#include <functional>

// One job cut into pieces that are made on the machine's cores and handed over in order: pieces
// are made on any thread, a few ahead of the one handed over, and taken on the calling thread as
// 0, 1, ... count - 1. The first failure stops the rest: a take that returns false, or an
// exception from a maker or a take, which comes through here once every thread has stopped.
namespace OrderedPipeline {

// Makes piece k, keeping what it made where the take finds it.
using Maker = std::function<void(qsizetype piece)>;

// Each thread at work gets its own maker from makerForThread, so what a maker keeps between
// pieces is its own. At most aheadPerThread pieces per thread are made ahead of the one taken,
// so a slow taker bounds what is held. threads 0 means the machine's; with one thread, one piece
// or no thread to be had, the calling thread makes every piece itself. False when a take
// returned false.
bool run(qsizetype count, const std::function<Maker()> &makerForThread,
         const std::function<bool(qsizetype piece)> &take, int threads = 0,
         qsizetype aheadPerThread = 2);

} // namespace OrderedPipeline
