#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Other programs reading what the spreadsheet writer and the export write, so tests check
// the files as their readers see them.
namespace SpreadsheetReaders {

using Rows = QList<QStringList>;

struct ToolRun {
    int exitCode = -1; // -1 when the tool did not start, crashed or ran out of time
    QByteArray out;
    QByteArray err;
};
ToolRun run(const QString &program, const QStringList &arguments);

// Debian's python3-xlrd belongs to the system interpreter, which another python3 on the path
// may shadow; empty when no interpreter has xlrd.
QString pythonWithXlrd();

struct XlrdSheet {
    ToolRun run;
    QString encoding; // the code page the book declared, as xlrd names it
    Rows rows;        // every row of the first sheet, each cell as text
};
XlrdSheet readWithXlrd(const QString &python, const QString &fileName);

// Debian's python3-openpyxl, as pythonWithXlrd finds xlrd; empty when no interpreter has it.
QString pythonWithOpenpyxl();

struct OpenpyxlSheet {
    ToolRun run;
    // Every row of the first sheet, each cell as text: a date-time as ISO 8601
    // ("2027-01-03T14:05:09"), an empty cell as an empty text; escapes like "_x0041_" decoded
    // as spreadsheets decode them.
    Rows rows;
    QStringList numberFormats; // of the cells of the last column, row by row
    QString frozenAt;          // the cell the panes are frozen at, "A2"
    QString filterRange;       // the autofilter's range, "A1:G3"
};
OpenpyxlSheet readWithOpenpyxl(const QString &python, const QString &fileName);

// The first sheet as LibreOffice converts it to a comma-separated UTF-8 text, each cell as it
// displays it; it runs with a profile of its own. Empty rows and a failed run when there is
// no LibreOffice (see libreOffice()).
QString libreOffice();
struct LibreOfficeSheet {
    ToolRun run;
    Rows rows;
};
LibreOfficeSheet readWithLibreOffice(const QString &fileName);

// The records of an RFC 4180 text: quoted fields may hold separators, quotes (doubled) and
// line breaks.
Rows parseCsv(const QString &text);

} // namespace SpreadsheetReaders
