#pragma once

#include <QString>

// One displayed row of the review as its grid shows it: the texts of columns 0 to 4.
struct ExportRow {
    QString loggedBy;
    QString unit;
    QString date;
    QString time;
    QString entry; // on one line, as the grid shows it
};
