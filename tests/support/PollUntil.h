#pragma once

#include <QDeadlineTimer>
#include <QThread>

#include <functional>

// Waits in short sleeps, with no event loop, until done() holds or the time is up: for what
// other processes do. True when done() held in time.
inline bool pollUntil(const std::function<bool()> &done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}
