#pragma once

#include <QtGlobal>

#include <functional>

// Runs work(0) to work(count - 1) on the core threads (CoreThreads) and the calling thread, and
// returns once all have run; the first exception any of them threw comes through then. Work not
// yet begun when the rest is done is done by the caller, so a busy pool or no thread to be had
// only costs time, and a count of one starts no thread.
void runAtOnce(qsizetype count, const std::function<void(qsizetype)> &work);
