/*
 * Writes the review's rows, given ones or the grid's, to a text, .csv, .xls or .xlsx file.
 * writeFile() picks the way by format: text and .csv rows are laid out in chunks by writeRows()
 * and go into a SafeWrite, .xls cells are gathered in a TXLSfile, and an .xlsx is built by the
 * workbook module in a temporary file and copied into a SafeWrite. A failure leaves its text in
 * m_error. m_changedEntries counts the entries a sheet could not keep whole; together with
 * m_changedFormat it decides what changedEntriesText() tells after writeFile().
 */
#include "review/ExportWriter.h"

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SafeWrite.h"
#include "review/ExportLayout.h"
#include "review/GridCellReader.h"
#include "review/LogGridModel.h"
#include "review/OrderedChunks.h"
#include "review/WorkbookModule.h"
#include "spreadsheet/DefaultFormatting.h"
#include "spreadsheet/TStrCell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The cells of the rows an export writes, for one thread: rows given, or the grid's.
class RowSource {
public:
    // The details are held by reference and must outlive the source; a grid in shownBy is
    // preferred to the given rows, as in rowCount().
    explicit RowSource(const ExportDetails &details)
        : m_details(details) {
        if (details.shownBy)
            m_grid.emplace(*details.shownBy);
    }

    ExportCells at(qsizetype index) {
        return m_grid ? m_grid->at(index) : ExportCells(m_details.rows.at(index));
    }

private:
    const ExportDetails &m_details;
    std::optional<GridCellReader> m_grid;
};

} // namespace

qsizetype ExportWriter::rowCount() const {
    return m_details.shownBy ? m_details.shownBy->shownCount() : m_details.rows.size();
}

bool ExportWriter::forEachRow(const std::function<bool(const ExportCells &)> &take) const {
    RowSource source(m_details);
    for (qsizetype index = 0; index < rowCount(); ++index) {
        if (!take(source.at(index)))
            return false;
    }
    return true;
}

bool ExportWriter::writeRows(QIODevice &device, const QString &heading, RowLayout layout,
                             const QString &footer) {
    const qsizetype rows = rowCount();
    const auto layoutForThread = [&]() -> OrderedChunks::RowLayout {
        // A new source for each layout made, so that layouts from separate calls share no grid
        // reader; copies of one layout share its source through the pointer.
        auto source = std::make_shared<RowSource>(m_details);
        return [this, source, rows, layout, &heading, &footer](QString &text, qsizetype begin,
                                                               qsizetype end) {
            // The ends are known by the range: of 25 rows, 0 to 10 gets the heading and 20 to 25
            // the footer. With no rows, a range of 0 to 0 takes both.
            if (begin == 0)
                text += heading;
            for (qsizetype index = begin; index < end; ++index)
                layout(text, source->at(index), m_details);
            if (end == rows)
                text += footer;
        };
    };
    return OrderedChunks::runRows(rows, rowsPerChunk, layoutForThread, [&](QByteArray &chunk) {
        // The cause goes to m_error, which writeFile() then wraps into the full message.
        return SafeWrite::writeAll(device, chunk, &m_error);
    });
}

bool ExportWriter::writeText(QIODevice &device) {
    m_error.clear();
    QString heading;
    ExportLayout::appendTextHeading(heading, m_details);
    QString footer;
    ExportLayout::appendTextFooter(footer);
    return writeRows(
        device, heading,
        [](QString &out, const ExportCells &row, const ExportDetails &) {
            ExportLayout::appendTextRow(out, row);
        },
        footer);
}

bool ExportWriter::writeCsv(QIODevice &device) {
    m_error.clear();
    QString heading;
    ExportLayout::appendCsvHeading(heading);
    return writeRows(
        device, heading,
        [](QString &out, const ExportCells &row, const ExportDetails &details) {
            // A null project means a row of the one log, which takes the common name; an empty one
            // that is not null is kept as the row's own.
            ExportLayout::appendCsvRow(
                out, row, row.project.isNull() ? QStringView(details.projectName) : row.project);
        },
        QString());
}

bool ExportWriter::writeFile(const QString &fileName, ExportFormat format) {
    m_error.clear();
    // Reset before the first chance to fail, so that changedEntriesText() does not tell of an
    // earlier export.
    m_changedEntries = 0;
    m_changedFormat = format;
    // What an export to this name killed before its end left beside the target.
    SafeWrite::removeLeftovers(fileName);
    if (format == efSpreadsheet)
        return writeSpreadsheet(fileName);
    if (format == efWorkbook)
        return writeWorkbook(fileName);

    const QString what = exportFormatName(format);
    SafeWrite file(fileName);
    if (!file.open())
        return failed(what, fileName, file.errorString());
    if (!(format == efCsv ? writeCsv(file.device()) : writeText(file.device())))
        return failed(what, fileName, m_error);
    if (!file.commit())
        return failed(what, fileName, file.errorString());
    return true;
}

bool ExportWriter::refuseRows(const QString &what, const QString &fileName, qsizetype maxEntries) {
    return failed(what, fileName,
                  QCoreApplication::translate(
                      "ExportWriter", "a sheet holds at most %1 log entries and %2 are displayed. "
                                      "Filter the log, or export it as a comma-separated file "
                                      "(.csv), which has no such limit.")
                      .arg(maxEntries)
                      .arg(rowCount()));
}

