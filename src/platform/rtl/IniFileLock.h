#pragma once

#include <QString>

#include <chrono>

// An advisory lock on an INI file, held for a read-modify-write that another process may be
// doing at the same time (two IDEs adding entries to one log). It is a kernel lock on a
// "<file>.lock" beside the file at the end of the name's symbolic links (so every name of one
// file takes one lock), removed again when the lock is let go. The kernel drops the lock
// of a process that dies, whatever it was doing, so a lock is never left behind; the temporary
// file such a process may have left beside the file goes when the lock is next taken. Make the
// TIniFile after the lock, so the values the change is based on are read while no one else
// writes:
//
//     IniFileLock lock(path);
//     TIniFile ini(path);
//     const int count = ini.ReadInteger("DEFAULTS", "LOGCOUNT", 0) + 1;
//     ...
class IniFileLock {
public:
    // Throws EInOutError naming the file when the lock cannot be had within the timeout.
    explicit IniFileLock(const QString &fileName,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~IniFileLock();

    IniFileLock(const IniFileLock &) = delete;
    IniFileLock &operator=(const IniFileLock &) = delete;

private:
    QByteArray m_lockName;
    int m_fd = -1;
};
