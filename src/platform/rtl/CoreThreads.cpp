/*
 * Runs jobs on threads that are kept for reuse, and lets a Task be waited for. A Task queues a job
 * that shares its State; whichever comes first, a pool thread or wait(), runs the work, and the
 * other finds the stage changed. An exception from the work is kept in the State and thrown again
 * in the thread that waits.
 */
#include "platform/rtl/CoreThreads.h"

#include <QThread>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Every job queued has a thread of its own that will take it: one idle, or one made for it.
class Pool {
public:
    ~Pool() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        // Joined without the lock, which the threads need to drain the queue. start() refuses jobs
        // by now, so the vector no longer changes.
        for (std::thread &thread : m_threads)
            thread.join();
    }

    bool start(std::function<void()> &job) {
        const std::lock_guard lock(m_mutex);
        if (m_stopping)
            return false;
        // Queued jobs will use up idle threads that have not woken yet: with one idle and one
        // queued (1 <= 1), another thread is made.
        if (m_idle <= qsizetype(m_jobs.size())) {
            try {
                m_threads.emplace_back([this] { serve(); });
            } catch (const std::system_error &) {
                return false;
            }
        }
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
        return true;
    }

private:
    void serve() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            --m_idle;
            // Stopping ends a thread only once the queue is empty, so jobs accepted earlier still
            // run.
            if (m_jobs.empty())
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            // Destroys what the job captured while the mutex is still free.
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    qsizetype m_idle = 0;
    bool m_stopping = false;
};

Pool &pool() {
    static Pool threads;
    return threads;
}

} // namespace

int CoreThreads::ideal() {
    return std::max(1, QThread::idealThreadCount());
}

bool CoreThreads::start(std::function<void()> job) {
    return pool().start(job);
}

struct CoreThreads::Task::State {
    enum Stage { Waiting, Running, Done };

    // Runs the work unless another thread has begun it.
    void runIfWaiting(std::unique_lock<std::mutex> &lock) {
        if (stage != Waiting)
            return;
        stage = Running;
        lock.unlock();
        std::exception_ptr thrown;
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        lock.lock();
        failure = thrown;
        stage = Done;
        done.notify_all();
    }

    std::function<void()> work;
    std::mutex mutex;
    std::condition_variable done;
    Stage stage = Waiting;
    std::exception_ptr failure;
};

CoreThreads::Task::Task(std::function<void()> work)
    : m_state(std::make_shared<State>()) {
    m_state->work = std::move(work);
    // The result can be ignored: if no thread takes the job, wait() runs the work itself. The
    // captured pointer keeps the State alive for a job that starts after the Task is gone.
    CoreThreads::start([state = m_state] {
        std::unique_lock lock(state->mutex);
        state->runIfWaiting(lock);
    });
}

CoreThreads::Task::~Task() {
    try {
        wait();
    } catch (...) {
    }
}

void CoreThreads::Task::wait() {
    std::unique_lock lock(m_state->mutex);
    m_state->runIfWaiting(lock);
    m_state->done.wait(lock, [this] { return m_state->stage == State::Done; });
    // Cleared as it is taken, so the failure is thrown once and a later wait() returns normally.
    if (const std::exception_ptr failure = std::exchange(m_state->failure, nullptr))
        std::rethrow_exception(failure);
}
