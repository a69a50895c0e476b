#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Output made in chunks over the machine's cores and handed over in order, through the one
// ordered pipeline (OrderedPipeline): a long export is laid out on every core while one thread
// writes.
namespace OrderedChunks {

// Makes chunk k (0 to count - 1); it may run on any thread, at once with the others.
using Maker = std::function<QByteArray(qsizetype chunk)>;

// Calls take with chunks 0, 1, ... count - 1 in that order, on the calling thread, each as soon
// as it is made; a take that returns false stops the rest, and run then returns false. Each
// thread at work gets its own maker from makerForThread, so what a maker keeps between chunks
// is its own. Only a few chunks are made ahead of the one taken, so a slow taker bounds what
// is held. threads 0 means the machine's; with one thread, or one chunk, everything runs on
// the calling thread. An exception thrown by a maker stops the rest and is thrown again here.
bool run(qsizetype count, const std::function<Maker()> &makerForThread,
         const std::function<bool(QByteArray &chunk)> &take, int threads = 0);

// Appends the text of rows [begin, end) to text: a heading goes with begin 0, a footer with end
// at the last row.
using RowLayout = std::function<void(QString &text, qsizetype begin, qsizetype end)>;

// Rows 0 to rows - 1 laid out as run() makes chunks, rowsPerChunk rows each, and handed to take
// as UTF-8 in order; one chunk even when there is no row, so that a heading and a footer are
// written. Each thread's layout comes from layoutForThread, and its text buffer is kept from
// chunk to chunk.
bool runRows(qsizetype rows, qsizetype rowsPerChunk,
             const std::function<RowLayout()> &layoutForThread,
             const std::function<bool(QByteArray &chunk)> &take);

} // namespace OrderedChunks
