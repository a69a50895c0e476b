/*
 * Turns the name a command was given into the log to open and the project names that reports
 * print. Both public ways in go through named(), which refuses a name of the wrong kind before
 * of() derives a path from it. They then test that path and note it in LogsInWork, so that memory
 * running short later can be told for this log. Failures are told here, and the caller gets an
 * empty optional.
 */
#include "cli/LogTarget.h"

#include "cli/Console.h"
#include "cli/LogsInWork.h"

#include "platform/rtl/LowerCase.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {

bool endsWith(const QString &name, const char *extension) {
    return name.endsWith(QLatin1StringView(extension), Qt::CaseInsensitive);
}

bool namesAProject(const QString &name) {
    return endsWith(name, ".dpr") || endsWith(name, ".dpk");
}

// Why the log cannot be reached, or nothing when it can or is missing.
std::optional<QString> symbolicLinkLoop(const QString &logFile) {
    const QByteArray path = QFile::encodeName(logFile);
    struct stat status {};
    // stat() follows the links, so a loop shows as ELOOP. Another failure, such as ENOENT for a
    // log still to be made, is no loop and is left to the caller.
    if (::stat(path.constData(), &status) != 0 && errno == ELOOP)
        return QCoreApplication::translate("LogTarget", "its symbolic links form a loop");
    return std::nullopt;
}

void tellCannotRead(const LogTarget &target, const QString &cause) {
    Console::error(QCoreApplication::translate("LogTarget", "Cannot read %1: %2")
                       .arg(QDir::toNativeSeparators(target.logFile), cause));
}

} // namespace

std::optional<LogTarget> LogTarget::named(const QString &argument, bool projectMustExist) {
    // A .log name passes whether or not the file is there. A missing project1.dpr is refused for
    // writing but passes for existing(), which then tests the log itself.
    if (endsWith(argument, ".log") ||
        (namesAProject(argument) && (!projectMustExist || QFileInfo(argument).isFile())))
        return of(argument);
    Console::error(QCoreApplication::translate(
                       "LogTarget", "\"%1\" names no work log: name its .log file or an existing "
                                    "project file (.dpr, .dpk)")
                       .arg(QDir::toNativeSeparators(argument)));
    return std::nullopt;
}

std::optional<LogTarget> LogTarget::forWriting(const QString &argument) {
    std::optional<LogTarget> target = named(argument, true);
    if (!target)
        return std::nullopt;
    if (const std::optional<QString> loop = symbolicLinkLoop(target->logFile)) {
        tellCannotRead(*target, *loop);
        return std::nullopt;
    }
    LogsInWork::note(target->logFile, EOutOfMemory::Doing::Writing);
    return target;
}

LogTarget LogTarget::of(const QString &argument) {
    LogTarget target;
    QString project = argument;
    // named() has let through .log, .dpr and .dpk names, so three letters decide here. work.LOG
    // gives the stem "work." and tries work.dpr, then work.dpk; with neither there, the log's own
    // name stands for the project.
    if (QStringView(argument).right(3).compare(u"log", Qt::CaseInsensitive) == 0) {
        target.logFile = argument;
        const QString stem = argument.chopped(3);
        for (const char *extension : {"dpr", "dpk"}) {
            if (QFileInfo(stem + QLatin1StringView(extension)).isFile()) {
                project = stem + QLatin1StringView(extension);
                break;
            }
        }
    } else {
        target.logFile = WorkLogFile::fileNameFor(argument);
    }
    const QFileInfo info(project);
    target.projectFileName = LowerCase(QDir::toNativeSeparators(info.absoluteFilePath()));
    target.projectName = LowerCase(info.fileName());
    return target;
}

std::optional<LogTarget> LogTarget::existing(const QString &argument) {
    const std::optional<LogTarget> named = LogTarget::named(argument, false);
    if (!named)
        return std::nullopt;
    const LogTarget &target = *named;
    const QFileInfo info(target.logFile);
    QString cause;
    // The loop is asked about first: exists() is false for it too, and the cause told would be a
    // missing file.
    if (const std::optional<QString> loop = symbolicLinkLoop(target.logFile))
        cause = *loop;
    else if (!info.exists())
        cause = QCoreApplication::translate("LogTarget", "no such file");
    else if (info.isDir())
        cause = QCoreApplication::translate("LogTarget", "it is a folder");
    else if (!info.isReadable())
        cause = QCoreApplication::translate("LogTarget", "permission denied");
    if (cause.isEmpty()) {
        LogsInWork::note(target.logFile, EOutOfMemory::Doing::Reading);
        return target;
    }
    tellCannotRead(target, cause);
    return std::nullopt;
}
