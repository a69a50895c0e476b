#pragma once

#include "review/ExportRow.h"

#include <QString>

// The rows a log report lays out, read one at a time as a page needs them, so that a long
// report never holds every row's texts at once.
class LogReportRows {
public:
    virtual ~LogReportRows() = default;

    virtual qsizetype count() const = 0;
    // The cells of row index (from 0) into cells, whose buffers may be reused.
    virtual void cellsAt(qsizetype index, ExportRow &cells) const = 0;
    // Only the entry of row index: all that the page breaks depend on. Safe to call from
    // several threads at once, each with an entry of its own.
    virtual void entryAt(qsizetype index, QString &entry) const = 0;
};
