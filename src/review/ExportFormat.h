#pragma once

#include <QString>

enum ExportFormat { efText, efCsv, efSpreadsheet, efWorkbook };

// The format a chosen file name asks for, in any case: ".xlsx" a workbook; else by its last
// three characters, "xls" a spreadsheet, "csv" comma-separated values, anything else the text
// report.
ExportFormat exportFormatOf(const QString &fileName);

// What the user is told was written: "text report", "comma-separated file", "spreadsheet file",
// "workbook".
QString exportFormatName(ExportFormat format);
