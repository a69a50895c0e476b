#include "platform/rtl/RunAtOnce.h"

#include "platform/rtl/CoreThreads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

// What a late pool thread finds is the shared state, never the caller's frame: it takes an item
// only while the caller still waits for it.
void runAtOnce(qsizetype count, const std::function<void(qsizetype)> &work) {
    struct State {
        std::atomic<qsizetype> next{0};
        std::mutex mutex;
        std::condition_variable allDone;
        qsizetype done = 0;
        std::exception_ptr failure;
    };
    const auto state = std::make_shared<State>();
    const auto runItems = [count, &work](State &shared) {
        for (qsizetype item; (item = shared.next++) < count;) {
            std::exception_ptr failure;
            try {
                work(item);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard lock(shared.mutex);
            if (failure && !shared.failure)
                shared.failure = failure;
            if (++shared.done == count)
                shared.allDone.notify_all();
        }
    };
    const qsizetype helpers = std::min<qsizetype>(count - 1, CoreThreads::ideal() - 1);
    for (qsizetype i = 0; i < helpers; ++i) {
        // A helper begun after every item is taken only looks at the counter; without one the
        // calling thread does it all.
        const bool started = CoreThreads::start([state, count, runItems] {
            if (state->next.load() < count)
                runItems(*state);
        });
        if (!started)
            break;
    }
    runItems(*state);
    std::unique_lock lock(state->mutex);
    state->allDone.wait(lock, [&] { return state->done == count; });
    if (state->failure)
        std::rethrow_exception(state->failure);
}
