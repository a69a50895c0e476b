/*
 * Drives WorkLogFile against real files in temporary folders, checking what it reads back and what
 * it leaves on disk. Entries go in through append, change through rewrite and erase and come back
 * through readAll; many checks also open the log with TIniFile or compare raw bytes, so that a
 * mistake shared by writer and reader still shows. Damaged, Windows-1252 and very long logs are
 * prepared as files first. Writes that must fail are tried under a size limit or, for read-only
 * places, in a helper process that hands its findings back as one string.
 */
#include "worklog/WorkLogFile.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"
#include "support/ChildProcess.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so the expected bytes
// it is compared with should not be empty.
QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Must return void because ASSERT_TRUE returns from the enclosing function. A failed open ends
// only this helper; the calling test carries on.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The number stays 0 because append chooses it and returns it. Before such an entry goes to
// rewrite, the test has to set the number itself. The moment is left empty, so no MOMENT key
// reaches the file.
WorkLogEntry entry(const char *text, const char *user = "anna") {
    return {0,
            QString::fromUtf8(user),
            QStringLiteral("c:\\work\\demo\\unit1"),
            QStringLiteral("25/12/2001"),
            QStringLiteral("03:45 PM"),
            QString::fromUtf8(text)};
}

// Keeps the order of the list, so comparing the result checks the sorting as well as which entries
// are there.
QList<int> numbers(const QList<WorkLogEntry> &entries) {
    QList<int> result;
    for (const WorkLogEntry &e : entries)
        result.append(e.number);
    return result;
}

class WorkLogFileTest : public testing::Test {
protected:
    QString path(const char *name = "project1.log") const {
        return m_dir.filePath(QString::fromLatin1(name));
    }
    // Opens the file anew on each call and so sees what is on disk. The default of -1 tells a
    // missing count from a stored 0.
    int logCount() const {
        return TIniFile(path()).ReadInteger(QStringLiteral("DEFAULTS"), QStringLiteral("LOGCOUNT"),
                                            -1);
    }
    bool sectionExists(int number) const {
        return TIniFile(path()).SectionExists(WorkLogFile::sectionName(number));
    }

    // GoogleTest builds a new fixture for each test, so each gets an empty folder of its own,
    // removed with the fixture.
    QTemporaryDir m_dir;
};

} // namespace

