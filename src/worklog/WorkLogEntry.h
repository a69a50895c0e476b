#pragma once

#include <QString>

// One entry of a work log, every value as stored in the file.
struct WorkLogEntry {
    int number = 0; // its section is "LOGENTRY" and this number
    QString user;
    QString unit;
    QString date;
    QString time;
    QString entry; // encoded: line breaks are a backslash and "r" (EntryText.h)
    // The key MOMENT (EntryMoment.h); null when the section has none. Written only when not
    // empty, so a rewrite without one keeps the section's.
    QString moment = {}; // defaulted, so brace initialisers may leave it out
    // The key LINE (EntryLine.h), likewise: null when the section has none, written only when
    // not empty.
    QString line = {};

    bool operator==(const WorkLogEntry &) const = default;
};
