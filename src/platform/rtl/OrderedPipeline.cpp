#include "platform/rtl/OrderedPipeline.h"

#include "platform/rtl/CoreThreads.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// What the makers and the taker share. A helper thread begun after the run ended finds it
// stopped and leaves; the run waits for every helper it started.
class Pieces {
public:
    Pieces(qsizetype count, qsizetype ahead)
        : m_made(std::size_t(count), 0)
        , m_ahead(ahead) {}

    // A helper thread: makes the pieces it claims until none is left or the run stops.
    void help(const std::function<OrderedPipeline::Maker()> &makerForThread) {
        try {
            std::optional<OrderedPipeline::Maker> make;
            for (qsizetype k; (k = claimAhead()) >= 0;) {
                if (!make)
                    make = makerForThread();
                (*make)(k);
                made(k);
            }
        } catch (...) {
            fail();
        }
        const std::lock_guard lock(m_mutex);
        if (--m_helpers == 0)
            m_changed.notify_all();
    }

    // The calling thread: takes every piece in order, making the ones no helper has claimed.
    bool takeAll(const std::function<OrderedPipeline::Maker()> &makerForThread,
                 const std::function<bool(qsizetype)> &take) {
        std::optional<OrderedPipeline::Maker> make;
        for (qsizetype k = 0; k < qsizetype(m_made.size()); ++k) {
            std::unique_lock lock(m_mutex);
            if (!m_failure && !m_made[std::size_t(k)] && m_next == k) {
                ++m_next;
                lock.unlock();
                if (!make)
                    make = makerForThread();
                (*make)(k);
                lock.lock();
                m_made[std::size_t(k)] = 1;
            }
            m_changed.wait(lock, [&] { return m_failure || m_made[std::size_t(k)]; });
            if (m_failure)
                return false;
            lock.unlock();
            if (!take(k)) {
                stop();
                return false;
            }
            lock.lock();
            m_taken = k + 1;
            m_changed.notify_all();
        }
        return true;
    }

    void addHelper() {
        const std::lock_guard lock(m_mutex);
        ++m_helpers;
    }
    void helperNotStarted() {
        const std::lock_guard lock(m_mutex);
        --m_helpers;
    }

    void fail() {
        const std::lock_guard lock(m_mutex);
        if (!m_failure)
            m_failure = std::current_exception();
        m_stopped = true;
        m_changed.notify_all();
    }
    void stop() {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }
    // Stops the run and returns once no helper is at work; what failed, if anything did.
    std::exception_ptr finish() {
        std::unique_lock lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_helpers == 0; });
        return m_failure;
    }

private:
    // The next piece to make within the window ahead of the one taken, or -1 when the run
    // stopped or no piece is left.
    qsizetype claimAhead() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] {
            return m_stopped || m_next >= qsizetype(m_made.size()) || m_next < m_taken + m_ahead;
        });
        if (m_stopped || m_next >= qsizetype(m_made.size()))
            return -1;
        return m_next++;
    }
    void made(qsizetype k) {
        const std::lock_guard lock(m_mutex);
        m_made[std::size_t(k)] = 1;
        if (k == m_taken)
            m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<char> m_made;
    const qsizetype m_ahead;
    qsizetype m_next = 0;  // the next piece to claim
    qsizetype m_taken = 0; // pieces before it were taken
    qsizetype m_helpers = 0;
    bool m_stopped = false;
    std::exception_ptr m_failure;
};

} // namespace

bool OrderedPipeline::run(qsizetype count, const std::function<Maker()> &makerForThread,
                          const std::function<bool(qsizetype)> &take, int threads,
                          qsizetype aheadPerThread) {
    if (threads <= 0)
        threads = CoreThreads::ideal();
    threads = int(std::clamp<qsizetype>(count, 1, threads));
    if (threads == 1) {
        const Maker make = makerForThread();
        for (qsizetype k = 0; k < count; ++k) {
            make(k);
            if (!take(k))
                return false;
        }
        return true;
    }
    Pieces pieces(count, aheadPerThread * threads);
    for (int t = 1; t < threads; ++t) {
        pieces.addHelper();
        if (!CoreThreads::start([&] { pieces.help(makerForThread); })) {
            pieces.helperNotStarted();
            break;
        }
    }
    bool done = false;
    try {
        done = pieces.takeAll(makerForThread, take);
    } catch (...) {
        pieces.fail();
    }
    if (const std::exception_ptr failure = pieces.finish())
        std::rethrow_exception(failure);
    return done;
}
