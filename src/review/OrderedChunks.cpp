/*
 * Makes chunks on several threads while the calling thread takes them in index order. run() starts
 * the workers and then takes; each worker claims the next index, makes that chunk without holding
 * the lock and stores it in the slot of its index. One mutex guards the shared state; m_made wakes
 * the taker, m_taken the workers. runRows() cuts rows into chunks for run().
 */
#include "review/OrderedChunks.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// How many chunks may be made ahead of the one taken, per thread.
constexpr qsizetype aheadPerThread = 2;

class Work {
public:
    Work(qsizetype count, int threads)
        : m_chunks(std::size_t(count))
        , m_ahead(aheadPerThread * threads) {}

    void makeChunks(const std::function<OrderedChunks::Maker()> &makerForThread) {
        try {
            const OrderedChunks::Maker make = makerForThread();
            for (qsizetype k; (k = claim()) >= 0;) {
                QByteArray chunk = make(k);
                const std::lock_guard lock(m_mutex);
                m_chunks[std::size_t(k)] = std::move(chunk);
                m_made.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            // The first failure is kept and later ones are dropped. Both conditions are signalled,
            // since the taker and the waiting workers each have to see the stop.
            if (!m_failure)
                m_failure = std::current_exception();
            m_stopped = true;
            m_made.notify_all();
            m_taken.notify_all();
        }
    }

    bool takeChunks(const std::function<bool(QByteArray &)> &take) {
        for (qsizetype k = 0; k < qsizetype(m_chunks.size()); ++k) {
            QByteArray chunk;
            {
                std::unique_lock lock(m_mutex);
                m_made.wait(lock, [&] { return m_stopped || m_chunks[std::size_t(k)]; });
                if (m_stopped)
                    return false;
                chunk = std::move(*m_chunks[std::size_t(k)]);
                m_chunks[std::size_t(k)].reset();
                m_taking = k + 1;
                m_taken.notify_all();
            }
            // take runs without the lock, so a slow write does not hold up the makers.
            if (!take(chunk)) {
                stop();
                return false;
            }
        }
        return true;
    }

    // m_made needs no signal here: this runs on the thread that takes, the only one that waits on
    // it.
    void stop() {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_taken.notify_all();
    }

    // Read without the lock, so call it only after the workers are joined.
    std::exception_ptr failure() const { return m_failure; }

private:
    // The next chunk to make, or -1 when there is none or the work stopped.
    qsizetype claim() {
        std::unique_lock lock(m_mutex);
        // With 4 threads m_ahead is 8: chunks 0 to 7 can be claimed at the start, and chunk 8 once
        // chunk 0 is taken.
        m_taken.wait(lock, [&] { return m_stopped || m_next < m_taking + m_ahead; });
        if (m_stopped || m_next >= qsizetype(m_chunks.size()))
            return -1;
        return m_next++;
    }

    std::mutex m_mutex;
    std::condition_variable m_made;
    std::condition_variable m_taken;
    std::vector<std::optional<QByteArray>> m_chunks;
    const qsizetype m_ahead;
    qsizetype m_next = 0;   // the next chunk to claim
    qsizetype m_taking = 0; // chunks before it were taken
    bool m_stopped = false;
    std::exception_ptr m_failure;
};

} // namespace

bool OrderedChunks::run(qsizetype count, const std::function<Maker()> &makerForThread,
                        const std::function<bool(QByteArray &)> &take, int threads) {
    if (threads <= 0)
        threads = std::max(1, QThread::idealThreadCount());
    // No more threads than chunks. A count of 0 ends in the branch below, which takes nothing and
    // returns true.
    threads = int(std::min<qsizetype>(threads, count));
    if (threads <= 1) {
        const Maker make = makerForThread();
        for (qsizetype k = 0; k < count; ++k) {
            QByteArray chunk = make(k);
            if (!take(chunk))
                return false;
        }
        return true;
    }
    Work work(count, threads);
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(threads));
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] { work.makeChunks(makerForThread); });
    bool done = false;
    try {
        done = work.takeChunks(take);
    } catch (...) {
        // The workers are joined before the exception goes on, because destroying a joinable
        // std::thread ends the program. The stop comes first, as a worker may be waiting for a
        // take that will not come.
        work.stop();
        for (std::thread &worker : workers)
            worker.join();
        throw;
    }
    work.stop();
    for (std::thread &worker : workers)
        worker.join();
    if (work.failure())
        std::rethrow_exception(work.failure());
    return done;
}

bool OrderedChunks::runRows(qsizetype rows, qsizetype rowsPerChunk,
                            const std::function<RowLayout()> &layoutForThread,
                            const std::function<bool(QByteArray &)> &take) {
    // 2500 rows by 1000 give 3499 / 1000 = 3 chunks, the last with rows 2000 to 2499; 0 rows give
    // one chunk, [0, 0). rowsPerChunk must be above 0.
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
    return run(chunks, makerForThread, take);
}
