#pragma once

#include "review/TLogObject.h"

#include <QString>

// One displayed row of the review as its grid shows it: the texts of columns 0 to 4.
struct ExportRow {
    QString loggedBy;
    QString unit;
    QString date;
    QString time;
    QString entry; // on one line, as the grid shows it
    // The entry's moment as the review reads it (TLogObject): a Julian day and milliseconds
    // since midnight, TLogObject::unreadable when not known.
    qint32 day = TLogObject::unreadable;
    qint32 msecs = TLogObject::unreadable;
    QString project = {}; // of a row of several logs listed together; null for one log's
};
