#pragma once

#include <QString>

// What the log report says above and below its rows.
struct LogReportHeading {
    QString project;  // the project's full file name, lower case
    QString order;    // the order key and direction, "Date and time descending"
    QString filter;   // "Logging user = bob"; empty when the rows are not filtered
    QString produced; // when the report was made, "25/12/2026, 05:37 PM"
};