struct FileNameCase {
    const char *project;
    const char *log;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileNameCase.
void PrintTo(const FileNameCase &c, std::ostream *os) {
    *os << "project " << testing::PrintToString(std::string(c.project)) << " logs to "
        << testing::PrintToString(std::string(c.log));
}

class FileNameForTest : public testing::TestWithParam<FileNameCase> {};

TEST_P(FileNameForTest, ReplacesTheLastThreeCharacters) {
    EXPECT_EQ(WorkLogFile::fileNameFor(QString::fromLatin1(GetParam().project)),
              QString::fromLatin1(GetParam().log));
}

INSTANTIATE_TEST_SUITE_P(
    Projects, FileNameForTest,
    testing::Values(FileNameCase{"c:\\work\\demo\\project1.dpr", "c:\\work\\demo\\project1.log"},
                    FileNameCase{"c:\\p\\a.dpr", "c:\\p\\a.log"},
                    FileNameCase{"/home/ann/demo/tools.dpk", "/home/ann/demo/tools.log"},
                    // Case stays as reported.
                    FileNameCase{"C:\\Work\\Project1.DPR", "C:\\Work\\Project1.log"},
                    // Characters are counted, no dot is looked for.
                    FileNameCase{"c:\\p\\a.pasx", "c:\\p\\a.plog"},
                    FileNameCase{"c:\\p\\a.d", "c:\\p\\log"}));

TEST_F(WorkLogFileTest, ANewLogHoldsOnlyACountOfZero) {
    const WorkLogFile log(path());
    EXPECT_TRUE(log.createIfMissing());
    EXPECT_EQ(TIniFile(path()).ReadSections(), QStringList{QStringLiteral("DEFAULTS")});
    EXPECT_EQ(logCount(), 0);
    EXPECT_TRUE(log.readAll().isEmpty());
}

// The count of 7 without entries and the comment line would both be gone from a newly created log,
// so equal bytes show that nothing was written.
TEST_F(WorkLogFileTest, AnExistingLogIsNotTouchedOnCreation) {
    const QByteArray before("[DEFAULTS]\r\nLOGCOUNT=7\r\n; kept\r\n");
    writeBytes(path(), before);
    EXPECT_FALSE(WorkLogFile(path()).createIfMissing());
    EXPECT_EQ(readBytes(path()), before);
}

// Reading has a side effect here: a count of 0 instead of logCount's -1 shows that a log with its
// DEFAULTS section now exists.
TEST_F(WorkLogFileTest, ReadingAMissingLogCreatesIt) {
    EXPECT_TRUE(WorkLogFile(path()).readAll().isEmpty());
    EXPECT_EQ(logCount(), 0);
}

TEST_F(WorkLogFileTest, TheFirstEntryIsNumberOneWithItsFiveKeysInOrder) {
    const WorkLogFile log(path());
    log.createIfMissing();
    // The text holds a backslash and the letter r, not a carriage return, and has to reach the
    // file as those two characters.
    EXPECT_EQ(log.append(entry("one\\rtwo")), 1);
    EXPECT_EQ(readBytes(path()), QByteArray("[DEFAULTS]\r\n"
                                            "LOGCOUNT=1\r\n"
                                            "[LOGENTRY1]\r\n"
                                            "USER=anna\r\n"
                                            "UNIT=c:\\work\\demo\\unit1\r\n"
                                            "DATE=25/12/2001\r\n"
                                            "TIME=03:45 PM\r\n"
                                            "ENTRY=one\\rtwo\r\n"));
}

TEST_F(WorkLogFileTest, FollowsTheLifeOfALog) {
    const WorkLogFile log(path());
    log.createIfMissing();
    EXPECT_EQ(log.append(entry("first")), 1);
    EXPECT_EQ(log.append(entry("second", "bob")), 2);

    // Start from the entry as read, since it carries the number that tells rewrite which section
    // to replace.
    WorkLogEntry edited = log.readAll().at(0);
    edited.entry = QStringLiteral("first, edited");
    log.rewrite(edited);
    EXPECT_EQ(logCount(), 2);
    EXPECT_EQ(log.readAll().at(0), edited);

    log.erase(1);
    EXPECT_FALSE(sectionExists(1));
    // Erasing must not lower the count. If it did, erasing the highest entry would free its number
    // for the next append.
    EXPECT_EQ(logCount(), 2);
    EXPECT_EQ(numbers(log.readAll()), QList<int>{2});

    // The number of an erased entry is not given out again.
    EXPECT_EQ(log.append(entry("third")), 3);
    EXPECT_EQ(logCount(), 3);
    EXPECT_EQ(numbers(log.readAll()), (QList<int>{2, 3}));
}

TEST_F(WorkLogFileTest, ReadsEveryValueAsStored) {
    const WorkLogFile log(path());
    const WorkLogEntry written = entry("  padded \\r ");
    // No createIfMissing comes first: append has to work on a log that does not exist yet. Spaces
    // at both ends of the text must survive the round trip.
    const int number = log.append(written);
    WorkLogEntry expected = written;
    expected.number = number;
    EXPECT_EQ(log.readAll(), QList<WorkLogEntry>{expected});
}

// An entry without text, as another tool may write it, is listed like any other: nothing in
// the file is hidden from the review.
TEST_F(WorkLogFileTest, BlankTextsTakeANumberAndAreListed) {
    const WorkLogFile log(path());
    log.append(entry("kept"));
    EXPECT_EQ(log.append(entry("")), 2);
    log.append(entry(" \t "));
    log.append(entry("\\r"));
    EXPECT_EQ(logCount(), 4);
    const QList<WorkLogEntry> entries = log.readAll();
    EXPECT_EQ(numbers(entries), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(entries[1].entry, QString());
    EXPECT_EQ(entries[2].entry, QStringLiteral(" \t "));

    // Rewritten to empty text, an entry keeps its section and is still listed.
    WorkLogEntry emptied = entry("");
    emptied.number = 1;
    log.rewrite(emptied);
    EXPECT_TRUE(sectionExists(1));
    EXPECT_EQ(numbers(log.readAll()), (QList<int>{1, 2, 3, 4}));
    // Emptying entry 1 neither freed its number nor changed the count of 4, so the next entry is
    // 5.
    EXPECT_EQ(log.append(entry("next")), 5);
}

TEST_F(WorkLogFileTest, ErasingTheMiddleEntryKeepsTheOthersAndTheirNumbers) {
    const WorkLogFile log(path());
    log.append(entry("one"));
    log.append(entry("two"));
    log.append(entry("three"));
    log.erase(2);
    const QList<WorkLogEntry> entries = log.readAll();
    // The gap stays, as entries are not renumbered. ASSERT is needed because the lines below index
    // into the list.
    ASSERT_EQ(numbers(entries), (QList<int>{1, 3}));
    EXPECT_EQ(entries[0].entry, QStringLiteral("one"));
    EXPECT_EQ(entries[1].entry, QStringLiteral("three"));
}

TEST_F(WorkLogFileTest, ADamagedLogListsEveryEntrySectionAndLosesNoneOnAppend) {
    // LOGCOUNT is not a number; entries 1, 2, 3 (blank) and 5 exist, out of file order, and
    // LOGENTRY04 is not an entry section.
    ASSERT_TRUE(QFile::copy(QStringLiteral(JOTRIX_TEST_DATA "/worklog/damaged.log"), path()));
    // QFile::copy takes the permissions over too. Test data that is read-only would otherwise make
    // the append below fail.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    const WorkLogFile log(path());

    const QList<WorkLogEntry> entries = log.readAll();
    ASSERT_EQ(numbers(entries), (QList<int>{1, 2, 3, 5}));
    EXPECT_EQ(entries[1].unit, QString()); // a missing key reads as empty
    EXPECT_EQ(entries[2].entry, QStringLiteral("  "));
    EXPECT_EQ(entries[3].entry, QStringLiteral("fifth\\rline two"));

    // With no usable count, the highest section decides: 5 + 1 = 6.
    EXPECT_EQ(log.append(entry("new")), 6);
    EXPECT_EQ(logCount(), 6);
    // Numbering from the unreadable count alone would start again at 1 and overwrite this entry.
    EXPECT_EQ(TIniFile(path()).ReadString(QStringLiteral("LOGENTRY1"), QStringLiteral("ENTRY"),
                                          QString()),
              QStringLiteral("first"));
    EXPECT_EQ(numbers(log.readAll()), (QList<int>{1, 2, 3, 5, 6}));
}

struct CountCase {
    const char *defaults; // the DEFAULTS section as damaged
    int next;             // number of the next entry
};

void PrintTo(const CountCase &c, std::ostream *os) {
    *os << "defaults " << testing::PrintToString(std::string(c.defaults)) << " give next entry "
        << c.next;
}

class DamagedCountTest : public testing::TestWithParam<CountCase> {};

// The next number is one above the highest of LOGCOUNT, the section numbers and 0. With sections 1
// and 3, a count of 9 gives 10, while 1, -5, an empty value or no DEFAULTS section at all give 4.
TEST_P(DamagedCountTest, TheNextNumberIsAboveEverySection) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.log"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(GetParam().defaults);
    // The gap at 2 matters: counting the sections would give 2 + 1 = 3, a number already taken.
    out.write("[LOGENTRY1]\r\nENTRY=one\r\n[LOGENTRY3]\r\nENTRY=three\r\n");
    // Closing flushes the buffered bytes, which WorkLogFile could otherwise miss when it opens the
    // file by name.
    out.close();
    EXPECT_EQ(WorkLogFile(file).append(entry("next")), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Counts, DamagedCountTest,
                         testing::Values(CountCase{"[DEFAULTS]\r\nLOGCOUNT=3\r\n", 4},
                                         CountCase{"[DEFAULTS]\r\nLOGCOUNT=9\r\n", 10},
                                         CountCase{"[DEFAULTS]\r\nLOGCOUNT=1\r\n", 4},
                                         CountCase{"[DEFAULTS]\r\nLOGCOUNT=-5\r\n", 4},
                                         CountCase{"[DEFAULTS]\r\nLOGCOUNT=\r\n", 4},
                                         CountCase{"", 4}));

TEST_F(WorkLogFileTest, AWindows1252LogReadsCorrectlyAndStaysInItsEncoding) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(JOTRIX_TEST_DATA "/worklog/cp1252.log"), path()));
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    const WorkLogFile log(path());
    const QList<WorkLogEntry> entries = log.readAll();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].user, QStringLiteral("José"));
    EXPECT_EQ(entries[0].unit, QStringLiteral("c:\\projekte\\grüße"));
    EXPECT_EQ(entries[0].entry, QStringLiteral("Café € 5\\rnaïve"));

    log.append(entry("Grüße", "José"));
    const QByteArray bytes = readBytes(path());
    // One byte E9 for é means Windows-1252 was kept; UTF-8 would have written C3 A9.
    EXPECT_TRUE(bytes.contains("USER=Jos\xe9\r\nUNIT"));
    // The literal is split because a hex escape takes in every hex digit that follows, so the "e"
    // would become part of \xdf.
    EXPECT_TRUE(bytes.contains("ENTRY=Gr\xfc\xdf"
                               "e\r\n"));

    // Text that Windows-1252 cannot hold turns the whole file into UTF-8, losing nothing.
    log.append(entry("Ωμέγα"));
    const QList<WorkLogEntry> after = log.readAll();
    ASSERT_EQ(after.size(), 4);
    // The old entries must be converted along with the new one. Their Windows-1252 bytes left in a
    // UTF-8 file would read back wrongly.
    EXPECT_EQ(after[0].entry, QStringLiteral("Café € 5\\rnaïve"));
    EXPECT_EQ(after[3].entry, QStringLiteral("Ωμέγα"));
}

