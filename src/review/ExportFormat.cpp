/*
 * Chooses an export's format from the ending of its file name and gives the translated words that
 * messages use for it.
 */
#include "review/ExportFormat.h"

#include <QCoreApplication>

ExportFormat exportFormatOf(const QString &fileName) {
    // The dot counts here but not below: "data.XLSX" is a workbook and "dataxls" a spreadsheet,
    // while "dataxlsx" ends in "lsx" and becomes a text report.
    if (QStringView(fileName).right(5).compare(u".xlsx", Qt::CaseInsensitive) == 0)
        return efWorkbook;
    const QStringView last = QStringView(fileName).right(3);
    if (last.compare(u"xls", Qt::CaseInsensitive) == 0)
        return efSpreadsheet;
    if (last.compare(u"csv", Qt::CaseInsensitive) == 0)
        return efCsv;
    return efText;
}

QString exportFormatName(ExportFormat format) {
    switch (format) {
    case efCsv:
        return QCoreApplication::translate("ExportFormat", "comma-separated file");
    case efSpreadsheet:
        return QCoreApplication::translate("ExportFormat", "spreadsheet file");
    case efWorkbook:
        return QCoreApplication::translate("ExportFormat", "workbook");
    case efText:
        break;
    }
    return QCoreApplication::translate("ExportFormat", "text report");
}
