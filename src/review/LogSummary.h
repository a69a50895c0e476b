#pragma once

#include "review/TLogObject.h"

#include <QDate>
#include <QList>
#include <QString>

// One line of the work log summary: how many entries a logging user wrote in one unit, and
// the first and last day among them.
struct LogSummaryRow {
    QString user;
    QString unit; // the unit's name, as the review shows it
    int entries = 0;
    QDate first; // invalid when no entry of the line has a date that converts
    QDate last;
    // The project of the line's entries when several logs are summarised together; else empty.
    QString project = {};

    bool operator==(const LogSummaryRow &) const = default;
};

// The summary of the rows the review shows: one line per user and unit, users and then units
// in the exact order of their character codes, so each user's lines stand together.
QList<LogSummaryRow> summarizeLog(const QList<TLogObject> &shown);
