/*
 * Runs ExportWriter in its four formats and checks the bytes, the error texts and what is left in
 * the folder. writeText and writeCsv are driven on devices in memory, one of which runs out of
 * room, and a grid's export is compared with its rows laid out one by one. writeFile is run over
 * an existing file: a failed export must leave that file and nothing else, a good one must replace
 * it. The .xls output is checked by walking its records and by reading it with xlrd and gnumeric,
 * whose tests skip when the tool is not installed.
 */
#include "review/ExportWriter.h"

#include "review/ExportLayout.h"
#include "review/LogGridModel.h"
#include "support/ChildProcess.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedFormatSettings.h"
#include "support/SpreadsheetReaders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <unistd.h>

namespace {

using namespace SpreadsheetReaders;

// Here the rows travel as a list; ExportChunkEdges leaves the list empty and sets shownBy instead.
ExportDetails details(QList<ExportRow> rows) {
    ExportDetails d;
    d.projectFileName = QStringLiteral("/home/ana/demo/project1.dpr");
    d.projectName = QStringLiteral("project1.dpr");
    d.reportStamp = QStringLiteral("25/12/2001, 03:45 PM");
    d.order = QStringLiteral("Date and time descending");
    d.rows = std::move(rows);
    return d;
}

// Texts that test the encodings, the quoting and the label cut.
const QList<ExportRow> sampleRows = {
    {"jdoe", "unit1", "25/12/2001", "03:45 PM", QString::fromUtf8("Caf\xC3\xA9, 5 \xE2\x82\xAC")},
    {"ana", "main", "24/12/2001", "09:00 AM", "say \"hi\", then go"},
    {"bo", "", "23/12/2001", "11:59 PM", QString(300, u'x')},
};

// What a reader of the spreadsheet finds: the heading, then the rows with the project second
// and labels cut to 255 characters.
Rows expectedSheet() {
    // The last sample entry has 300 characters, of which 255 are expected. Its empty unit is
    // expected as an empty cell, not as a missing one.
    Rows rows = {{"Logged by", "Project", "Unit", "Date", "Time", "Log Entry"}};
    for (const ExportRow &row : sampleRows)
        rows << QStringList{row.loggedBy, "project1.dpr", row.unit,
                            row.date,     row.time,       row.entry.left(255)};
    return rows;
}

QList<ExportRow> manyRows(int count) {
    QList<ExportRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({"jdoe", "unit1", "25/12/2001", "03:45 PM", QString::number(i)});
    return rows;
}

QByteArray contents(const QString &path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened from being taken for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void putFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this function: the calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A device that takes the first bytes offered, writing short, and then fails, as a full disk
// does.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 room)
        : m_room(room) {
        // Opened here, so that a test can hand the device straight to a writer.
        open(QIODevice::WriteOnly);
    }
    // Counts the calls of writeData, the refused ones included.
    int writes = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override {
        ++writes;
        if (m_room == 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        // With room for 100 bytes the first write takes 100 and reports a short write; the next
        // one finds no room and fails.
        const qint64 taken = qMin(size, m_room);
        m_room -= taken;
        return taken;
    }

private:
    qint64 m_room;
};

TEST(ExportWriterDevice, TextIsUtf8WithCrLfLines) {
    const ExportDetails d = details(sampleRows);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ExportWriter(d).writeText(buffer));
    const QByteArray bytes = buffer.data();
    // C2 AF is the macron under the title in UTF-8. The title has to be the very first text, so no
    // byte order mark may stand before it.
    EXPECT_TRUE(bytes.startsWith("Jotrix Report Log\r\n\xC2\xAF\xC2\xAF"));
    EXPECT_TRUE(bytes.contains("Caf\xC3\xA9, 5 \xE2\x82\xAC"));
    // Equal counts mean that no LF stands without its CR.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_TRUE(bytes.endsWith(QByteArray(122, '_') + "\r\n"));
}

TEST(ExportWriterDevice, CsvIsUtf8WithAHeadingAndOneLinePerRow) {
    const ExportDetails d = details(sampleRows);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ExportWriter(d).writeCsv(buffer));
    // The 300 characters stay whole, unlike in the .xls format, and the empty unit in the last row
    // shows as two commas in a row.
    EXPECT_EQ(
        buffer.data(),
        QByteArray("Logged by,Project,Unit,Date,Time,Log Entry\r\n"
                   "jdoe,project1.dpr,unit1,25/12/2001,03:45 PM,\"Caf\xC3\xA9, 5 \xE2\x82\xAC\"\r\n"
                   "ana,project1.dpr,main,24/12/2001,09:00 AM,\"say \"\"hi\"\", then go\"\r\n"
                   "bo,project1.dpr,,23/12/2001,11:59 PM,") +
            QByteArray(300, 'x') + "\r\n");
}