TEST_F(WorkLogFileTest, AFailedWriteNamesTheFileAndLeavesTheOldLogIntact) {
    const WorkLogFile log(path());
    for (int i = 0; i < 20; ++i)
        log.append(entry("an entry long enough to make the log larger than the limit"));
    const QByteArray before = readBytes(path());
    // Makes sure the log is well over the limit of 1024 bytes set below, so that writing it out
    // whole cannot succeed.
    ASSERT_GT(before.size(), 2000);

    {
        // Lives only in this block, so that the last append runs without the limit.
        const FileSizeLimit full(1024);
        try {
            log.append(entry("lost?"));
            FAIL() << "the append reported success";
        } catch (const EInOutError &e) {
            EXPECT_TRUE(e.Message().contains(path())) << e.Message().toStdString();
        }
        // Erasing one of twenty entries still leaves more than 1024 bytes to write, so it has to
        // fail as well.
        EXPECT_THROW(log.erase(3), EInOutError);
    }
    EXPECT_EQ(readBytes(path()), before);
    // 21 follows directly on the twenty entries: the refused append used up no number.
    EXPECT_EQ(log.append(entry("after")), 21);
}

// A log long enough to be read in several runs at once: every live entry, once, in rising
// number order, with its own values, also across the ends of the runs.
TEST_F(WorkLogFileTest, ALongLogListsEveryEntryOnceInNumberOrder) {
    constexpr int count = 40000;
    QByteArray bytes = "[DEFAULTS]\r\nLOGCOUNT=40000\r\n";
    // Entry 7 stands last in the file; every 1000th is blank.
    const auto section = [](int n) {
        // User and text both follow from the number, so a value taken from a neighbouring entry
        // shows up. Entry 1000 gets user u6, as 1000 % 7 is 6, and a single space as its text.
        return "[LOGENTRY" + QByteArray::number(n) + "]\r\nUSER=u" + QByteArray::number(n % 7) +
               "\r\nENTRY=" + (n % 1000 == 0 ? QByteArray(" ") : "text " + QByteArray::number(n)) +
               "\r\n";
    };
    for (int n = 1; n <= count; ++n) {
        // Held back until after the loop, so that file order and number order differ and the
        // reader has to sort.
        if (n != 7)
            bytes += section(n);
    }
    bytes += section(7);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    const QList<WorkLogEntry> entries = WorkLogFile(path()).readAll();
    ASSERT_EQ(entries.size(), count);
    int expected = 0;
    for (const WorkLogEntry &e : entries) {
        ++expected;
        // ASSERT stops at the first mismatch; EXPECT could report tens of thousands of them after
        // one shift.
        ASSERT_EQ(e.number, expected);
        ASSERT_EQ(e.user, QStringLiteral("u%1").arg(expected % 7));
        ASSERT_EQ(e.entry, expected % 1000 == 0 ? QStringLiteral(" ")
                                                : QStringLiteral("text %1").arg(expected));
    }
}

