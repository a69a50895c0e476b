#pragma once

#include "review/TLogObject.h"
#include "worklog/WorkLogEntry.h"
#include "worklog/WorkLogFile.h"

#include <optional>

// An entry as the review showed it when a question or a dialog about it opened. A change made
// from there is written only while the log still holds the entry so: meanwhile the file may
// have been replaced (git checkout or pull, a copy), so that another entry stands under the
// number, or the entry's text changed (jotrix-log edit, another IDE).
class ShownEntry {
public:
    // How the log holds the entry now.
    enum class Now {
        AsShown,     // user, unit, date, time and text as shown
        TextChanged, // the same entry (user, unit, date, time) with another text
        Replaced,    // another entry under the number, or none
    };

    explicit ShownEntry(const TLogObject &row);
    explicit ShownEntry(const WorkLogEntry &entry);

    int number() const { return m_entry.number; }
    const WorkLogEntry &entry() const { return m_entry; }
    Now compare(const std::optional<WorkLogEntry> &now) const;

    // Erases the entry, or writes nothing when the log no longer holds it as shown; how it
    // was then held, and in *held, when asked for, the entry with all its keys as it was.
    Now erase(const WorkLogFile &log, std::optional<WorkLogEntry> *held = nullptr) const;
    // Rewrites the entry, or writes nothing when the log no longer holds it as shown; how it
    // was then held, and in *now the entry as it was.
    Now rewrite(const WorkLogFile &log, const WorkLogEntry &entry,
                std::optional<WorkLogEntry> *now) const;

private:
    WorkLogEntry m_entry;
};
