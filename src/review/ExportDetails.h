#pragma once

#include "review/ExportRow.h"

#include <QList>
#include <QString>

class LogGridModel;

// What an export writes: the rows the grid shows, in grid order, and what the text report's
// heading names.
struct ExportDetails {
    QString projectFileName; // full path, lower case
    QString projectName;     // without folder, lower case
    QString reportStamp;     // when the report was made: "12/25/2001, 03:45 PM"
    QString order;           // "Date and time descending"
    QString filter;          // "Unit = unit1"; empty while no filter is in force
    QList<ExportRow> rows;
    // When set, the rows are the ones this grid shows, each made as it is written: a long
    // log's cells are never all held at once. rows is then not read.
    const LogGridModel *shownBy = nullptr;
};
