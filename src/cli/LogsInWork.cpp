#include "cli/LogsInWork.h"

#include <QSet>

#include <new>

namespace {

struct Noted {
    QSet<QString> logs;
    // Held ready, so that telling of the memory that ran short needs none.
    QString names;
    EOutOfMemory::Doing doing = EOutOfMemory::Doing::Reading;
};

Noted &noted() {
    static Noted logs;
    return logs;
}

} // namespace

namespace LogsInWork {

void note(const QString &logFile, EOutOfMemory::Doing doing) {
    Noted &all = noted();
    if (doing == EOutOfMemory::Doing::Writing)
        all.doing = doing;
    if (all.logs.contains(logFile))
        return;
    all.logs.insert(logFile);
    if (!all.names.isEmpty())
        all.names += QLatin1StringView(", ");
    all.names += logFile;
}

int run(const std::function<int()> &command) {
    try {
        return command();
    } catch (const EOutOfMemory &) {
        throw;
    } catch (const std::bad_alloc &) {
        if (noted().names.isEmpty())
            throw;
        throw EOutOfMemory(noted().names, noted().doing);
    }
}

} // namespace LogsInWork
