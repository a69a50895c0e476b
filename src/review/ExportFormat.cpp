#include "review/ExportFormat.h"

ExportFormat exportFormatOf(const QString &fileName) {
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
        return QStringLiteral("comma-separated file");
    case efSpreadsheet:
        return QStringLiteral("spreadsheet file");
    case efWorkbook:
        return QStringLiteral("workbook");
    case efText:
        break;
    }
    return QStringLiteral("text report");
}
