/*
 * Runs external tools and turns their output into rows of text that tests can compare. The xlrd
 * path finds a suitable Python, has it print the first sheet as JSON and parses that, while CSV
 * text is parsed here directly. Failures are not raised: they show in the exit code and as empty
 * results.
 */
#include "SpreadsheetReaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace SpreadsheetReaders {

ToolRun run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun result;
    // Also false when the program could not start. The result then keeps exit code -1 and no
    // output, and a process still running after 60 seconds is killed as QProcess is destroyed.
    if (!process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString pythonWithXlrd() {
    for (const QString &python :
         {QStandardPaths::findExecutable("python3"), QStringLiteral("/usr/bin/python3")}) {
        // Actually importing the module is the test, as an interpreter can exist without it.
        if (!python.isEmpty() && run(python, {"-c", "import xlrd"}).exitCode == 0)
            return python;
    }
    return {};
}

XlrdSheet readWithXlrd(const QString &python, const QString &fileName) {
    // Number cells arrive from xlrd as floats, so a cell holding 3 reads "3.0".
    static const char *script = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheet = book.sheet_by_index(0)
print(json.dumps({"encoding": book.encoding,
                  "rows": [[str(v) for v in sheet.row_values(r)] for r in range(sheet.nrows)]}))
)";
    XlrdSheet sheet;
    sheet.run = run(python, {"-c", QString::fromLatin1(script), fileName});
    // If the script failed, its output is not JSON and the object is empty: encoding and rows stay
    // empty, and sheet.run tells why.
    const QJsonObject answer = QJsonDocument::fromJson(sheet.run.out).object();
    sheet.encoding = answer["encoding"].toString();
    for (const QJsonValue row : answer["rows"].toArray())
        sheet.rows << row.toVariant().toStringList();
    return sheet;
}

// A one-pass scanner whose only state is whether it is inside quotes. For example, a,"b ""c"""
// gives the two fields a and b "c".
Rows parseCsv(const QString &text) {
    Rows rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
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
            row << std::exchange(field, {});
            rows << std::exchange(row, {});
        } else if (c != u'\r') {
            field += c;
        }
    }
    // Adds a last record that has no line break after it; text ending in a line break leaves both
    // empty and gains no extra row.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

} // namespace SpreadsheetReaders
