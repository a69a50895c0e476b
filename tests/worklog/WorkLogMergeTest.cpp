/*
 * Runs the three-way merge of work logs on small logs built in memory and compares the file left
 * at the path of ours byte for byte. Each row of the first table is written to a temporary
 * directory, merged with mergeFiles and read back; two more tests take a base that does not exist
 * and three equal files. The last part calls merge on opened files with a fault that spoils the
 * result, and expects an exception that names the lost entry and a file that still holds its old
 * bytes.
 */
#include "worklog/WorkLogMerge.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Kind = WorkLogMerge::Conflict::Kind;

// An entry section as the entry dialog writes it; the text is bytes of the file's encoding.
QByteArray entry(int number, const QByteArray &text, const QByteArray &user = "anna") {
    // The text goes in as raw bytes, so a case picks the encoding by how it spells a letter:
    // "Caf\xE9" is Windows-1252, "Caf\xC3\xA9" the same word in UTF-8.
    return "[LOGENTRY" + QByteArray::number(number) + "]\r\nUSER=" + user +
           "\r\nUNIT=c:\\work\\demo\\unit1\r\nDATE=25/12/2001\r\nTIME=03:45 PM\r\nENTRY=" + text +
           "\r\n";
}

// The count is given apart from the entries because the two may differ: a log that lost entry 1 of
// 2 is log(2, {entry(2, ...)}), and a damaged one can say 0 while it holds an entry.
QByteArray log(int count, const QList<QByteArray> &entries) {
    QByteArray bytes = "[DEFAULTS]\r\nLOGCOUNT=" + QByteArray::number(count) + "\r\n";
    for (const QByteArray &e : entries)
        bytes += e;
    return bytes;
}

