#include "review/ExportWriter.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/SafeWrite.h"
#include "review/ExportLayout.h"
#include "review/LogGridModel.h"
#include "spreadsheet/DefaultFormatting.h"

#include <QDir>

#include <algorithm>

namespace {

// Lines are gathered and encoded in chunks of about this many characters.
constexpr qsizetype chunkSize = 64 * 1024;

} // namespace

bool ExportWriter::flush(QIODevice &device, QString &pending) {
    const QByteArray bytes = pending.toUtf8();
    pending.resize(0);
    return SafeWrite::writeAll(device, bytes, &m_error);
}

qsizetype ExportWriter::rowCount() const {
    return m_details.shownBy ? m_details.shownBy->shownCount() : m_details.rows.size();
}

bool ExportWriter::forEachRow(const std::function<bool(const ExportRow &)> &take) const {
    if (!m_details.shownBy)
        return std::all_of(m_details.rows.begin(), m_details.rows.end(), take);
    ExportRow row;
    for (qsizetype index = 0; index < m_details.shownBy->shownCount(); ++index) {
        m_details.shownBy->shownCellsAt(index, row);
        if (!take(row))
            return false;
    }
    return true;
}

bool ExportWriter::writeText(QIODevice &device) {
    m_error.clear();
    QString pending;
    ExportLayout::appendTextHeading(pending, m_details);
    if (!forEachRow([&](const ExportRow &row) {
            ExportLayout::appendTextRow(pending, row);
            return pending.size() < chunkSize || flush(device, pending);
        }))
        return false;
    ExportLayout::appendTextFooter(pending);
    return flush(device, pending);
}

bool ExportWriter::writeCsv(QIODevice &device) {
    m_error.clear();
    QString pending;
    ExportLayout::appendCsvHeading(pending);
    if (!forEachRow([&](const ExportRow &row) {
            ExportLayout::appendCsvRow(pending, row, m_details.projectName);
            return pending.size() < chunkSize || flush(device, pending);
        }))
        return false;
    return flush(device, pending);
}

bool ExportWriter::writeFile(const QString &fileName, ExportFormat format) {
    m_error.clear();
    if (format == efSpreadsheet)
        return writeSpreadsheet(fileName);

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

bool ExportWriter::writeSpreadsheet(const QString &fileName) {
    const QString what = exportFormatName(efSpreadsheet);
    const qsizetype entries = rowCount();
    if (entries > maxSpreadsheetEntries)
        return failed(what, fileName,
                      QStringLiteral("a sheet holds at most %1 log entries and %2 are displayed. "
                                     "Filter the log, or export it as a comma-separated file "
                                     "(.csv), which has no such limit.")
                          .arg(maxSpreadsheetEntries)
                          .arg(entries));

    TXLSfile sheet;
    sheet.setFileName(fileName);
    sheet.clear();
    AddDefaultFormatting(sheet);
    const char *const titles[] = {"Logged by", "Project", "Unit", "Date", "Time", "Log Entry"};
    for (quint16 column = 1; column <= 6; ++column)
        sheet.AddStrCell(column, 1, {acBottomBorder}, QLatin1StringView(titles[column - 1]));
    quint16 sheetRow = 1;
    forEachRow([&](const ExportRow &row) {
        ++sheetRow;
        sheet.AddStrCell(1, sheetRow, {}, row.loggedBy);
        sheet.AddStrCell(2, sheetRow, {}, m_details.projectName);
        sheet.AddStrCell(3, sheetRow, {}, row.unit);
        sheet.AddStrCell(4, sheetRow, {}, row.date);
        sheet.AddStrCell(5, sheetRow, {}, row.time);
        sheet.AddStrCell(6, sheetRow, {}, row.entry);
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

bool ExportWriter::failed(const QString &what, const QString &fileName, const QString &cause) {
    m_error = QStringLiteral("Cannot write the %1 \"%2\": %3")
                  .arg(what, QDir::toNativeSeparators(fileName), cause);
    return false;
}