// Many rows go out in several chunks; after a short write the rest is offered once more, and
// the refusal ends the export.
TEST(ExportWriterDevice, StopsAtTheFirstFailedWrite) {
    const ExportDetails d = details(manyRows(5000));
    for (const bool csv : {false, true}) {
        FailingDevice device(100);
        ExportWriter writer(d);
        EXPECT_FALSE(csv ? writer.writeCsv(device) : writer.writeText(device));
        EXPECT_EQ(writer.errorString(), "No space left on device");
        // One short write and one refusal. A third call would mean that the writer went on to
        // another chunk after the error.
        EXPECT_EQ(device.writes, 2);
    }
}

// A grid's rows are laid out in chunks over several threads: however the rows fall into
// chunks, the file holds each once, in the grid's order, as the rows laid out one by one.
struct ChunkEdgeCase {
    const char *name;
    qsizetype rows;
};

void PrintTo(const ChunkEdgeCase &c, std::ostream *os) {
    *os << c.name;
}

class ExportChunkEdges : public testing::TestWithParam<ChunkEdgeCase> {};

TEST_P(ExportChunkEdges, EveryRowOnceInGridOrder) {
    // The dates below put the day first, so this format has to be in force before
    // convertDateTime() reads them, whatever the machine's own locale is.
    const ScopedFormatSettings locale("dd/MM/yyyy", '/');
    const qsizetype count = GetParam().rows;
    QList<TLogObject> log;
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < count; ++i) {
        // Many days, an unconvertible date, and entries of two lines with a comma.
        TLogObject row{int(i + 1),
                       i % 2 ? QStringLiteral("ana") : QStringLiteral("bo"),
                       QStringLiteral("c:\\demo\\unit%1").arg(i % 7),
                       i % 500 == 7 ? QStringLiteral("someday")
                                    : QStringLiteral("%1/%2/2001").arg(1 + i % 28).arg(1 + i % 12),
                       QStringLiteral("03:45 PM"),
                       QStringLiteral("entry %1,\\rsecond line").arg(i + 1)};
        row.convertDateTime();
        log.append(row);
        // Prepending shows the log in reverse: three rows appear as 2, 1, 0. An export that
        // followed the log instead of the grid would then differ.
        shown.prepend(i);
    }
    LogGridModel grid;
    grid.setRows(log, shown);
    // The list stays empty because the rows come from the grid through a bare pointer, so the grid
    // must live until the last export is done.
    ExportDetails d = details({});
    d.shownBy = &grid;

    QString csv;
    QString text;
    ExportLayout::appendCsvHeading(csv);
    ExportLayout::appendTextHeading(text, d);
    // The expected files are built row by row with the same layout functions, so this test is
    // about how rows are split into chunks and joined again, not about the layout itself.
    for (const ExportRow &row : grid.shownCells()) {
        ExportLayout::appendCsvRow(csv, row, d.projectName);
        ExportLayout::appendTextRow(text, row);
    }
    ExportLayout::appendTextFooter(text);

    for (const bool isCsv : {true, false}) {
        SCOPED_TRACE(isCsv ? "csv" : "text");
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ExportWriter writer(d);
        ASSERT_TRUE(isCsv ? writer.writeCsv(buffer) : writer.writeText(buffer));
        const QByteArray expected = (isCsv ? csv : text).toUtf8();
        // The size is compared first, then the bytes with EXPECT_TRUE, which reports a mismatch
        // without printing two files of many chunks.
        ASSERT_EQ(buffer.data().size(), expected.size());
        EXPECT_TRUE(buffer.data() == expected);
    }
}

constexpr qsizetype chunk = ExportWriter::rowsPerChunk;

// A row could be lost or doubled where one chunk meets the next, hence one row less, exactly one
// chunk and one row more. 5 * chunk + 1 makes five full chunks and a sixth with a single row.
// Without rows the heading must still come out and, in the text report, the footer.
INSTANTIATE_TEST_SUITE_P(Cases, ExportChunkEdges,
                         testing::Values(ChunkEdgeCase{"NoRow", 0}, ChunkEdgeCase{"OneRow", 1},
                                         ChunkEdgeCase{"OneRowShortOfAChunk", chunk - 1},
                                         ChunkEdgeCase{"ExactlyOneChunk", chunk},
                                         ChunkEdgeCase{"OneRowIntoTheSecondChunk", chunk + 1},
                                         ChunkEdgeCase{"ManyChunksAndOneRow", 5 * chunk + 1}),
                         [](const auto &info) { return std::string(info.param.name); });

