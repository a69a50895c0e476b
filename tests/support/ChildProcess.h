#pragma once

#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

// Runs part of a test in a child process that sees the files otherwise than the test does. The
// part returns a report of what happened, which the test then checks; nothing comes back when
// such a child cannot be made here, and the test should skip.
namespace ChildProcess {

// A child that file permissions bind: this user, or "nobody" when the test runs as root.
std::optional<QString> runBoundByPermissions(const std::function<QString()> &part);

// A child that sees `folder` on a read-only mount, in a mount namespace of its own (a user
// namespace too when the test does not run as root).
std::optional<QString> runOnReadOnlyMount(const QString &folder,
                                          const std::function<QString()> &part);

// Waits for a child and tells whether it exited with status 0.
bool exitedCleanly(pid_t pid);

} // namespace ChildProcess
