/*
 * Writes a small export with TXLSfile and lets two independent programs, xlrd under Python and
 * Gnumeric's ssconvert, read it back cell by cell. Both tests share one input table and one
 * expected table, which differ only where a label is cut. A tool that is not installed skips its
 * test, so a run without failures does not prove that both readers ran.
 */
#include "spreadsheet/DefaultFormatting.h"
#include "spreadsheet/TXLSfile.h"
#include "support/SpreadsheetReaders.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace SpreadsheetReaders;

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
    // The log entry of the last row goes in with 300 characters and comes back with 255.
    rows[3][5] = QString(255, u'x');
    return rows;
}

// The formatting goes in after clear, which would drop it; it carries the code page by which a
// reader decodes the accented letter and the euro sign.
void writeExport(const QString &path, const Rows &rows) {
    TXLSfile sheet;
    sheet.setFileName(path);
    sheet.clear();
    AddDefaultFormatting(sheet);
    for (int r = 0; r < rows.size(); ++r) {
        // Cells are addressed column first and from 1, while the loops count from 0; only the
        // heading row gets a border.
        for (int c = 0; c < rows[r].size(); ++c)
            sheet.AddStrCell(c + 1, r + 1, r == 0 ? TSetOfAtribut{acBottomBorder} : TSetOfAtribut{},
                             rows[r][c]);
    }
    sheet.write();
}

TEST(ReadBack, XlrdReadsEveryCell) {
    const QString python = pythonWithXlrd();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with xlrd is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("export.xls");
    writeExport(path, kRows);

    const XlrdSheet sheet = readWithXlrd(python, path);
    ASSERT_EQ(sheet.run.exitCode, 0) << sheet.run.err.toStdString();
    EXPECT_EQ(sheet.encoding, "cp1252");
    EXPECT_EQ(sheet.rows, expectedRows());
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
    // One entry holds a comma, quotes and a line break, so it matches only if parseCsv honours
    // quoted fields.
    EXPECT_EQ(parseCsv(QString::fromUtf8(file.readAll())), expectedRows());
}

} // namespace