namespace {

// What refuses the write: the folder's permissions, the log's own permissions or the mount.
enum class ReadOnly { Folder, File, FileSystem };

struct ReadOnlyCase {
    const char *name;
    ReadOnly what;
    const char *message; // the folder written as <dir>
};

void PrintTo(const ReadOnlyCase &c, std::ostream *os) {
    *os << c.name;
}

// A second append to a log that cannot be written any more: its message, and whether the folder
// still holds the log alone, as it was.
QString appendRefused(const QString &folder, ReadOnly what, const QByteArray &before) {
    // Findings are gathered in a string instead of being asserted, because this runs in a helper
    // process and only its returned text reaches the test.
    const WorkLogFile log(QDir(folder).filePath(QStringLiteral("project1.log")));
    // Read and execute stay, so the log can still be opened and the folder listed; only creating,
    // renaming and removing files in it is barred. For FileSystem neither branch applies, as the
    // mount itself refuses.
    if (what == ReadOnly::Folder)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (what == ReadOnly::File)
        QFile::setPermissions(log.fileName(), QFile::ReadOwner);
    QString report;
    try {
        log.append(entry("two"));
        // An append that goes through is reported as text too, so it fails the comparison with the
        // expected message.
        report = QStringLiteral("written");
    } catch (const EInOutError &e) {
        // The temporary folder has a different name on each run, so it is replaced to let the
        // message be compared with a fixed one.
        report = QString(e.Message()).replace(folder, QStringLiteral("<dir>"));
    }
    if (readBytes(log.fileName()) != before)
        report += QStringLiteral(" [the log changed]");
    // Hidden files are listed too, so that a temporary file left behind by the failed write is
    // noticed.
    if (QDir(folder).entryList(QDir::Files | QDir::Hidden) != QStringList{"project1.log"})
        report += QStringLiteral(" [files left: %1]")
                      .arg(QDir(folder).entryList(QDir::Files | QDir::Hidden).join(u' '));
    // Without write permission on the folder, QTemporaryDir could not remove its contents.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return report;
}

} // namespace

