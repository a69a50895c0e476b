#pragma once

#include <QString>

#include <functional>

class WorkLogFile;

// Changes entry number of the log named (LogTarget) with change, which is false when the log
// has no such entry. Returns the exit status, after telling on stderr what failed:
// "Cannot <what> <log>: it has no entry <number>" or the file's own failure.
int changeEntry(const QString &argument, int number, const QString &what,
                const std::function<bool(const WorkLogFile &)> &change);