struct MergeCase {
    const char *name;
    QByteArray base;
    QByteArray ours;
    QByteArray theirs;
    QByteArray merged; // what ours holds afterwards, byte for byte
    // Compared in order. The first number is the entry's number in the base, the second the number
    // their version has in the merged log, or 0 if they deleted it: {ckBothEdited, 1, 2} means
    // ours stays entry 1 and theirs is added as entry 2.
    QList<WorkLogMerge::Conflict> conflicts;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the same one as MergeCase;
// a failure then shows the case name instead of a dump of the object's bytes.
void PrintTo(const MergeCase &c, std::ostream *os) {
    *os << c.name;
}

// Must stand before the table that copies it: objects of one source file are initialized from top
// to bottom.
const QByteArray e1 = entry(1, "first");

// Ours keeps its numbers and theirs give way. In the first case both sides added an entry 2, so
// theirs, 2 and 3, become 3 and 4 and LOGCOUNT ends at 4. A deletion frees no number: where ours
// deleted entry 1 and theirs edited it, their text comes back as entry 2 and not as 1. In the last
// case ours says LOGCOUNT=0, but the base gave out 5, so the new entry is 6.
const MergeCase mergeCases[] = {
    {"BothAddTheirsRenumberedAfterOursInTheirOrder",
     log(1, {e1}),
     log(2, {e1, entry(2, "ours")}),
     log(3, {e1, entry(2, "theirs one", "bob"), entry(3, "theirs two", "bob")}),
     log(4, {e1, entry(2, "ours"), entry(3, "theirs one", "bob"), entry(4, "theirs two", "bob")}),
     {}},
    {"OursEditsTheirsAdds",
     log(1, {e1}),
     log(1, {entry(1, "first, edited")}),
     log(2, {e1, entry(2, "theirs")}),
     log(2, {entry(1, "first, edited"), entry(2, "theirs")}),
     {}},
    {"TheirsEditsOursAdds",
     log(1, {e1}),
     log(2, {e1, entry(2, "ours")}),
     log(1, {entry(1, "first, edited")}),
     log(2, {entry(1, "first, edited"), entry(2, "ours")}),
     {}},
    {"TheirsDeletesAnEntryOursKept",
     log(2, {e1, entry(2, "second")}),
     log(3, {e1, entry(2, "second"), entry(3, "ours")}),
     log(2, {entry(2, "second")}),
     log(3, {entry(2, "second"), entry(3, "ours")}),
     {}},
    {"OursDeletesAnEntryTheirsKept",
     log(2, {e1, entry(2, "second")}),
     log(2, {entry(2, "second")}),
     log(2, {e1, entry(2, "second")}),
     log(2, {entry(2, "second")}),
     {}},
    {"BothEditDifferentlyKeepsBoth",
     log(1, {e1}),
     log(1, {entry(1, "ours")}),
     log(1, {entry(1, "theirs")}),
     log(2, {entry(1, "ours"), entry(2, "theirs")}),
     {{Kind::ckBothEdited, 1, 2}}},
    {"BothEditAlikeIsNoConflict",
     log(1, {e1}),
     log(1, {entry(1, "same")}),
     log(1, {entry(1, "same")}),
     log(1, {entry(1, "same")}),
     {}},
    {"OursEditsTheirsDeletesKeepsOurEdit",
     log(1, {e1}),
     log(1, {entry(1, "ours")}),
     log(1, {}),
     log(1, {entry(1, "ours")}),
     {{Kind::ckOursEditedTheirsDeleted, 1, 0}}},
    {"OursDeletesTheirsEditsKeepsTheirEditAsNewEntry",
     log(1, {e1}),
     log(1, {}),
     log(1, {entry(1, "theirs")}),
     log(2, {entry(2, "theirs")}),
     {{Kind::ckOursDeletedTheirsEdited, 1, 2}}},
    {"SameEntryAddedOnBothSidesKeptOnce",
     log(1, {e1}),
     log(2, {e1, entry(2, "both")}),
     log(2, {e1, entry(2, "both")}),
     log(2, {e1, entry(2, "both")}),
     {}},
    // Ours added another entry first, so the shared one has another number on each side.
    {"SameEntryAddedUnderOtherNumbersKeptOnce",
     log(1, {e1}),
     log(3, {e1, entry(2, "ours"), entry(3, "both")}),
     log(2, {e1, entry(2, "both")}),
     log(3, {e1, entry(2, "ours"), entry(3, "both")}),
     {}},
    // Theirs reads its Windows-1252 bytes as the same text as ours' UTF-8: entry 1 is
    // unchanged on both sides, and their new entry is written in ours' encoding.
    {"Cp1252BaseAndTheirsWithUtf8Ours",
     log(1, {entry(1, "Caf\xE9")}),
     log(2, {entry(1, "Caf\xC3\xA9"), entry(2, "Gr\xC3\xBC\xC3\x9F"
                                               "e")}),
     log(2, {entry(1, "Caf\xE9"), entry(2, "na\xEFve")}),
     log(3, {entry(1, "Caf\xC3\xA9"),
             entry(2, "Gr\xC3\xBC\xC3\x9F"
                      "e"),
             entry(3, "na\xC3\xAFve")}),
     {}},
    // A text that Windows-1252 cannot hold turns the whole file into UTF-8.
    {"Utf8TheirsTurnsCp1252OursIntoUtf8",
     log(1, {entry(1, "Caf\xE9")}),
     log(1, {entry(1, "Caf\xE9")}),
     log(2, {entry(1, "Caf\xC3\xA9"), entry(2, "\xE2\x9C\x93 done")}),
     log(2, {entry(1, "Caf\xC3\xA9"), entry(2, "\xE2\x9C\x93 done")}),
     {}},
    // Lines the merge does not change keep their bytes: the comment, the blanks around "=",
    // the LF line ends, which the new section follows.
    {"UntouchedLinesKeepTheirBytes",
     "[DEFAULTS]\nLOGCOUNT=1\n; kept\n[LOGENTRY1]\nUSER = anna\nENTRY=first\n",
     "[DEFAULTS]\nLOGCOUNT=1\n; kept\n[LOGENTRY1]\nUSER = anna\nENTRY=first\n",
     "[DEFAULTS]\nLOGCOUNT=2\n[LOGENTRY1]\nUSER = anna\nENTRY=first\n[LOGENTRY2]\nUSER=bob\n"
     "ENTRY=theirs\n",
     "[DEFAULTS]\nLOGCOUNT=2\n; kept\n[LOGENTRY1]\nUSER = anna\nENTRY=first\n[LOGENTRY2]\n"
     "USER=bob\nENTRY=theirs\n",
     {}},
    // No number is given out twice: not one the base gave out, nor one that ours deleted and
    // its damaged LOGCOUNT forgets.
    {"FreshNumbersAboveEveryNumberGivenOut",
     log(5, {e1, entry(3, "third")}),
     log(0, {e1}),
     log(6, {e1, entry(3, "third"), entry(6, "theirs")}),
     log(6, {e1, entry(6, "theirs")}),
     {}},
};

// Serves the table and the single tests below. Those are TEST_F tests without a parameter, so they
// can use the helpers but must not call GetParam.
class WorkLogMergeTest : public testing::TestWithParam<MergeCase> {
protected:
    // Hands back the path so that a call can stand as an argument of mergeFiles. The check is an
    // EXPECT because an ASSERT can't be used in a function that returns a value.
    QString write(const char *name, const QByteArray &bytes) const {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes may still be buffered here; the file object closes on return, which flushes
        // them before the merge opens the path.
        file.write(bytes);
        return path;
    }
    // A file that can't be opened reads as empty, which matches none of the expected logs, so the
    // comparison fails.
    static QByteArray read(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // GoogleTest makes a new fixture object for each test, so the fixed file names of two tests
    // never meet.
    QTemporaryDir m_dir;
};

TEST_P(WorkLogMergeTest, MergesIntoOurs) {
    const MergeCase &c = GetParam();
    const QString ours = write("ours.log", c.ours);
    // The merge writes its result over the second path, which is why only that path is kept for
    // reading back.
    const WorkLogMerge::Result result =
        WorkLogMerge::mergeFiles(write("base.log", c.base), ours, write("theirs.log", c.theirs));
    EXPECT_EQ(read(ours), c.merged);
    EXPECT_EQ(result.conflicts, c.conflicts);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WorkLogMergeTest, testing::ValuesIn(mergeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// With no base to compare with, the two different entries 1 are two additions and not two edits of
// one entry: ours stays 1, theirs becomes 2, and LOGCOUNT rises to 2.
TEST_F(WorkLogMergeTest, AMissingBaseMeansBothSidesAddedEverything) {
    const QString ours = write("ours.log", log(1, {e1}));
    WorkLogMerge::mergeFiles(m_dir.filePath(QStringLiteral("none.log")), ours,
                             write("theirs.log", log(1, {entry(1, "theirs")})));
    EXPECT_EQ(read(ours), log(2, {e1, entry(2, "theirs")}));
}

TEST_F(WorkLogMergeTest, NothingNewLeavesOursUntouched) {
    const QByteArray bytes = "[DEFAULTS]\nLOGCOUNT=1\n[LOGENTRY1]\nENTRY=first\n";
    const QString ours = write("ours.log", bytes);
    // A rewrite would put a new file in its place.
    const auto inode = [&ours] {
        // The word struct is needed, since stat alone names the function.
        struct stat status {};
        return ::stat(QFile::encodeName(ours).constData(), &status) == 0 ? status.st_ino : 0;
    };
    // Taken before the merge, as the old inode can't be asked for once the file is replaced.
    const auto before = inode();
    WorkLogMerge::mergeFiles(write("base.log", bytes), ours, write("theirs.log", bytes));
    // Equal bytes alone would not show a rewrite: a new file renamed over the old one has the same
    // content but another inode.
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(read(ours), bytes);
}

} // namespace

namespace {

struct WrongResult {
    const char *name;
    // Changes the merged result before it is checked. A plain function pointer is enough because
    // the lambdas in the table capture nothing.
    void (*fault)(TIniFile &result);
    // Names the entry by its number in its own side's file, not in the result: their entry 2 is
    // section LOGENTRY3 once merged, so erasing that one is reported as "entry 2 of theirs".
    const char *lost;
};

void PrintTo(const WrongResult &c, std::ostream *os) {
    *os << c.name;
}

// A merge whose result lost an entry, by any fault of its own, stops before it writes.
const WrongResult wrongResults[] = {
    {"OursDropped", [](TIniFile &result) { result.EraseSection("LOGENTRY2"); }, "entry 2 of ours"},
    {"OursChanged", [](TIniFile &result) { result.WriteString("LOGENTRY1", "ENTRY", "other"); },
     "entry 1 of ours"},
    {"TheirsDropped", [](TIniFile &result) { result.EraseSection("LOGENTRY3"); },
     "entry 2 of theirs"},
};

class WrongMergeResultTest : public testing::TestWithParam<WrongResult> {};

// Both sides add an entry 2 to the shared entry 1, so the right result would hold ours as 1 and 2
// and theirs as 3; each fault spoils one of these.
TEST_P(WrongMergeResultTest, IsRefusedAndNothingIsWritten) {
    QTemporaryDir dir;
    const auto put = [&dir](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const QByteArray ourBytes = log(2, {e1, entry(2, "ours")});
    const QString ours = put("ours.log", ourBytes);
    const TIniFile base(put("base.log", log(1, {e1})));
    const TIniFile theirs(put("theirs.log", log(2, {e1, entry(2, "theirs", "bob")})));
    TIniFile ourFile(ours);
    try {
        WorkLogMerge::merge(base, ourFile, theirs, GetParam().fault);
        // Reached only if merge returns normally; without it a merge that accepts the wrong result
        // would pass this step unnoticed.
        ADD_FAILURE() << "the wrong result was written";
    } catch (const EInOutError &e) {
        EXPECT_EQ(e.Message().toStdString(), std::string("Cannot merge: ") + GetParam().lost +
                                                 " would be lost; nothing is written");
    }
    // Read anew from disk, since the object in memory doesn't tell what was written.
    QFile written(ours);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), ourBytes);
}

INSTANTIATE_TEST_SUITE_P(Faults, WrongMergeResultTest, testing::ValuesIn(wrongResults),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
