#pragma once

#include "platform/rtl/EOutOfMemory.h"

#include <QString>

#include <functional>

// The logs a command works on, noted as they are named: memory that runs short in the
// command's own work (ordering, summing up, output), outside the reading and writing that name
// their file themselves, is told for them.
namespace LogsInWork {

// The command goes on to read, or to change, this log.
void note(const QString &logFile, EOutOfMemory::Doing doing);

// Runs a command; memory that runs short inside it, not told already for a file, is told for
// the logs noted (as EOutOfMemory). With none noted it is left as it is.
int run(const std::function<int()> &command);

} // namespace LogsInWork