// The what field is the format's name as the error text puts it after "Cannot write the";
// fullDiskCause is the system's own wording for the size limit.
struct FormatCase {
    const char *name;
    const char *fileName;
    ExportFormat format;
    const char *what;
    const char *fullDiskCause;
};

void PrintTo(const FormatCase &c, std::ostream *os) {
    *os << c.name;
}

class ExportFailedWrite : public testing::TestWithParam<FormatCase> {
protected:
    QString path() const { return m_dir.filePath(QLatin1StringView(GetParam().fileName)); }
    void expectNamesFileAndCause(const QString &error, const QString &cause) const {
        // For the Csv case the error has to begin with Cannot write the comma-separated file, then
        // the quoted path and a colon. Both values go into one arg() call, which fills the two
        // places at once, so a percent sign in the path is not taken for a place marker.
        EXPECT_TRUE(error.startsWith(
            QStringLiteral("Cannot write the %1 \"%2\": ")
                .arg(QLatin1StringView(GetParam().what), QDir::toNativeSeparators(path()))))
            << error.toStdString();
        // The cause is the system's text, so case is ignored: "permission" has to match
        // "Permission denied".
        EXPECT_TRUE(error.contains(cause, Qt::CaseInsensitive)) << error.toStdString();
    }
    void expectOnlyTheOldFile() const {
        EXPECT_EQ(contents(path()), "old export");
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // show.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QLatin1StringView(GetParam().fileName)});
    }

    QTemporaryDir m_dir;
};

// What the process wrote to stderr while run ran.
QByteArray standardErrorOf(const std::function<void()> &run) {
    // The redirection works on the file descriptor, so text from C libraries is caught as well as
    // that from C++ streams.
    QTemporaryFile file;
    if (!file.open())
        return "<no file to catch stderr>";
    // Keeps text buffered earlier out of the file. The flush after run does the reverse: it gets
    // run's own text in before the descriptor is put back.
    std::fflush(stderr);
    // Holds the real stderr open under another number, so that it can be restored afterwards.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // After dup2 stderr shares this file's offset, which now stands at the end of what was
    // written, so the file has to be rewound before reading.
    file.seek(0);
    return file.readAll();
}

// The failure is the writer's to tell, once: no library says it on stderr besides.
TEST_P(ExportFailedWrite, FullDiskKeepsTheOldFile) {
    putFile(path(), "old export");
    // A CSV line of these rows has at least 47 bytes, so 2000 of them pass 94000 bytes, far more
    // than the 4096 allowed below.
    const ExportDetails d = details(manyRows(2000));
    ExportWriter writer(d);
    const QByteArray said = standardErrorOf([&] {
        // The limit is scoped to the export alone and does not outlast this lambda.
        FileSizeLimit full(4096);
        EXPECT_FALSE(writer.writeFile(path(), GetParam().format));
    });
    EXPECT_EQ(said.toStdString(), "");
    // The limit stands in for the disk: the system reports "File too large" for it.
    expectNamesFileAndCause(writer.errorString(), QLatin1StringView(GetParam().fullDiskCause));
    expectOnlyTheOldFile();
}

