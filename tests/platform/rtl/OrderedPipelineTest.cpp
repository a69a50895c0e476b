#include "platform/rtl/OrderedPipeline.h"
#include "platform/rtl/CoreThreads.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A slow taker bounds what is held: no piece is made more than the window ahead of the one
// taken last.
TEST(OrderedPipeline, MakesOnlyAFewPiecesAheadOfTheOneTaken) {
    constexpr int threads = 4;
    constexpr qsizetype ahead = 2;
    std::atomic<qsizetype> taken = 0;
    std::atomic<qsizetype> furthest = 0;
    const bool done = OrderedPipeline::run(
        60,
        [&]() -> OrderedPipeline::Maker {
            return [&](qsizetype k) {
                qsizetype seen = furthest.load();
                const qsizetype lead = k - taken.load();
                while (lead > seen && !furthest.compare_exchange_weak(seen, lead)) {
                }
            };
        },
        [&](qsizetype k) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            taken = k + 1;
            return true;
        },
        threads, ahead);
    EXPECT_TRUE(done);
    EXPECT_EQ(taken, 60);
    EXPECT_LE(furthest, ahead * threads);
}

// What a take throws comes through once no maker is at work any more.
TEST(OrderedPipeline, ATakesExceptionComesThroughAfterEveryMakerStopped) {
    std::atomic<int> atWork = 0;
    std::atomic<int> made = 0;
    EXPECT_THROW(OrderedPipeline::run(
                     200,
                     [&]() -> OrderedPipeline::Maker {
                         return [&](qsizetype) {
                             ++atWork;
                             std::this_thread::sleep_for(std::chrono::microseconds(200));
                             ++made;
                             --atWork;
                         };
                     },
                     [](qsizetype k) {
                         if (k == 5)
                             throw std::runtime_error("disk full");
                         return true;
                     },
                     4),
                 std::runtime_error);
    EXPECT_EQ(atWork, 0);
    EXPECT_LT(made, 200);
}

// A task's work is done by the time wait() returns, on whichever thread began it, and what it
// threw comes through there.
TEST(CoreThreadsTask, WaitReturnsOnceTheWorkIsDoneAndThrowsWhatItThrew) {
    int result = 0;
    CoreThreads::Task sum([&] {
        for (int i = 1; i <= 100; ++i)
            result += i;
    });
    sum.wait();
    EXPECT_EQ(result, 5050);

    CoreThreads::Task failing([] { throw std::runtime_error("no memory"); });
    EXPECT_THROW(failing.wait(), std::runtime_error);
}

} // namespace
