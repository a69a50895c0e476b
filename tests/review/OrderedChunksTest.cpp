/*
 * Runs OrderedChunks with makers that build numbered chunks, possibly on several threads, and a
 * taker that joins them. The joined bytes show whether each chunk arrived once and in order. Two
 * further tests end a run early, by a taker that returns false and by a maker that throws, with
 * one thread and with four.
 */
#include "review/OrderedChunks.h"

#include <QThread>

#include <atomic>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// A threads value of 0 leaves the number to the machine, which is why the test's bound on makers
// then uses idealThreadCount.
struct ChunkCase {
    const char *name;
    qsizetype count;
    int threads;
};

void PrintTo(const ChunkCase &c, std::ostream *os) {
    *os << c.name;
}

class OrderedChunksTest : public testing::TestWithParam<ChunkCase> {};

// Chunk k takes work that shrinks with k, so later chunks are often made first.
QByteArray slowFirst(qsizetype k, qsizetype count) {
    // Volatile keeps the compiler from removing a loop whose result is not used.
    volatile qsizetype spin = 0;
    // With 4 chunks, chunk 0 spins 80000 times and chunk 3 only 20000, so order of completion and
    // order of delivery can differ.
    for (qsizetype i = 0; i < (count - k) * 20000; ++i)
        spin = spin + i;
    return QByteArray::number(k) + ';';
}

QByteArray inOrder(qsizetype count) {
    QByteArray expected;
    for (qsizetype k = 0; k < count; ++k)
        expected += QByteArray::number(k) + ';';
    return expected;
}

TEST_P(OrderedChunksTest, HandsEveryChunkOverOnceInOrder) {
    const ChunkCase &c = GetParam();
    // Atomic, because makers may be created on more than one thread at a time.
    std::atomic<int> makers = 0;
    QByteArray taken;
    const bool done = OrderedChunks::run(
        c.count,
        [&]() -> OrderedChunks::Maker {
            ++makers;
            return [&](qsizetype k) { return slowFirst(k, c.count); };
        },
        [&](QByteArray &chunk) {
            taken += chunk;
            return true;
        },
        c.threads);
    EXPECT_TRUE(done);
    EXPECT_EQ(taken, inOrder(c.count));
    // An upper bound and not an exact number, since a run with fewer chunks than threads need not
    // create a maker for each thread.
    EXPECT_LE(makers, c.threads > 0 ? c.threads : std::max(1, QThread::idealThreadCount()));
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderedChunksTest,
                         testing::Values(ChunkCase{"NoChunk", 0, 4}, ChunkCase{"OneChunk", 1, 4},
                                         ChunkCase{"FewerChunksThanThreads", 3, 8},
                                         ChunkCase{"AsManyChunksAsThreads", 4, 4},
                                         ChunkCase{"ManyChunksOnFewThreads", 97, 3},
                                         ChunkCase{"OneThread", 20, 1},
                                         ChunkCase{"TheMachinesThreads", 64, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// A take that fails (a full disk) ends the run: nothing after it is taken.
TEST(OrderedChunks, AFailedTakeStopsTheRest) {
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        QByteArray taken;
        const bool done = OrderedChunks::run(
            50, [] { return [](qsizetype k) { return QByteArray::number(k) + ';'; }; },
            [&](QByteArray &chunk) {
                taken += chunk;
                // Chunk 5 is appended before it is refused, so the expected bytes hold six chunks,
                // 0 to 5.
                return !chunk.startsWith("5;");
            },
            threads);
        EXPECT_FALSE(done);
        EXPECT_EQ(taken, inOrder(6));
    }
}

// What a maker throws reaches the caller, after the chunks before it were taken.
TEST(OrderedChunks, AMakersExceptionReachesTheCaller) {
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        QByteArray taken;
        EXPECT_THROW(OrderedChunks::run(
                         50,
                         [] {
                             return [](qsizetype k) {
                                 if (k == 7)
                                     throw std::runtime_error("no memory");
                                 return QByteArray::number(k) + ';';
                             };
                         },
                         [&](QByteArray &chunk) {
                             taken += chunk;
                             return true;
                         },
                         threads),
                     std::runtime_error);
        // Accepts a run of chunks from 0 up to at most 6, so the number taken before the exception
        // is left open. A gap, a swap or a chunk after 7 would fail.
        EXPECT_TRUE(inOrder(7).startsWith(taken)) << taken.constData();
    }
}

} // namespace
