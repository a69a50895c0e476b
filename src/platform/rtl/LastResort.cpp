/*
 * Runs a program's work inside one set of handlers, so a failure that escapes it ends as a line on
 * stderr and status 2, while a normal return passes the callback's own status through.
 */
#include "platform/rtl/LastResort.h"

#include "platform/rtl/EOutOfMemory.h"
#include "platform/rtl/ExceptionText.h"

#include <QCoreApplication>

#include <cstdio>
#include <new>

namespace {

constexpr int kStopped = 2;

void stopped(const char *program, const QString &cause) {
    std::fprintf(stderr, "%s: stopped: %s\n", program, cause.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

int runToTheEnd(const char *program, const std::function<int()> &run) {
    // Handlers are tried from top to bottom: std::exception has to stay below std::bad_alloc,
    // which it would also catch.
    try {
        return run();
    } catch (const EOutOfMemory &error) {
        stopped(program, error.message());
    } catch (const std::bad_alloc &) {
        stopped(program, QCoreApplication::translate("LastResort", "out of memory"));
    } catch (const std::exception &error) {
        stopped(program, ExceptionText(error));
    } catch (...) {
        stopped(program, QCoreApplication::translate("LastResort", "an unknown failure"));
    }
    return kStopped;
}