// Where permissions bind: root writes the export as nobody, to whom the folder is read-only too.
TEST_P(ExportFailedWrite, ReadOnlyFolderKeepsTheOldFile) {
    putFile(path(), "old export");
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // Has to come after putFile, since no file can be created in the folder from here on.
    QFile::setPermissions(m_dir.path(), readOnly);
    // The old file itself may be written, so that the folder is what refuses.
    QFile::setPermissions(path(),
                          readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    const ExportDetails d = details(sampleRows);
    // The result comes back as text: "written" stands for an export that succeeded, and then fails
    // the check on how the message begins. An empty optional means that no process could be bound
    // by the permissions, and the test is skipped.
    const std::optional<QString> error = ChildProcess::runBoundByPermissions([&] {
        ExportWriter writer(d);
        return writer.writeFile(path(), GetParam().format) ? QStringLiteral("written")
                                                           : writer.errorString();
    });
    // The rights come back before the skip below can return, because the temporary folder cannot
    // be emptied without write permission on it.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!error)
        GTEST_SKIP() << "no process here is bound by folder permissions";
    expectNamesFileAndCause(*error, QStringLiteral("permission"));
    expectOnlyTheOldFile();
}

TEST_P(ExportFailedWrite, MissingFolderNamesTheFile) {
    // Nothing here creates the folder "gone", so the file cannot be opened for writing; the
    // message must still give its full path.
    const QString missing = m_dir.filePath(QStringLiteral("gone/") + GetParam().fileName);
    const ExportDetails d = details(sampleRows);
    ExportWriter writer(d);
    EXPECT_FALSE(writer.writeFile(missing, GetParam().format));
    EXPECT_TRUE(writer.errorString().contains(QDir::toNativeSeparators(missing)))
        << writer.errorString().toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_P(ExportFailedWrite, ReplacesAnExistingFile) {
    putFile(path(), "old export");
    const ExportDetails d = details(sampleRows);
    ExportWriter writer(d);
    ASSERT_TRUE(writer.writeFile(path(), GetParam().format)) << writer.errorString().toStdString();
    EXPECT_NE(contents(path()), "old export");
    // A single file means that the export left no temporary file beside its result.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportFailedWrite,
    testing::Values(FormatCase{"Text", "log.txt", efText, "text report", "File too large"},
                    FormatCase{"Csv", "log.csv", efCsv, "comma-separated file", "File too large"},
                    FormatCase{"Spreadsheet", "log.xls", efSpreadsheet, "spreadsheet file",
                               "File too large"},
                    FormatCase{"Workbook", "log.xlsx", efWorkbook, "workbook", "File too large"}),
    [](const auto &info) { return std::string(info.param.name); });

// A sheet has 16384 rows and the heading takes one.
TEST(ExportSpreadsheet, RefusesMoreRowsThanASheetHoldsAndSuggestsCsv) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xls"));
    putFile(path, "old export");
    // 16384 entries and the heading would need 16385 rows, one too many. The 16383 accepted
    // further down fill the sheet exactly, so the two exports pin the limit from both sides.
    const ExportDetails tooMany = details(manyRows(16384));
    ExportWriter refused(tooMany);
    EXPECT_FALSE(refused.writeFile(path, efSpreadsheet));
    const QString error = refused.errorString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("16383"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("16384 are displayed"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral(".csv"))) << error.toStdString();
    EXPECT_EQ(contents(path), "old export");

    const ExportDetails full = details(manyRows(16383));
    ExportWriter accepted(full);
    EXPECT_TRUE(accepted.writeFile(path, efSpreadsheet)) << accepted.errorString().toStdString();
}

struct Label {
    int row;
    int column;
    quint8 attributes; // the third attribute byte: borders and alignment
};

// The LABEL records of a BIFF file, in file order.
QList<Label> labels(const QByteArray &bytes) {
    QList<Label> found;
    qsizetype at = 0;
    // Each record is an opcode and a body length, two little-endian bytes each, and then the body,
    // so the next record starts 4 + length bytes further on.
    while (at + 4 <= bytes.size()) {
        const quint16 opcode = qFromLittleEndian<quint16>(bytes.constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(bytes.constData() + at + 2);
        const char *body = bytes.constData() + at + 4;
        // A LABEL body has two bytes each for row and column, three attribute bytes and one for
        // the text's length, 8 bytes before the text itself. A label "Unit" thus has a body of 12
        // bytes and takes 16 in the file, and body[6] is the last attribute byte.
        if (opcode == 0x0004 && length >= 8)
            found.append({qFromLittleEndian<quint16>(body), qFromLittleEndian<quint16>(body + 2),
                          quint8(body[6])});
        at += 4 + length;
    }
    return found;
}

TEST(ExportSpreadsheet, HeadingWithBottomBordersThenOneRowPerEntry) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xls"));
    const ExportDetails d = details(sampleRows);
    ASSERT_TRUE(ExportWriter(d).writeFile(path, efSpreadsheet));
    const QList<Label> found = labels(contents(path));
    // Six labels for the heading and for each of the three rows: the empty unit has a label of its
    // own too.
    ASSERT_EQ(found.size(), 6 * 4);
    for (qsizetype i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].row, i / 6);
        // Labels are expected row by row: label 8 belongs to row 1, column 2.
        EXPECT_EQ(found[i].column, i % 6);
        // 0x40 is the bit for a bottom border, set in the heading alone.
        EXPECT_EQ(found[i].attributes, found[i].row == 0 ? 0x40 : 0x00) << "label " << i;
    }
}

