#pragma once

#include <QString>

enum ExportFormat { efText, efCsv, efSpreadsheet };

// The format a chosen file name asks for: by its last three characters in any case, "xls" a
// spreadsheet, "csv" comma-separated values, anything else the text report.
ExportFormat exportFormatOf(const QString &fileName);

// What the user is told was written: "text report", "comma-separated file", "spreadsheet file".
QString exportFormatName(ExportFormat format);
