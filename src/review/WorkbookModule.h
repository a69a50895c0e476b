#pragma once

#include "review/ExportCells.h"

#include <QString>

#include <functional>

// The .xlsx writer, with libxlsxwriter and the zip, crypto and zlib libraries under it, is a
// module of its own that only an export to a workbook loads: every other run starts without
// them. What the export hands the module, and what the module hands back.
struct WorkbookJob {
    QString fileName; // the file the library writes
    QString tempFolder;
    QString projectName;
    qsizetype rows = 0;
    // Calls take for each row in order until it returns false.
    std::function<void(const std::function<bool(const ExportCells &)> &take)> forEachRow;

    // Set by the module as ExportWorkbook tells them.
    qsizetype changedEntries = 0;
    QString changesText;
    QString error;
};

// The module's one entry: writes the workbook, or sets job->error and returns false.
using WriteWorkbook = bool (*)(WorkbookJob *job);
inline constexpr char writeWorkbookEntry[] = "jotrixWriteWorkbook";

// Loads the module, beside the core, and writes the workbook through it; a module that cannot
// be loaded is an error naming it.
bool writeWorkbookInModule(WorkbookJob &job);