class ReadOnlyLogTest : public testing::TestWithParam<ReadOnlyCase> {};

// Run where permissions bind (root is made nobody) or on a read-only mount, so that they also
// run as root.
TEST_P(ReadOnlyLogTest, RefusesTheWriteNamingTheCauseAndKeepsTheLog) {
    const ReadOnly what = GetParam().what;
    const auto part = [what](const QString &folder) {
        const WorkLogFile log(QDir(folder).filePath(QStringLiteral("project1.log")));
        // On the read-only mount the log is already there and could not be created any more; in
        // the other cases it is written here, before the permissions are taken away.
        if (!QFileInfo::exists(log.fileName()))
            log.append(entry("one"));
        return appendRefused(folder, what, readBytes(log.fileName()));
    };
    // Stays empty when the helper could not set up the conditions, which skips the test instead of
    // failing it.
    std::optional<QString> report;
    if (what == ReadOnly::FileSystem) {
        QTemporaryDir dir;
        // The first entry has to be written before the folder is mounted read-only.
        WorkLogFile(dir.filePath(QStringLiteral("project1.log"))).append(entry("one"));
        report = ChildProcess::runOnReadOnlyMount(dir.path(), [&] { return part(dir.path()); });
    } else {
        // The folder is made inside the helper so that it belongs to the user the helper runs as.
        // One made outside by root would already refuse the first entry.
        report = ChildProcess::runBoundByPermissions([&] {
            QTemporaryDir dir;
            return dir.isValid() ? part(dir.path()) : QStringLiteral("no folder of its own");
        });
    }
    if (!report)
        GTEST_SKIP() << "no process here sees this kind of read-only file";
    EXPECT_EQ(*report, QString::fromUtf8(GetParam().message));
}

// The case name becomes part of the test's name, so it has to be unique and made up of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadOnlyLogTest,
    testing::Values(
        ReadOnlyCase{
            "Folder", ReadOnly::Folder,
            "Cannot write <dir>/project1.log: the folder <dir> is read-only for this user"},
        ReadOnlyCase{"File", ReadOnly::File,
                     "Cannot write <dir>/project1.log: the file is read-only"},
        ReadOnlyCase{"FileSystem", ReadOnly::FileSystem,
                     "Cannot write <dir>/project1.log: the file system is read-only"}),
    [](const testing::TestParamInfo<ReadOnlyCase> &info) { return info.param.name; });