// The spreadsheet counts the entries it could not keep whole, and says so in one line.
TEST(ExportSpreadsheet, CountsTheEntriesItCouldNotKeepWhole) {
    // The entries of 255 and 256 characters stand on either side of the cell limit. Accented Latin
    // letters and the euro sign belong to Windows-1252 and stay. The last case shows that a change
    // in another column counts as well as one in the entry.
    const struct {
        const char *name;
        ExportRow row;
        bool changed;
    } cases[] = {
        {"Windows-1252 text",
         {"jdoe", "unit1", "25/12/2001", "03:45 PM", "Caf\u00E9 5 \u20AC"},
         false},
        {"255 characters", {"jdoe", "unit1", "25/12/2001", "03:45 PM", QString(255, u'x')}, false},
        {"256 characters", {"jdoe", "unit1", "25/12/2001", "03:45 PM", QString(256, u'x')}, true},
        {"CJK", {"jdoe", "unit1", "25/12/2001", "03:45 PM", "\u65E5\u672C\u8A9E"}, true},
        {"Emoji", {"jdoe", "unit1", "25/12/2001", "03:45 PM", "ok \U0001F642"}, true},
        {"A user's name",
         {"\u0391\u03BD\u03BD\u03B1", "unit1", "25/12/2001", "03:45 PM", "x"},
         true},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xls"));
    QList<ExportRow> all;
    qsizetype changed = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExportDetails one = details({c.row});
        ExportWriter writer(one);
        ASSERT_TRUE(writer.writeFile(path, efSpreadsheet));
        // Each row is exported alone first, so that a wrong count names its case; the export of
        // the whole list then has to add up to the same total, 4.
        EXPECT_EQ(writer.changedEntries(), c.changed ? 1 : 0);
        EXPECT_EQ(writer.changedEntriesText().isEmpty(), !c.changed);
        all.append(c.row);
        changed += c.changed;
    }
    const ExportDetails d = details(all);
    ExportWriter writer(d);
    ASSERT_TRUE(writer.writeFile(path, efSpreadsheet));
    EXPECT_EQ(writer.changedEntries(), changed);
    EXPECT_EQ(writer.changedEntriesText(),
              QStringLiteral("4 entries could not be kept whole: the .xls format cuts a cell at "
                             "255 characters and has no place for characters outside "
                             "Windows-1252, which became \"?\". An .xlsx or .csv export keeps "
                             "them whole."));
    // The other formats keep everything.
    ASSERT_TRUE(writer.writeFile(dir.filePath(QStringLiteral("log.csv")), efCsv));
    // The same writer has just counted 4, so the count has to start afresh with each writeFile.
    EXPECT_EQ(writer.changedEntries(), 0);
}

TEST(ExportSpreadsheet, XlrdReadsTheExport) {
    const QString python = pythonWithXlrd();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with xlrd is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xls"));
    const ExportDetails d = details(sampleRows);
    ASSERT_TRUE(ExportWriter(d).writeFile(path, efSpreadsheet));

    const XlrdSheet sheet = readWithXlrd(python, path);
    ASSERT_EQ(sheet.run.exitCode, 0) << sheet.run.err.toStdString();
    EXPECT_EQ(sheet.rows, expectedSheet());
}

TEST(ExportSpreadsheet, GnumericConvertsTheExportToTheSameRows) {
    const QString ssconvert = QStandardPaths::findExecutable("ssconvert");
    if (ssconvert.isEmpty())
        GTEST_SKIP() << "ssconvert (gnumeric) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xls"));
    const QString csv = dir.filePath(QStringLiteral("log.csv"));
    const ExportDetails d = details(sampleRows);
    ASSERT_TRUE(ExportWriter(d).writeFile(path, efSpreadsheet));

    // ssconvert takes the output format from the extension of the second path. It may complain
    // about its input and still exit with 0, hence the look for warnings in stderr.
    const ToolRun result = run(ssconvert, {path, csv});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(result.err.contains("WARNING")) << result.err.toStdString();
    EXPECT_EQ(parseCsv(QString::fromUtf8(contents(csv))), expectedSheet());
}

// The comma-separated export reads back, field for field, as the spreadsheet does.
TEST(ExportCsv, ReadsBackAsTheRowsShown) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    const ExportDetails d = details(sampleRows);
    ASSERT_TRUE(ExportWriter(d).writeFile(path, efCsv));
    Rows expected = expectedSheet();
    // Row 3 is the last sample row, after the heading at 0. No sample field starts with a
    // character that the CSV layout guards with an apostrophe, so the fields read back exactly as
    // they were given.
    expected[3][5] = QString(300, u'x'); // no cut in a text file
    EXPECT_EQ(parseCsv(QString::fromUtf8(contents(path))), expected);
}

} // namespace
