#pragma once

#include <QList>
#include <QString>

#include <optional>

// The print queues of the CUPS server, asked over a connection that gives up when the server
// does not answer (CupsConnection).
class PrinterQueues {
public:
    enum class State { Idle, Processing, Paused };
    struct Queue {
        QString name;
        State state = State::Idle;
        QString stateMessage;
        bool acceptingJobs = true;
    };

    // Every queue, by name; nullopt when the server cannot be asked, with the
    // reason in error.
    static std::optional<QList<Queue>> list(QString *error = nullptr, bool *absent = nullptr);
    // The queue of that name (CUPS compares names without case); nullopt when there is none
    // or the server cannot be asked, with the reason in error.
    static std::optional<Queue> find(const QString &name, QString *error = nullptr);
    // The id of the newest job the queue holds or held, 0 when none; nullopt when the server
    // cannot be asked. A print that went in shows as a newer id.
    static std::optional<int> newestJob(const QString &name);
};
