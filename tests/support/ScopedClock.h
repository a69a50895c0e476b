#pragma once

#include "platform/rtl/DateTime.h"

#include <QList>

// Stops the clock for the life of the object: Now() gives the readings in turn, the last one
// again once they are used up.
class ScopedClock {
public:
    explicit ScopedClock(QList<QDateTime> readings)
        : m_readings(std::move(readings)) {
        SetClock([this] {
            return m_readings.size() > 1 ? m_readings.takeFirst() : m_readings.value(0);
        });
    }
    explicit ScopedClock(const QDateTime &reading)
        : ScopedClock(QList<QDateTime>{reading}) {}
    ~ScopedClock() { SetClock({}); }
    ScopedClock(const ScopedClock &) = delete;
    ScopedClock &operator=(const ScopedClock &) = delete;

private:
    QList<QDateTime> m_readings;
};
