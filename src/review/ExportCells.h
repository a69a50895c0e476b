#pragma once

#include "review/ExportRow.h"

#include <QStringView>

// One displayed row's texts as the writers lay them out, seen where they lie: a writer going
// through many rows copies none of them. The texts must outlive the views.
struct ExportCells {
    ExportCells() = default;
    ExportCells(const ExportRow &row)
        : loggedBy(row.loggedBy)
        , unit(row.unit)
        , date(row.date)
        , time(row.time)
        , entry(row.entry)
        , project(row.project)
        , day(row.day)
        , msecs(row.msecs) {}

    QStringView loggedBy;
    QStringView unit;
    QStringView date;
    QStringView time;
    QStringView entry;   // on one line, as the grid shows it
    QStringView project; // of a row of several logs; null for one log's, which the export names
    qint32 day = TLogObject::unreadable; // as ExportRow's
    qint32 msecs = TLogObject::unreadable;
};
