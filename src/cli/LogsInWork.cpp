#include "cli/LogsInWork.h"

#include <QSet>

#include <exception>
#include <new>

#include <unistd.h>

namespace {

struct Noted {
    QSet<QString> logs;
    // Held ready, so that telling of the memory that ran short needs none.
    QString names;
    EOutOfMemory::Doing doing = EOutOfMemory::Doing::Reading;
    // The whole line, for where memory runs short inside code that may not throw.
    QByteArray stopLine;
};

Noted &noted() {
    static Noted logs;
    return logs;
}

// A bad_alloc thrown through code that may not throw (Qt's hash inserts are noexcept) ends in
// std::terminate, not in a catch: it is told as any other, with the same status, from the line
// held ready, since memory is what ran short.
[[noreturn]] void stopWhenMemoryRanShort() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc &) {
            const QByteArray &line = noted().stopLine;
            if (!line.isEmpty() && ::write(STDERR_FILENO, line.constData(), size_t(line.size())))
                ::_exit(2);
        } catch (...) {
        }
    }
    std::abort();
}

} // namespace

namespace LogsInWork {

void note(const QString &logFile, EOutOfMemory::Doing doing) {
    Noted &all = noted();
    if (doing == EOutOfMemory::Doing::Writing)
        all.doing = doing;
    if (!all.logs.contains(logFile)) {
        all.logs.insert(logFile);
        if (!all.names.isEmpty())
            all.names += QLatin1StringView(", ");
        all.names += logFile;
    }
    all.stopLine =
        "jotrix-log: stopped: " + EOutOfMemory(all.names, all.doing).message().toUtf8() + '\n';
}

int run(const std::function<int()> &command) {
    std::set_terminate(stopWhenMemoryRanShort);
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
