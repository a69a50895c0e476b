/*
 * Guards a change to one entry by comparing the copy taken when it was shown with what the log
 * holds, inside the callback given to WorkLogFile. The callback returns true, letting the write go
 * ahead, only for AsShown.
 */
#include "review/ShownEntry.h"

// Copies the six values compare() looks at; the row's line and converted moment are not carried
// over.
ShownEntry::ShownEntry(const TLogObject &row)
    : m_entry{row.number, row.user, row.unit, row.date, row.time, row.entry} {}

ShownEntry::ShownEntry(const WorkLogEntry &entry)
    : m_entry(entry) {}

ShownEntry::Now ShownEntry::compare(const std::optional<WorkLogEntry> &now) const {
    // The number alone does not identify an entry, so a difference in user, unit, date or time
    // also counts as Replaced.
    if (!now || now->number != m_entry.number ||
        std::tie(now->user, now->unit, now->date, now->time) !=
            std::tie(m_entry.user, m_entry.unit, m_entry.date, m_entry.time))
        return Now::Replaced;
    return now->entry == m_entry.entry ? Now::AsShown : Now::TextChanged;
}

ShownEntry::Now ShownEntry::erase(const WorkLogFile &log, std::optional<WorkLogEntry> *held) const {
    // Replaced is also the answer should the callback not run.
    Now found = Now::Replaced;
    log.eraseIf(number(), [&](const std::optional<WorkLogEntry> &now) {
        found = compare(now);
        if (held)
            *held = now;
        return found == Now::AsShown;
    });
    return found;
}

ShownEntry::Now ShownEntry::rewrite(const WorkLogFile &log, const WorkLogEntry &entry,
                                    std::optional<WorkLogEntry> *now) const {
    Q_ASSERT(entry.number == number());
    Now found = Now::Replaced;
    log.rewriteIf(entry, [&](const std::optional<WorkLogEntry> &held) {
        found = compare(held);
        if (now)
            *now = held;
        return found == Now::AsShown;
    });
    return found;
}
