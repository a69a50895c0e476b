/*
 * Runs Python with xlrd or openpyxl, or LibreOffice, as child processes and turns what they write
 * into rows of text. Each reader goes through run() and keeps its ToolRun, so a caller can tell a
 * failed tool from an empty sheet. The Python scripts pass the sheet back as JSON on standard
 * output; LibreOffice writes a CSV file, which parseCsv() splits.
 */
#include "SpreadsheetReaders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>

namespace SpreadsheetReaders {

ToolRun run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun result;
    // Blocks for at most 60 seconds. After a timeout or a failed start the result keeps -1 and
    // empty output, and the QProcess destructor kills a tool that still runs.
    if (!process.waitForFinished(60000))
        return result;
    // exitCode() means nothing after a crash, so a crash becomes -1 too.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString pythonWithXlrd() {
    // The python3 on the path is tried first, then the system one. Each has to import the module
    // for real, as an interpreter may exist without it.
    for (const QString &python :
         {QStandardPaths::findExecutable("python3"), QStringLiteral("/usr/bin/python3")}) {
        if (!python.isEmpty() && run(python, {"-c", "import xlrd"}).exitCode == 0)
            return python;
    }
    return {};
}

XlrdSheet readWithXlrd(const QString &python, const QString &fileName) {
    // With -c, the arguments after the script start at sys.argv[1], so the file name needs no
    // quoting inside the script.
    static const char *script = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheet = book.sheet_by_index(0)
print(json.dumps({"encoding": book.encoding,
                  "rows": [[str(v) for v in sheet.row_values(r)] for r in range(sheet.nrows)]}))
)";
    XlrdSheet sheet;
    sheet.run = run(python, {"-c", QString::fromLatin1(script), fileName});
    // Output that is no JSON object, as after a failed run, reads as an empty object: encoding and
    // rows stay empty and sheet.run tells why.
    const QJsonObject answer = QJsonDocument::fromJson(sheet.run.out).object();
    sheet.encoding = answer["encoding"].toString();
    for (const QJsonValue row : answer["rows"].toArray())
        sheet.rows << row.toVariant().toStringList();
    return sheet;
}

QString pythonWithOpenpyxl() {
    for (const QString &python :
         {QStandardPaths::findExecutable("python3"), QStringLiteral("/usr/bin/python3")}) {
        if (!python.isEmpty() && run(python, {"-c", "import openpyxl"}).exitCode == 0)
            return python;
    }
    return {};
}

OpenpyxlSheet readWithOpenpyxl(const QString &python, const QString &fileName) {
    // A datetime is tested before the fallback str(), which would put a blank where ISO 8601 has
    // the T. Unset panes and filter are None in openpyxl and are passed on as empty texts.
    static const char *script = R"(
import datetime, json, sys, openpyxl
from openpyxl.utils.escape import unescape
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
def text(v):
    if v is None: return ""
    if isinstance(v, datetime.datetime): return v.isoformat()
    return unescape(v) if isinstance(v, str) else str(v)
rows = [[text(c.value) for c in row] for row in sheet.iter_rows()]
formats = [row[-1].number_format for row in sheet.iter_rows()]
print(json.dumps({"rows": rows, "formats": formats, "frozen": sheet.freeze_panes or "",
                  "filter": sheet.auto_filter.ref or ""}))
)";
    OpenpyxlSheet sheet;
    sheet.run = run(python, {"-c", QString::fromLatin1(script), fileName});
    const QJsonObject answer = QJsonDocument::fromJson(sheet.run.out).object();
    for (const QJsonValue row : answer["rows"].toArray())
        sheet.rows << row.toVariant().toStringList();
    sheet.numberFormats = answer["formats"].toVariant().toStringList();
    sheet.frozenAt = answer["frozen"].toString();
    sheet.filterRange = answer["filter"].toString();
    return sheet;
}

QString libreOffice() {
    return QStandardPaths::findExecutable("soffice");
}

LibreOfficeSheet readWithLibreOffice(const QString &fileName) {
    LibreOfficeSheet sheet;
    const QString program = libreOffice();
    QTemporaryDir work;
    if (program.isEmpty() || !work.isValid())
        return sheet;
    // Comma, double quote, UTF-8; each cell as shown.
    const QString filter = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,"
                                          "true,true");
    // With the user's own profile, a LibreOffice already open could take over the request instead
    // of this process.
    sheet.run =
        run(program,
            {"-env:UserInstallation=" + QUrl::fromLocalFile(work.filePath("profile")).toString(),
             "--headless", "--convert-to", filter, "--outdir", work.path(), fileName});
    // The output is named after the input without its last suffix: log.2027.xls gives
    // log.2027.csv.
    QFile csv(QDir(work.path()).filePath(QFileInfo(fileName).completeBaseName() + ".csv"));
    if (csv.open(QIODevice::ReadOnly))
        sheet.rows = parseCsv(QString::fromUtf8(csv.readAll()));
    else if (sheet.run.exitCode == 0)
        sheet.run.exitCode = -1; // it said nothing went wrong, and wrote nothing
    return sheet;
}

// Walks the text once, with a flag for being inside quotes. The line a,"b ""c"", d" gives one
// record of two fields: a, and b "c", d.
Rows parseCsv(const QString &text) {
    Rows rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the single one, or the first of the pair
            // would close the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << std::exchange(field, {});
        } else if (c == u'\n') {
            // Outside quotes \r is dropped, so CRLF and LF both end a record here. An empty line
            // becomes a record of one empty field.
            row << std::exchange(field, {});
            rows << std::exchange(row, {});
        } else if (c != u'\r') {
            field += c;
        }
    }
    // A last record without a line end is still pending here; after a final \n both are empty and
    // nothing is added. Testing the row as well keeps a trailing empty field: "a," gives a and an
    // empty text.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

} // namespace SpreadsheetReaders
