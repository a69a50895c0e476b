#include "spreadsheet/DefaultFormatting.h"
#include "spreadsheet/TXLSfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

// What the export writes, with the texts that test the encoding and the cut.
const Rows kRows = {
    {"Logged by", "Project", "Unit", "Date", "Time", "Log Entry"},
    {"jdoe", "project1.dpr", "unit1", "12/22/2026", "05:27 PM", QString::fromUtf8("Café, 5 €")},
    {"ana", "project1.dpr", "main", "12/23/2026", "09:00 AM", "say \"hi\",\r\nthen go"},
    {"bo", "project1.dpr", "", "12/24/2026", "11:59 PM", QString(300, u'x')},
};

// What comes back: the cut label, nothing else changed.
Rows expectedRows() {
    Rows rows = kRows;
    rows[3][5] = QString(255, u'x');
    return rows;
}

void writeExport(const QString &path, const Rows &rows) {
    TXLSfile sheet;
    sheet.setFileName(path);
    sheet.clear();
    AddDefaultFormatting(sheet);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            sheet.AddStrCell(c + 1, r + 1, r == 0 ? TSetOfAtribut{acBottomBorder} : TSetOfAtribut{},
                             rows[r][c]);
    }
    sheet.write();
}

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun result;
    if (!process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Debian's python3-xlrd belongs to the system interpreter, which a python3 installed for the
// user may shadow on the path.
QString pythonWithXlrd() {
    const QStringList candidates = {QStandardPaths::findExecutable("python3"),
                                    QStringLiteral("/usr/bin/python3")};
    for (const QString &python : candidates) {
        if (!python.isEmpty() && run(python, {"-c", "import xlrd"}).exitCode == 0)
            return python;
    }
    return {};
}

// Every row of the first sheet as text, as the reader sees it.
const char *kXlrdScript = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheet = book.sheet_by_index(0)
print(json.dumps({"encoding": book.encoding,
                  "rows": [[str(v) for v in sheet.row_values(r)] for r in range(sheet.nrows)]}))
)";

TEST(ReadBack, XlrdReadsEveryCell) {
    const QString python = pythonWithXlrd();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with xlrd is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("export.xls");
    writeExport(path, kRows);

    const ToolRun result = run(python, {"-c", kXlrdScript, path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject answer = QJsonDocument::fromJson(result.out).object();
    EXPECT_EQ(answer["encoding"].toString(), "cp1252");
    Rows rows;
    for (const QJsonValue row : answer["rows"].toArray())
        rows << row.toVariant().toStringList();
    EXPECT_EQ(rows, expectedRows());
}

// The fields of a CSV text: fields with a quote, separator or line break come quoted, a quote
// inside doubled.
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
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

TEST(ReadBack, GnumericConvertsEveryCellToCsv) {
    const QString ssconvert = QStandardPaths::findExecutable("ssconvert");
    if (ssconvert.isEmpty())
        GTEST_SKIP() << "ssconvert (gnumeric) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("export.xls");
    const QString csv = dir.filePath("export.csv");
    writeExport(path, kRows);

    const ToolRun result = run(ssconvert, {path, csv});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Gnumeric warns on stderr about anything in the file it finds broken.
    EXPECT_FALSE(result.err.contains("WARNING")) << result.err.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(parseCsv(QString::fromUtf8(file.readAll())), expectedRows());
}

} // namespace
