/*
 * Checks whole files written by TXLSfile: equality with a stored sample, reuse of a sheet after
 * write and clear, and failed writes. A write either replaces the target completely or throws a
 * message with file and cause, leaving the old content and no stray file beside it.
 * EOverUnderError stands for content the format cannot hold, EInOutError for what the system
 * refuses. Cells stay in the sheet after a write, whether it worked or not, until clear drops
 * them.
 */
#include "SheetFile.h"
#include "support/FileSizeLimit.h"

#include "spreadsheet/DefaultFormatting.h"
#include "spreadsheet/EOverUnderError.h"
#include "spreadsheet/TBlankCell.h"
#include "spreadsheet/TData.h"
#include "spreadsheet/TMyWriter.h"

#include "platform/rtl/Exception.h"

#include <QDir>

namespace {

QString utf8(const char *text) {
    return QString::fromUtf8(text);
}

// The sheet that make-sample.py writes from the record layout.
void fillSample(TXLSfile &sheet) {
    // Records are written in the order they are added, so the order of the steps in this function
    // is part of the expected bytes.
    sheet.clear();
    AddDefaultFormatting(sheet);
    const QStringList heading = {"Logged by", "Project", "Unit", "Date", "Time", "Log Entry"};
    // The texts cover letters inside Windows-1252, an arrow outside it, and the cut: "Done → next
    // " takes 12 characters, so 243 of the 300 x's remain.
    const QList<QStringList> rows = {
        {"jdoe", "project1.dpr", "unit1", "12/22/2026", "05:27 PM", utf8("Café at 5 €, naïve")},
        {"ana", "project1.dpr", "main", "12/23/2026", "09:00 AM",
         utf8("Done → next ") + QString(300, u'x')},
    };
    for (int c = 0; c < heading.size(); ++c)
        sheet.AddStrCell(c + 1, 1, {acBottomBorder}, heading[c]);
    // The heading occupies row 1, so the first data row is row 2.
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            sheet.AddStrCell(c + 1, r + 2, {}, rows[r][c]);
    }
    // Row 4 adds the blank, integer and number cells, so the sample holds more than labels; 65535
    // is the largest value of a word.
    sheet.AddCell(1, 4, {acHidden, acLocked, acShaded, acLeftBorder, acCenter, acFill},
                  &TBlankCell::Create);
    sheet.AddWordCell(2, 4, {}, 65535);
    sheet.AddDoubleCell(3, 4, {acLocked, acRight}, -0.1);
}

TEST(TXLSfile, WritesTheSampleFileByteForByte) {
    TXLSfile sheet;
    fillSample(sheet);
    const QByteArray expected =
        readFile(QStringLiteral(JOTRIX_TEST_DATA "/spreadsheet/sample.xls"));
    // Stops here when the sample is missing or empty, before a comparison that would print the
    // whole file.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(writtenBytes(sheet).toHex(' '), expected.toHex(' '));
}

TEST(TXLSfile, WriteAgainAddsTheLaterCellsAfterTheEarlierOnes) {
    TXLSfile sheet;
    sheet.AddStrCell(1, 1, {}, "a");
    // Called only for the write; the bytes are not needed.
    writtenBytes(sheet);
    sheet.AddStrCell(1, 2, {}, "b");
    // The second file holds both cells: a write does not empty the sheet.
    EXPECT_EQ(addedRecords(sheet), QByteArray::fromHex("0400 0900 0000 0000 000000 01 61"
                                                       "0400 0900 0100 0000 000000 01 62"));
}

TEST(TXLSfile, ClearLeavesOnlyTheCellsAddedAfterIt) {
    TXLSfile sheet;
    sheet.AddStrCell(1, 1, {}, "a");
    AddDefaultFormatting(sheet);
    writtenBytes(sheet);
    sheet.clear();
    sheet.AddStrCell(1, 2, {}, "b");
    // The formatting records are gone too, so a caller that wants them must add them again after
    // each clear.
    EXPECT_EQ(addedRecords(sheet), QByteArray::fromHex("0400 0900 0100 0000 000000 01 62"));
}

