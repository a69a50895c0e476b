#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

// An advisory lock on an INI file, held for a read-modify-write that another process may be
// doing at the same time (two IDEs adding entries to one log). It is a "<file>.lock" beside the
// file; a lock left by a process that died is taken over. Make the TIniFile after the lock, so
// the values the change is based on are read while no one else writes:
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

    IniFileLock(const IniFileLock &) = delete;
    IniFileLock &operator=(const IniFileLock &) = delete;

private:
    QLockFile m_lock;
};
