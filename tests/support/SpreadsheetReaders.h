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

// The records of an RFC 4180 text: quoted fields may hold separators, quotes (doubled) and
// line breaks.
Rows parseCsv(const QString &text);

} // namespace SpreadsheetReaders