bool ExportWriter::writeSpreadsheet(const QString &fileName) {
    const QString what = exportFormatName(efSpreadsheet);
    if (rowCount() > maxSpreadsheetEntries)
        return refuseRows(what, fileName, maxSpreadsheetEntries);

    TXLSfile sheet;
    sheet.setFileName(fileName);
    sheet.clear();
    AddDefaultFormatting(sheet);
    const char *const titles[] = {"Logged by", "Project", "Unit", "Date", "Time", "Log Entry"};
    for (quint16 column = 1; column <= 6; ++column)
        sheet.AddStrCell(column, 1, {acBottomBorder}, QLatin1StringView(titles[column - 1]));
    // A label holds at most 255 Windows-1252 characters; what does not fit is cut or replaced.
    const auto keptWhole = [](QStringView text) {
        // Each Windows-1252 character is one UTF-16 unit and one byte, so the size in units can be
        // held against the limit in bytes.
        return text.size() <= TStrCell::kMaxBytes && CodePage::fitsWindows1252(text);
    };
    const bool projectKept = keptWhole(m_details.projectName);
    // The heading is row 1, so entry n goes to row n + 1; at 16 bits the counter reaches row
    // 65535, which is entry 65534.
    quint16 sheetRow = 1;
    forEachRow([&](const ExportCells &row) {
        ++sheetRow;
        const bool ownProject = !row.project.isNull();
        // Counts the entry once, however many of its cells change. A common project name that does
        // not fit makes each entry without its own project count.
        if ((ownProject ? !keptWhole(row.project) : !projectKept) || !keptWhole(row.loggedBy) ||
            !keptWhole(row.unit) || !keptWhole(row.date) || !keptWhole(row.time) ||
            !keptWhole(row.entry))
            ++m_changedEntries;
        sheet.AddStrCell(1, sheetRow, {}, row.loggedBy.toString());
        sheet.AddStrCell(2, sheetRow, {},
                         ownProject ? row.project.toString() : m_details.projectName);
        sheet.AddStrCell(3, sheetRow, {}, row.unit.toString());
        sheet.AddStrCell(4, sheetRow, {}, row.date.toString());
        sheet.AddStrCell(5, sheetRow, {}, row.time.toString());
        sheet.AddStrCell(6, sheetRow, {}, row.entry.toString());
        return true;
    });
    try {
        sheet.write();
    } catch (const Exception &error) {
        m_error = error.Message(); // names the file already
        return false;
    }
    return true;
}

bool ExportWriter::writeWorkbook(const QString &fileName) {
    const QString what = exportFormatName(efWorkbook);
    if (rowCount() > maxWorkbookEntries)
        return refuseRows(what, fileName, maxWorkbookEntries);

    // Opened before the rows are laid out, so that a failure to open ends the export before the
    // long work.
    SafeWrite file(fileName);
    if (!file.open())
        return failed(what, fileName, file.errorString());
    // The library writes a file of its own naming; it is made beside the target, then copied
    // into the save file, which alone replaces the target.
    const QString folder = QFileInfo(fileName).absolutePath();
    // Named as a save file, so that the next export clears it when this one is killed.
    QTemporaryFile built(fileName + QLatin1StringView(".jotrix-save-XXXXXXXX"));
    // Opening creates the file and settles its unique name, which the module then writes to;
    // QTemporaryFile removes it on leaving, by an early return too.
    if (!built.open())
        return failed(what, fileName, built.errorString());
    WorkbookJob job;
    job.fileName = built.fileName();
    job.tempFolder = folder;
    job.projectName = m_details.projectName;
    job.rows = rowCount();
    // The result is dropped here: when the workbook refuses a row, the module's own result tells
    // of it.
    job.forEachRow = [this](const std::function<bool(const ExportCells &)> &take) {
        forEachRow(take);
    };
    if (!writeWorkbookInModule(job))
        return failed(what, fileName, job.error);
    m_changedEntries = job.changedEntries;
    m_workbookChanges = job.changesText;
    QFile written(built.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return failed(what, fileName, written.errorString());
    // One mebibyte at a time keeps memory use level for large workbooks. The buffer starts
    // uninitialized, since no more than the bytes just read are passed on.
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = written.read(chunk.data(), chunk.size());
        if (read < 0)
            return failed(what, fileName, written.errorString());
        if (read == 0)
            break;
        if (!file.write(QByteArrayView(chunk.constData(), read)))
            return failed(what, fileName, file.errorString());
    }
    if (!file.commit())
        return failed(what, fileName, file.errorString());
    return true;
}

QString ExportWriter::changedEntriesText() const {
    // m_workbookChanges may still hold an earlier export's text; the count, zeroed by writeFile(),
    // keeps it from being shown.
    if (m_changedEntries == 0)
        return {};
    if (m_changedFormat == efWorkbook)
        return m_workbookChanges;
    return QCoreApplication::translate(
               "ExportWriter", "%1 could not be kept whole: the .xls format cuts a cell at 255 "
                               "characters and has no place for characters outside Windows-1252, "
                               "which became \"?\". An .xlsx or .csv export keeps them whole.")
        .arg(m_changedEntries == 1
                 ? QCoreApplication::translate("ExportWriter", "1 entry")
                 : QCoreApplication::translate("ExportWriter", "%1 entries").arg(m_changedEntries));
}

bool ExportWriter::failed(const QString &what, const QString &fileName, const QString &cause) {
    // The three values go in by one arg() call, so a "%1" in a file name is left alone. cause may
    // be m_error itself: the new text is complete before it is assigned.
    m_error = QCoreApplication::translate("ExportWriter", "Cannot write the %1 \"%2\": %3")
                  .arg(what, QDir::toNativeSeparators(fileName), cause);
    return false;
}
