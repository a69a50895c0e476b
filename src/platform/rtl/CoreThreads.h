#pragma once

#include <functional>
#include <memory>

// Threads for work on the machine's cores, kept from one use to the next. A thread that cannot
// be had (a process or cgroup limit, memory) is no error: whoever hands work here does it on the
// calling thread instead, slower but never stuck, and threads already started go on.
namespace CoreThreads {

// How many threads keep the machine's cores busy, the calling one included; at least one.
int ideal();

// Runs job on a thread of the pool, a new one when none is idle. False, with job not run, when
// no thread could be had; a job accepted always runs.
bool start(std::function<void()> job);

// Work begun on a thread of the pool where one can be had. wait() returns once it is done,
// having done it on the calling thread when no thread had begun it, and throws what it threw.
class Task {
public:
    explicit Task(std::function<void()> work);
    // Waits, dropping what the work threw: call wait() to hear of it.
    ~Task();
    Task(const Task &) = delete;
    Task &operator=(const Task &) = delete;

    void wait();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace CoreThreads