TEST(TXLSfile, FileNameIsAProperty) {
    TXLSfile sheet;
    // setProperty returns true only for a declared property; an undeclared name would become a
    // dynamic property and return false.
    ASSERT_TRUE(sheet.setProperty("FileName", QStringLiteral("log.xls")));
    EXPECT_EQ(sheet.FileName(), QStringLiteral("log.xls"));
}

TEST(TXLSfile, ReplacesAnExistingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.xls");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Far longer than the 26 bytes of an empty sheet, so any remainder of the old file would show.
    old.write(QByteArray(1000, 'z'));
    old.close();

    TXLSfile sheet;
    sheet.setFileName(path);
    sheet.write();
    EXPECT_EQ(readFile(path), kSheetStart + kSheetEnd);
}

// A record whose body is as long as the test asks.
class TBulkRecord : public TData {
public:
    // 0x1234 is the opcode 4660 that the failure message names.
    explicit TBulkRecord(qsizetype size)
        : TData(0x1234)
        , m_size(size) {}
    // WriteSingleStr adds no length word, so the body is exactly m_size bytes.
    void write(TMyWriter &writer) const override { writer.WriteSingleStr(QByteArray(m_size, 'b')); }
    void read(TMyReader &) override {}

private:
    qsizetype m_size;
};

TEST(TXLSfile, BodyOfTheLargestLengthIsFramed) {
    TXLSfile sheet;
    // 65535 is the last size that fits the length word; one byte more is the first failure case
    // below.
    sheet.AddData(std::make_unique<TBulkRecord>(0xFFFF));
    EXPECT_EQ(addedRecords(sheet).first(4), QByteArray::fromHex("3412 ffff"));
}

// What each failure must name, and that the file there before is left untouched.
struct FailureCase {
    const char *name;
    std::function<void(TXLSfile &)> add;
    // The part of the message that follows the file name.
    const char *cause;
};

void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class WriteFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailure, NamesFileAndCauseAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.xls");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous export");
    old.close();

    TXLSfile sheet;
    sheet.setFileName(path);
    // Outside the try block: adding an unfit record or cell must not throw, as the check comes
    // with write.
    GetParam().add(sheet);
    try {
        sheet.write();
        FAIL() << "write succeeded";
    } catch (const EOverUnderError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot write the spreadsheet file \"%1\": %2")
                                   .arg(QDir::toNativeSeparators(path), GetParam().cause));
    }
    EXPECT_EQ(readFile(path), QByteArray("previous export"));
    // Hidden files are listed as well, so a temporary file left behind would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.xls"});
}

