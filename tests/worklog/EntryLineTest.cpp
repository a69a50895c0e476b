/*
 * Checks the editor line a log entry may carry: how its text is read as a number, and how the LINE
 * key passes through appending, rewriting, reading and merging log files. The file tests work on
 * real files in a temporary folder and compare either the raw bytes or the entries read back. In
 * an entry the line is kept as text, and a null text means that it has none.
 */
#include "worklog/EntryLine.h"
#include "worklog/WorkLogFile.h"
#include "worklog/WorkLogMerge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An expected line of 0 means that the text is not a line number.
struct LineCase {
    const char *text;
    int line;
};

// The quotes make an empty text and a leading blank visible in a failure.
void PrintTo(const LineCase &c, std::ostream *os) {
    *os << '"' << c.text << '"';
}

class EntryLineRead : public testing::TestWithParam<LineCase> {};

// The text and the byte overload must agree, so each case goes through both.
TEST_P(EntryLineRead, ReadsOnlyALineFromOne) {
    const LineCase &c = GetParam();
    EXPECT_EQ(EntryLine::read(QString::fromLatin1(c.text)), c.line);
    EXPECT_EQ(EntryLine::read(QByteArrayView(c.text)), c.line);
}

// 2147483647 is the largest 32-bit int. One more has to give 0, neither a wrapped negative number
// nor the largest value.
INSTANTIATE_TEST_SUITE_P(Texts, EntryLineRead,
                         testing::Values(LineCase{"12", 12}, LineCase{"1", 1},
                                         LineCase{"2147483647", 2147483647},
                                         LineCase{"", 0},           // an entry without a line
                                         LineCase{"0", 0},          // lines count from 1
                                         LineCase{"012", 0},        // not as the dialog writes
                                         LineCase{"-3", 0},         //
                                         LineCase{" 12", 0},        //
                                         LineCase{"12a", 0},        //
                                         LineCase{"2147483648", 0}, // beyond a line number
                                         LineCase{"99999999999", 0}));

// Opened without text mode, so CR LF arrives unchanged for the comparison. A file that cannot be
// opened gives no bytes, which fails the check that uses them.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EntryLineFile : public testing::Test {
protected:
    // Only builds the path; the file need not exist yet.
    QString path(const char *name = "project1.log") const {
        return m_dir.filePath(QLatin1String(name));
    }
    QTemporaryDir m_dir;
};

// Written after MOMENT, read back, and kept by a rewrite that does not know it (an edit in
// the review or an older writer's).
TEST_F(EntryLineFile, WrittenAfterTheMomentAndKeptByARewrite) {
    const WorkLogFile log(path());
    // The leading 0 is no entry number: append chooses one and returns it for the rewrites below.
    const int number = log.append({0, "anna", "c:\\demo\\unit1", "25/12/2001", "03:45 PM", "text",
                                   "2001-12-25T15:45:00+01:00", "12"});
    // The raw bytes are compared because reading the entry back would not show the order of the
    // keys or the line ends.
    EXPECT_TRUE(
        bytesOf(path()).contains("MOMENT=2001-12-25T15:45:00+01:00\r\nLINE=12\r\nENTRY=text\r\n"));
    // This entry gives neither moment nor line, so the LINE already in the file must survive a
    // rewrite that has no value for it.
    log.rewrite({number, "anna", "c:\\demo\\unit1", "25/12/2001", "03:45 PM", "edited"});
    EXPECT_TRUE(log.rewriteText(number, QStringLiteral("edited again")));
    const QList<WorkLogEntry> entries = log.readAll();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().line, QStringLiteral("12"));
    EXPECT_EQ(entries.first().entry, QStringLiteral("edited again"));
    // An entry written away from an editor has none.
    log.append({0, "anna", "project1.dpr", "25/12/2001", "03:46 PM", "no editor"});
    // Null, not merely empty: the key is absent from the entry.
    EXPECT_TRUE(log.readAll().last().line.isNull());
}

// An entry added on another branch keeps its line through the merge driver.
TEST_F(EntryLineFile, AMergeKeepsTheLinesOfBothSides) {
    const QByteArray base = "[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nUSER=anna\r\nUNIT=u\r\n"
                            "DATE=25/12/2001\r\nTIME=03:45 PM\r\nLINE=4\r\nENTRY=first\r\n";
    const QByteArray added = "[LOGENTRY2]\r\nUSER=bob\r\nUNIT=u\r\nDATE=26/12/2001\r\n"
                             "TIME=09:00 AM\r\nLINE=12\r\nENTRY=theirs\r\n";
    // Our side starts as a copy of the base, so the only change is the second entry on their side.
    // That side's count is raised to 2 to match it. The replacement works on a copy, since replace
    // changes the array it is called on.
    for (const auto &[name, bytes] :
         {std::pair{"base.log", base}, std::pair{"project1.log", base},
          std::pair{"theirs.log", QByteArray(base).replace("LOGCOUNT=1", "LOGCOUNT=2") + added}}) {
        // Declared inside the loop so that each file is closed, and its bytes written out, before
        // the merge reads it.
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The merged log is written over the second path, which is then read back.
    WorkLogMerge::mergeFiles(path("base.log"), path(), path("theirs.log"));
    const QList<WorkLogEntry> entries = WorkLogFile(path()).readAll();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).line, QStringLiteral("4"));
    EXPECT_EQ(entries.at(1).line, QStringLiteral("12"));
}

} // namespace
