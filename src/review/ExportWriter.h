#pragma once

#include "review/ExportCells.h"
#include "review/ExportDetails.h"
#include "review/ExportFormat.h"
#include "review/ExportWorkbook.h"
#include "spreadsheet/TXLSfile.h"

#include <QString>

#include <functional>

class QIODevice;

// Writes the displayed rows as the text report, the comma-separated file or the spreadsheet.
// Text is UTF-8. Each write returns false on failure and errorString() then says why.
class ExportWriter {
public:
    // A sheet's rows less the heading.
    static constexpr qsizetype maxSpreadsheetEntries = TXLSfile::kMaxRows - 1;
    static constexpr qsizetype maxWorkbookEntries = ExportWorkbook::maxRows - 1;
    // The rows laid out and written as one piece of the text and comma-separated files.
    static constexpr qsizetype rowsPerChunk = 4096;

    // The details must outlive the writer.
    explicit ExportWriter(const ExportDetails &details)
        : m_details(details) {}

    // The error is the device's own: it names no file.
    bool writeText(QIODevice &device);
    bool writeCsv(QIODevice &device);
    // Replaces fileName atomically: on failure an existing file stays as it was and no partial
    // file is left. The error names the file and the cause. A spreadsheet or a workbook of
    // more rows than a sheet holds is refused before anything is written.
    bool writeFile(const QString &fileName, ExportFormat format);

    QString errorString() const { return m_error; }
    // After a spreadsheet or a workbook was written: how many entries it could not keep whole.
    // In a spreadsheet, a cell cut at the format's 255 characters or a character without a
    // place in Windows-1252; in a workbook, a text cut at a cell's 32767 characters or a
    // character no workbook can store.
    qsizetype changedEntries() const { return m_changedEntries; }
    // The line that tells the user so; empty when nothing was changed.
    QString changedEntriesText() const;

private:
    using RowLayout = void (*)(QString &out, const ExportCells &row, const ExportDetails &details);

    bool writeSpreadsheet(const QString &fileName);
    bool writeWorkbook(const QString &fileName);
    bool refuseRows(const QString &what, const QString &fileName, qsizetype maxEntries);
    qsizetype rowCount() const;
    // Calls take for each row in order until it returns false; false then.
    bool forEachRow(const std::function<bool(const ExportCells &)> &take) const;
    // The heading, each row as layout lays it out, then the footer, encoded and written in
    // chunks of rows that are laid out over the machine's cores.
    bool writeRows(QIODevice &device, const QString &heading, RowLayout layout,
                   const QString &footer);
    bool failed(const QString &what, const QString &fileName, const QString &cause);

    const ExportDetails &m_details;
    QString m_error;
    qsizetype m_changedEntries = 0;
    ExportFormat m_changedFormat = efText;
    QString m_workbookChanges; // as the workbook words them
};