// The bad places lie one step outside the grid, and the message repeats the 1-based numbers the
// caller passed, not the stored 0-based ones.
INSTANTIATE_TEST_SUITE_P(
    TXLSfile, WriteFailure,
    testing::Values(
        FailureCase{"BodyTooLong",
                    [](TXLSfile &s) { s.AddData(std::make_unique<TBulkRecord>(0x10000)); },
                    "Record with opcode 4660 is 65536 bytes long; at most 65535 fit its length "
                    "word"},
        FailureCase{"RowBeyondTheGrid", [](TXLSfile &s) { s.AddStrCell(1, 16385, {}, "x"); },
                    "the cell at column 1, row 16385 lies outside the 256 columns and 16384 rows "
                    "that a sheet holds"},
        FailureCase{"ColumnBeyondTheGrid", [](TXLSfile &s) { s.AddWordCell(257, 1, {}, 1); },
                    "the cell at column 257, row 1 lies outside the 256 columns and 16384 rows "
                    "that a sheet holds"},
        // 0 wraps to 65535 when made 0-based
        FailureCase{"RowZero", [](TXLSfile &s) { s.AddDoubleCell(1, 0, {}, 1); },
                    "the cell at column 1, row 0 lies outside the 256 columns and 16384 rows "
                    "that a sheet holds"}),
    [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

// A disk that fills up during the write: the old file stays as it was, whole, and the failure
// names the file and the cause the system gives (the limit stands in for the disk).
struct FullDiskCase {
    const char *name;
    // Each of these labels takes 212 bytes: 4 of header, 7 of place and attributes, a count and
    // 200 characters.
    int labels; // of 200 characters each, below the sample's cells
    // File size limit in bytes, set below what the sheet needs: 200 labels make 42400 bytes
    // against a room of 16384.
    rlim_t room;
};

void PrintTo(const FullDiskCase &c, std::ostream *os) {
    *os << c.name;
}

class FullDisk : public testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, NamesFileAndCauseAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.xls");
    // The explicit length of 17 keeps the zero byte and the ff after it, which a plain C string
    // would cut off.
    const QByteArray previous = QByteArray("previous export\0\xff", 17) + QByteArray(100, 'p');
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(previous);
    old.close();

    TXLSfile sheet;
    sheet.setFileName(path);
    fillSample(sheet);
    // The sample fills rows 1 to 4, so the extra labels start at row 5.
    for (int row = 0; row < GetParam().labels; ++row)
        sheet.AddStrCell(1, quint16(5 + row), {}, QString(200, u'e'));
    try {
        // Lives only inside the try block, so it is gone before the handler and the checks on the
        // old file run.
        FileSizeLimit full(GetParam().room);
        sheet.write();
        // Unlike FAIL, this does not leave the test, so the checks on the old file still run.
        ADD_FAILURE() << "write succeeded";
    } catch (const EInOutError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot write the spreadsheet file \"%1\": %2")
                                   .arg(QDir::toNativeSeparators(path), "File too large"));
    }
    EXPECT_EQ(readFile(path), previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.xls"});
}

INSTANTIATE_TEST_SUITE_P(
    TXLSfile, FullDisk,
    testing::Values(
        // Smaller than a file buffer: the whole sheet would wait for the last flush.
        FullDiskCase{"SmallSheet", 1, 512},
        // Larger than a file buffer: the write that fails goes to the disk at once.
        FullDiskCase{"LargeSheet", 200, 16 * 1024}),
    [](const testing::TestParamInfo<FullDiskCase> &info) { return info.param.name; });

TEST(TXLSfile, FileThatCannotBeCreatedNamesFileAndCause) {
    QTemporaryDir dir;
    // An ordinary file that the second path uses as if it were a folder; the first path names a
    // folder that does not exist.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QStringList paths = {dir.filePath("missing/log.xls"), dir.filePath("plain/log.xls")};
    for (const QString &path : paths) {
        TXLSfile sheet;
        sheet.setFileName(path);
        sheet.AddStrCell(1, 1, {}, "kept");
        try {
            sheet.write();
            ADD_FAILURE() << "write succeeded: " << path.toStdString();
        } catch (const EInOutError &e) {
            const QString prefix = QStringLiteral("Cannot write the spreadsheet file \"%1\": ")
                                       .arg(QDir::toNativeSeparators(path));
            EXPECT_TRUE(e.Message().startsWith(prefix)) << e.what();
            // The two paths fail for different reasons, so only the presence of a cause is
            // checked, not its wording.
            EXPECT_GT(e.Message().size(), prefix.size()) << "no cause given";
        }
        // The failed write must leave nothing at the target path.
        EXPECT_FALSE(QFile::exists(path));

        // The cells survive the failure and are written once the place is writable.
        sheet.setFileName(dir.filePath("log.xls"));
        // Writes the same sheet again; 6b657074 is the text "kept" added before the failure.
        EXPECT_EQ(addedRecords(sheet),
                  QByteArray::fromHex("0400 0c00 0000 0000 000000 04 6b657074"));
    }
}

} // namespace
