/*
 * Checks TIniFile against the exact bytes on disk: how it reads sections, keys and values, what a
 * write changes and what it leaves alone, and how it fails. The usual test puts chosen bytes into
 * project1.log in a temporary folder, opens a TIniFile on it, and compares the values read or the
 * whole file after a write. Outside a BeginUpdate and EndUpdate pair a write reaches the file at
 * once, so the bytes can be compared while the object is still open. The table-driven tests take
 * their rows from the INSTANTIATE_TEST_SUITE_P lists.
 */
#include "platform/rtl/IniFile.h"
#include "platform/rtl/Exception.h"
#include "support/ChildProcess.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

// Gives an empty array for a file that is empty, missing or unreadable alike, so a test that cares
// about the difference has to check for it separately.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because gtest's ASSERT macros return without a value from the function they stand
// in; withFile can call it and still return a path. WriteOnly truncates what was there, and the
// bytes are flushed when file goes out of scope.
void putFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// gtest builds a new fixture object for each test, so each gets a fresh folder and one fixed file
// name can serve throughout. The folder goes with its contents when the fixture is destroyed.
class IniFileTest : public testing::Test {
protected:
    QString logPath() const { return m_dir.filePath(QStringLiteral("project1.log")); }
    QString withFile(const QByteArray &bytes) {
        putFile(logPath(), bytes);
        return logPath();
    }

    QTemporaryDir m_dir;
};

// ---- reading ----

// A case's text as gtest quotes it, with its control characters escaped.
std::string quoted(const char *text) {
    // Null is a legal entry in the tables, and building a std::string from a null pointer is
    // undefined, so it gets a word of its own.
    return text ? testing::PrintToString(std::string(text)) : std::string("nothing");
}

struct ReadRow {
    const char *file;
    const char *section;
    const char *ident;
    const char *expected; // nullptr: absent, reads as the default
};

// gtest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of ReadRow.
// Without it a failing row would be shown as the raw bytes of its pointers.
void PrintTo(const ReadRow &row, std::ostream *os) {
    *os << "[" << row.section << "] " << row.ident << " in " << quoted(row.file) << " reads "
        << quoted(row.expected);
}

class IniFileRead : public IniFileTest, public testing::WithParamInterface<ReadRow> {};

TEST_P(IniFileRead, FindsTheValue) {
    const ReadRow row = GetParam();
    const TIniFile ini(withFile(row.file));
    const QString value = ini.ReadString(row.section, row.ident, QStringLiteral("<default>"));
    // The marker default keeps an absent key apart from an empty value: "k=" must read as an empty
    // string, while a row with nullptr must give back <default>.
    EXPECT_EQ(value, row.expected ? QString::fromUtf8(row.expected) : QStringLiteral("<default>"));
}

// Some literals are split in two because a hex escape takes in every hex digit that follows:
// unsplit, the letters of "ade" would become part of the escape before them.
INSTANTIATE_TEST_SUITE_P(
    IniFile, IniFileRead,
    testing::Values(ReadRow{"[DEFAULTS]\r\nLOGCOUNT=3\r\n", "defaults", "logcount", "3"},
                    // The key side is trimmed; the value is everything after the first "=".
                    ReadRow{"[A]\n  key \t= value \n", "A", "key", " value "},
                    ReadRow{"[A]\nk=\"quoted\"\n", "A", "k", "\"quoted\""},
                    ReadRow{"[A]\nk=a=b\n", "A", "k", "a=b"}, ReadRow{"[A]\nk=\n", "A", "k", ""},
                    ReadRow{"[A]\nk=1\nK=2\n", "A", "k", "1"},
                    // A second section of the same name is never read.
                    ReadRow{"[A]\nk=1\n[a]\nj=3\n", "A", "j", nullptr},
                    ReadRow{"  [ A ] trailing text\nk=1", "A", "k", "1"},
                    ReadRow{"k=0\n[A]\n", "A", "k", nullptr},
                    ReadRow{"[A]\n;k=1\n", "A", ";k", nullptr},
                    ReadRow{"[A]\nno equals\n", "A", "no equals", nullptr},
                    // Only ASCII letters fold.
                    ReadRow{"[\xC3\x84]\nk=1\n", "\xC3\xA4", "k", nullptr},
                    ReadRow{"[A]\r\nk=v\r\n", "A", "k", "v"},
                    ReadRow{"\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "1"},
                    ReadRow{"[A]\nk=caf\xC3\xA9\n", "A", "k", "caf\xC3\xA9"},
                    // Not UTF-8, so Windows-1252.
                    ReadRow{"[A]\nk=caf\xE9 \x80\n", "A", "k", "caf\xC3\xA9 \xE2\x82\xAC"},
                    // A last byte that would open a UTF-8 sequence is Windows-1252 too.
                    ReadRow{"[A]\nk=caf\xE9", "A", "k", "caf\xC3\xA9"},
                    // UTF-8 with one cut character: that byte reads as Windows-1252.
                    ReadRow{"[A]\nk=fa\xC3"
                            "ade\nj=\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n",
                            "A", "k",
                            "fa\xC3\x83"
                            "ade"},
                    // A byte-order mark opening a line is no part of its syntax.
                    ReadRow{"[A]\nk=1\n\xEF\xBB\xBF[B]\nj=2\n", "B", "j", "2"},
                    ReadRow{"[A]\rk=1\rj=2", "A", "j", "2"},
                    ReadRow{"[A]\nk=1\n", "B", "k", nullptr}, ReadRow{"", "A", "k", nullptr}));

struct IntegerRow {
    const char *stored;
    int expected;
};

void PrintTo(const IntegerRow &row, std::ostream *os) {
    *os << quoted(row.stored) << " reads as " << row.expected;
}

class IniFileReadInteger : public IniFileTest, public testing::WithParamInterface<IntegerRow> {};

TEST_P(IniFileReadInteger, ParsesDecimalOrGivesTheDefault) {
    // No row stores the number 42, so getting it back means that the default was used.
    const TIniFile ini(withFile(QByteArray("[A]\nn=") + GetParam().stored + "\n"));
    EXPECT_EQ(ini.ReadInteger("A", "n", 42), GetParam().expected);
}

// The limits are those of int: 2147483647 is accepted, while 2147483648, one more, gives the
// default and not a wrapped or clamped number. Blanks around a number are allowed, but a blank
// inside it or text after it makes the whole value no number, so 12abc does not read as 12.
INSTANTIATE_TEST_SUITE_P(IniFile, IniFileReadInteger,
                         testing::Values(IntegerRow{"12", 12}, IntegerRow{" -7\t", -7},
                                         IntegerRow{"+5", 5}, IntegerRow{"", 42},
                                         IntegerRow{"-", 42}, IntegerRow{"12abc", 42},
                                         IntegerRow{"1 2", 42}, IntegerRow{"0x10", 42},
                                         IntegerRow{"2147483647", INT_MAX},
                                         IntegerRow{"-2147483648", INT_MIN},
                                         IntegerRow{"2147483648", 42}));

TEST_F(IniFileTest, ReadBoolIsAnIntegerOtherThanZero) {
    const TIniFile ini(withFile("[A]\nzero=0\ntwo=2\nminus=-1\ntext=yes\n"));
    EXPECT_FALSE(ini.ReadBool("A", "zero", true));
    EXPECT_TRUE(ini.ReadBool("A", "two", false));
    EXPECT_TRUE(ini.ReadBool("A", "minus", false));
    // Text that is no integer falls back to the default. The key is read with both defaults
    // because one call alone could not tell a fallback from a fixed answer.
    EXPECT_TRUE(ini.ReadBool("A", "text", true));
    EXPECT_FALSE(ini.ReadBool("A", "text", false));
    EXPECT_TRUE(ini.ReadBool("A", "missing", true));
}

TEST_F(IniFileTest, ListsSectionsAndKeysInFileOrderOnce) {
    // Names are compared without case, so [b] repeats [B] and Z repeats z. Neither is listed
    // again, and q, which only the second copy holds, does not appear in the section.
    const TIniFile ini(withFile("[B]\nz=1\n; note\na=2\nZ=3\n[A]\n[b]\nq=1\n"));
    EXPECT_EQ(ini.ReadSections(), QStringList({"B", "A"}));
    EXPECT_EQ(ini.ReadSection("b"), QStringList({"z", "a"}));
    EXPECT_TRUE(ini.ReadSection("A").isEmpty());
    EXPECT_TRUE(ini.SectionExists("a"));
    EXPECT_FALSE(ini.SectionExists("C"));
}

TEST_F(IniFileTest, ForEachSectionVisitsWhatReadSectionsListsWithTheirValues) {
    TIniFile ini(withFile("[B]\nk=1\nK=2\nj=\xC3\xA9\n[A]\n[b]\nk=3\nq=4\n[C]\nk=5\n"));
    // This change comes after the load, so the pass below must show the current value 6 and not
    // the 5 the file was opened with.
    ini.WriteString("C", "k", "6");
    // read fills found[i] for keys[i], whatever the order of the keys in the file. For B that
    // gives 1 from the first k, the accented letter from j, and nothing for q, which stands only
    // in the repeated section [b].
    static constexpr QStringView keys[] = {u"K", u"J", u"q"};
    QStringList names;
    QStringList values;
    ini.ForEachSection([&](QStringView name, const IniDocument::SectionValues &section) {
        names.append(name.toString());
        std::optional<QString> found[std::size(keys)];
        section.read(keys, found);
        QStringList row;
        for (const std::optional<QString> &value : found)
            row.append(value.value_or("-"));
        values.append(row.join(u','));
        EXPECT_EQ(section.value(u"k"), found[0]);
    });
    EXPECT_EQ(names, QStringList({"B", "A", "C"}));
    EXPECT_EQ(names, ini.ReadSections());
    EXPECT_EQ(ini.SectionCount(), names.size());
    EXPECT_EQ(values, QStringList({QStringLiteral("1,\u00e9,-"), "-,-,-", "6,-,-"}));
}

// A file long enough to be read by several threads at once reads as its bytes: each part in
// its place, none left out.
TEST_F(IniFileTest, ALongFileReadInPartsReadsEverySectionInPlace) {
    constexpr int count = 20000;
    QByteArray bytes;
    for (int n = 0; n < count; ++n)
        bytes += "[S" + QByteArray::number(n) + "]\r\nK=" + QByteArray(1000, char('a' + n % 26)) +
                 QByteArray::number(n) + "\r\n";
    // Each section takes at least 1011 bytes, so 20000 of them make over 20 million, above the
    // 16777216 asked for here. Should the sections ever be made shorter, this stops the test
    // before it passes on a file too small to be split.
    ASSERT_GT(bytes.size(), 16 * 1024 * 1024);
    const TIniFile ini(withFile(bytes));
    ASSERT_EQ(ini.SectionCount(), count);
    int wrong = 0;
    for (int n = 0; n < count; ++n) {
        const QString expected = QString(1000, QChar(u'a' + n % 26)) + QString::number(n);
        // Counting mismatches gives one failure for the whole file instead of up to 20000. The
        // letter changes with n % 26 and the number closes the value, so a part that is misplaced
        // or cut short shows up.
        wrong += ini.ReadString(QStringLiteral("S%1").arg(n), QStringLiteral("K"), {}) != expected;
    }
    EXPECT_EQ(wrong, 0);
}

// A long log holds the same few users, units and dates thousands of times: in one pass equal
// values share one text, while a key whose every value differs still reads each exactly.
TEST_F(IniFileTest, ForEachSectionGivesEqualValuesOneText) {
    constexpr int count = 3000;
    QByteArray bytes;
    // The lone byte E9 is not valid UTF-8, so the file reads as Windows-1252 and the shared texts
    // must also be correctly converted ones.
    for (int n = 0; n < count; ++n)
        bytes += "[E" + QByteArray::number(n) + "]\r\nUNIT=unit" + QByteArray::number(n % 3) +
                 " \xE9\r\nNOTE=note " + QByteArray::number(n) + "\r\n";
    const TIniFile ini(withFile(bytes));
    static constexpr QStringView keys[] = {u"unit", u"note"};
    QList<QString> units;
    int n = 0;
    ini.ForEachSection([&](QStringView, const IniDocument::SectionValues &section) {
        std::optional<QString> found[std::size(keys)];
        section.read(keys, found);
        EXPECT_EQ(found[0], QStringLiteral("unit%1 \u00e9").arg(n % 3));
        EXPECT_EQ(found[1], QStringLiteral("note %1").arg(n));
        units.append(found[0].value_or(QString()));
        ++n;
    });
    ASSERT_EQ(n, count);
    // isSharedWith compares the buffers, not the characters. Entries 0, 1 and 2 hold the first of
    // each unit, so entry 7, for example, must share its text with entry 1.
    for (int k = 3; k < count; ++k)
        EXPECT_TRUE(units[k].isSharedWith(units[k % 3])) << k;
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsNotCreated) {
    const TIniFile ini(logPath());
    EXPECT_EQ(ini.ReadInteger("DEFAULTS", "LOGCOUNT", 0), 0);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_FALSE(QFile::exists(logPath()));
}

TEST_F(IniFileTest, FileThatCannotBeReadThrowsNamingIt) {
    // A folder under the file's name exists but cannot be opened as a file. That holds for root as
    // well, whom permission bits would not stop.
    ASSERT_TRUE(QDir().mkdir(logPath()));
    try {
        TIniFile ini(logPath());
        FAIL() << "no exception";
    } catch (const EInOutError &e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot read " + logPath() + ": ")) << e.what();
    }
}

// ---- writing ----

TEST_F(IniFileTest, FirstWriteCreatesTheFileWithCrLf) {
    TIniFile ini(logPath());
    ini.WriteInteger("DEFAULTS", "LOGCOUNT", 0);
    EXPECT_EQ(fileBytes(logPath()), "[DEFAULTS]\r\nLOGCOUNT=0\r\n");
    ini.WriteBool("LOGENTRY1", "SEEN", true);
    EXPECT_EQ(fileBytes(logPath()), "[DEFAULTS]\r\nLOGCOUNT=0\r\n[LOGENTRY1]\r\nSEEN=1\r\n");
}

TEST_F(IniFileTest, WritesKeepTheLayoutOfTheFile) {
    TIniFile ini(
        withFile("; kept\r\n[DEFAULTS]\r\nLogCount = 1\r\n\r\n[LOGENTRY1]\r\nUSER=bob\r\n"));
    // The key keeps its spelling and the blank before "="; only what follows "=" is replaced, so
    // "LogCount = 1" becomes "LogCount =2".
    ini.WriteInteger("defaults", "LOGCOUNT", 2);
    // A new key goes after the last entry of its section, ahead of the empty line that parts it
    // from the next section. A new section goes to the end of the file.
    ini.WriteString("DEFAULTS", "NEW", " x ");
    ini.WriteString("LOGENTRY2", "USER", "amy");
    EXPECT_EQ(fileBytes(logPath()), "; kept\r\n[DEFAULTS]\r\nLogCount =2\r\nNEW= x \r\n\r\n"
                                    "[LOGENTRY1]\r\nUSER=bob\r\n[LOGENTRY2]\r\nUSER=amy\r\n");
    EXPECT_EQ(TIniFile(logPath()).ReadString("DEFAULTS", "new", ""), " x ");
}

TEST_F(IniFileTest, LinesEndingInLfStaySoAndALoneCrEndsALine) {
    // A lone CR ends the line of j, and an empty line follows; the last line has no end.
    TIniFile ini(withFile("[A]\nk=1\nj=2\r\r\ni=1"));
    EXPECT_EQ(ini.ReadString("A", "j", ""), "2");
    EXPECT_EQ(ini.ReadString("A", "i", ""), "1");
    ini.WriteString("A", "k", "3");
    EXPECT_EQ(fileBytes(logPath()), "[A]\nk=3\nj=2\r\r\ni=1");
    // The line i=1 had no end, so one must be added before h=4 can follow; otherwise the two would
    // run together as i=1h=4. Both ends are LF, as on the first line.
    ini.WriteString("A", "h", "4");
    EXPECT_EQ(fileBytes(logPath()), "[A]\nk=3\nj=2\r\r\ni=1\nh=4\n");
}

TEST_F(IniFileTest, UntouchedLinesKeepTheirLineEndsAndNewOnesEndAsTheFirst) {
    // [B] ends its lines otherwise than the first line; [C] ends in CR alone.
    TIniFile ini(withFile("[A]\r\nk=1\r\n[B]\nj=2\n[C]\rx=1\r"));
    ini.WriteString("A", "k", "3");
    EXPECT_EQ(fileBytes(logPath()), "[A]\r\nk=3\r\n[B]\nj=2\n[C]\rx=1\r");
    ini.WriteString("B", "j", "4");
    // [C] ends its own lines in CR, but the new line y=5 takes CRLF from the first line of the
    // file.
    ini.WriteString("C", "y", "5");
    EXPECT_EQ(fileBytes(logPath()), "[A]\r\nk=3\r\n[B]\nj=4\n[C]\rx=1\ry=5\r\n");
}

struct EncodingRow {
    const char *before;
    const char *written; // UTF-8
    const char *after;
};

void PrintTo(const EncodingRow &row, std::ostream *os) {
    *os << quoted(row.written) << " written into " << quoted(row.before) << " gives "
        << quoted(row.after);
}

class IniFileEncoding : public IniFileTest, public testing::WithParamInterface<EncodingRow> {};

TEST_P(IniFileEncoding, WritesBackInTheEncodingReadWhileTheTextFits) {
    const EncodingRow row = GetParam();
    QString path = logPath();
    // A null before means that no file exists: path then names nothing yet, and the write has to
    // create it.
    if (row.before)
        path = withFile(row.before);
    TIniFile ini(path);
    ini.WriteString("A", "j", QString::fromUtf8(row.written));
    EXPECT_EQ(fileBytes(path), QByteArray(row.after));
}

// The euro sign shows the rule: a file read as Windows-1252 stores it as the single byte 80, while
// a UTF-8 file stores E2 82 AC.
INSTANTIATE_TEST_SUITE_P(
    IniFile, IniFileEncoding,
    testing::Values(
        EncodingRow{"[A]\r\nk=caf\xE9\r\n", "\xE2\x82\xAC", "[A]\r\nk=caf\xE9\r\nj=\x80\r\n"},
        // Omega has no place in Windows-1252: the whole file becomes UTF-8.
        EncodingRow{"[A]\r\nk=caf\xE9\r\n", "\xCE\xA9", "[A]\r\nk=caf\xC3\xA9\r\nj=\xCE\xA9\r\n"},
        EncodingRow{"[A]\r\nk=1\r\n[B]\r\nv=\xE9\r\n", "\xCE\xA9",
                    "[A]\r\nk=1\r\nj=\xCE\xA9\r\n[B]\r\nv=\xC3\xA9\r\n"},
        EncodingRow{"[A]\r\nk=caf\xC3\xA9\r\n", "\xE2\x82\xAC",
                    "[A]\r\nk=caf\xC3\xA9\r\nj=\xE2\x82\xAC\r\n"},
        EncodingRow{"\xEF\xBB\xBF[A]\r\n", "x", "\xEF\xBB\xBF[A]\r\nj=x\r\n"},
        // Past the start of the file a byte-order mark is text, and stays.
        EncodingRow{"[A]\r\n\xEF\xBB\xBFk=1\r\n", "x", "[A]\r\n\xEF\xBB\xBFk=1\r\nj=x\r\n"},
        EncodingRow{nullptr, "\xC3\xA9", "[A]\r\nj=\xC3\xA9\r\n"},
        // Windows-1252 that the change would leave valid UTF-8: the whole file becomes UTF-8,
        // so k still reads as before.
        EncodingRow{"[A]\r\nk=\xC3\xA9\r\nj=\xE9\r\n", "x", "[A]\r\nk=\xC3\x83\xC2\xA9\r\nj=x\r\n"},
        // Windows-1252 opening with the bytes of a UTF-16 mark, but without the NULs of UTF-16
        // after them, stays so whatever the count of its bytes.
        EncodingRow{"\xFF\xFEx\r\n[A]\r\nk=\xE9\r\n", "xy",
                    "\xFF\xFEx\r\n[A]\r\nk=\xE9\r\nj=xy\r\n"},
        EncodingRow{"\xFF\xFEx\r\n[A]\r\nk=\xE9\r\n", "x", "\xFF\xFEx\r\n[A]\r\nk=\xE9\r\nj=x\r\n"},
        // UTF-8 with a stray byte keeps it.
        EncodingRow{"[A]\r\nk=\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\r\n", "\xCE\xA9",
                    "[A]\r\nk=\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\r\nj=\xCE\xA9\r\n"}));

// Only the copy the reader showed goes; the next copy shows then.
// As Windows' own profile functions write it; a mark after the file's own opens a line.
TEST_F(IniFileTest, Utf16FileStaysUtf16AndKeepsItsMarks) {
    // Lays the text out as UTF-16LE after the mark FF FE. utf16() gives units in the byte order of
    // the machine, so this counts on a little-endian one; size() counts 16-bit units, hence the
    // doubling.
    const auto utf16 = [](const QString &text) {
        return QByteArray("\xFF\xFE") +
               QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    };
    // The text has a U+FEFF of its own besides the one the helper adds, so the file opens with
    // two. The second must not hide [A], and both must survive the write.
    TIniFile ini(withFile(utf16(QStringLiteral("\uFEFF[A]\r\nk=Gr\u00fc\u00dfe\r\n"))));
    EXPECT_EQ(ini.Encoding(), IniDocument::Encoding::Utf16LE);
    EXPECT_EQ(ini.ReadString("A", "k", ""), QStringLiteral("Gr\u00fc\u00dfe"));
    ini.WriteString("A", "j", QStringLiteral("\u03a9"));
    EXPECT_EQ(fileBytes(logPath()),
              utf16(QStringLiteral("\uFEFF[A]\r\nk=Gr\u00fc\u00dfe\r\nj=\u03a9\r\n")));
}

// NULs of a value brought to the start of the file by a change would make it read as UTF-16:
// that change is not written.
TEST_F(IniFileTest, AChangeThatWouldMakeTheFileReadAsUtf16IsNotWritten) {
    // The length is passed because a plain literal would end at its NUL. The 300 pairs make 600
    // bytes.
    const QByteArray nuls = QByteArray("a\0", 2).repeated(300);
    const QByteArray bytes = "[A]\r\nk=" + QByteArray(600, 'x') + "\r\n[B]\r\nv=" + nuls + "\r\n";
    TIniFile ini(withFile(bytes));
    EXPECT_EQ(ini.Encoding(), IniDocument::Encoding::Utf8);
    EXPECT_EQ(ini.ReadString("B", "v", ""), QString::fromLatin1(nuls));
    ini.WriteString("B", "w", "1"); // the NULs stay where they are
    try {
        // While [A] stands, the first NUL is at offset 617; with the 609 bytes of that section
        // gone it would move to offset 8.
        ini.EraseSection("A");
        ADD_FAILURE() << "written";
    } catch (const EInOutError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("would make it read as UTF-16")))
            << e.Message().toStdString();
    }
    // New objects are used because they load from the disk, which must still hold both sections
    // after the refusal.
    EXPECT_EQ(TIniFile(logPath()).ReadString("B", "v", ""), QString::fromLatin1(nuls));
    EXPECT_TRUE(TIniFile(logPath()).SectionExists("A"));
}

TEST_F(IniFileTest, EraseSectionRemovesTheCopyReadAndTheNextShows) {
    TIniFile ini(withFile("[A]\r\nk=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\n"));
    ini.EraseSection("A");
    EXPECT_EQ(fileBytes(logPath()), "[B]\r\nk=2\r\n[a]\r\nk=3\r\n");
    // The lookup now finds [a], which the first copy had hidden, without the file being opened
    // again.
    EXPECT_EQ(ini.ReadString("A", "k", ""), "3");
    EXPECT_EQ(ini.ReadSections(), QStringList({"B", "a"}));
    ini.EraseSection("A");
    EXPECT_EQ(fileBytes(logPath()), "[B]\r\nk=2\r\n");
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_EQ(ini.ReadString("B", "k", ""), "2");
}

TEST_F(IniFileTest, DeleteKeyRemovesTheEntryReadAndLeavesTheRest) {
    TIniFile ini(withFile("[A]\r\nk=1\r\nj=2\r\nK=3\r\n"));
    // Only the first k, the one lookups use, is removed, so k reads as 3 afterwards instead of
    // being absent.
    ini.DeleteKey("a", "k");
    EXPECT_EQ(fileBytes(logPath()), "[A]\r\nj=2\r\nK=3\r\n");
    EXPECT_EQ(ini.ReadString("A", "k", ""), "3");
}

TEST_F(IniFileTest, RemovingWhatIsNotThereWritesNothing) {
    TIniFile ini(logPath());
    ini.EraseSection("A");
    ini.DeleteKey("A", "k");
    EXPECT_FALSE(QFile::exists(logPath()));
}

// damaged.log: binary junk, a "[" line without "]", lines without "=" or without a key, bytes
// that are not UTF-8 (so it reads as Windows-1252) and a value ending in CR.
TEST_F(IniFileTest, DamagedFileKeepsEveryLineOnRewrite) {
    const QByteArray original = fileBytes(JOTRIX_TEST_DATA "/ini/damaged.log");
    // fileBytes gives an empty array if the data file cannot be opened, and the checks below would
    // then fail for a misleading reason.
    ASSERT_FALSE(original.isEmpty());
    TIniFile ini(withFile(original));
    EXPECT_TRUE(ini.HasUnparsedLines());
    EXPECT_EQ(ini.Encoding(), IniDocument::Encoding::Windows1252);
    EXPECT_EQ(ini.ReadString("LOGENTRY1", "ENTRY", ""), QStringLiteral("caf\u00e9 \\rsecond line"));
    EXPECT_EQ(ini.ReadString("LOGENTRY3", "ENTRY", ""), "  padded  ");

    ini.WriteString("LOGENTRY4", "USER", "eve");
    // The expected bytes are the original with only the new section appended, so the lines that
    // could not be parsed must come back byte for byte.
    EXPECT_EQ(fileBytes(logPath()), original + "[LOGENTRY4]\r\nUSER=eve\r\n");
}

TEST_F(IniFileTest, DamagedUtf8FileKeepsEveryLineOnRewrite) {
    // "[half" has no "]" and so opens no section: the k=1 after it still belongs to [A], and that
    // is the line the write changes.
    TIniFile ini(withFile("[A]\r\n\x01junk\r\n[half\r\nk=1\r\n"));
    EXPECT_TRUE(ini.HasUnparsedLines());
    ini.WriteString("A", "k", "2");
    EXPECT_EQ(fileBytes(logPath()), "[A]\r\n\x01junk\r\n[half\r\nk=2\r\n");
}

struct RefusedRow {
    const char *section;
    const char *ident;
    const char *value;
};

void PrintTo(const RefusedRow &row, std::ostream *os) {
    *os << "[" << quoted(row.section) << "] " << quoted(row.ident) << "=" << quoted(row.value);
}

class IniFileRefused : public IniFileTest, public testing::WithParamInterface<RefusedRow> {};

TEST_P(IniFileRefused, NameOrValueThatWouldNotReadBackIsRefused) {
    const QByteArray before = "[A]\r\nk=1\r\n";
    TIniFile ini(withFile(before));
    const RefusedRow row = GetParam();
    try {
        ini.WriteString(row.section, row.ident, row.value);
        FAIL() << "no exception";
    } catch (const EInOutError &e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot write " + logPath() + ": ")) << e.what();
    }
    EXPECT_EQ(fileBytes(logPath()), before);
    // The sections in memory must be unchanged too, or a refused name could go out with the next
    // write that succeeds.
    EXPECT_EQ(ini.ReadSections(), QStringList({"A"}));
}

// Names are trimmed when read, so " A" and "k " would lose their blanks. The key "k=j" would read
// as k with the value j=v, "[k]" would open a section, ";k" would not read as a key, and a CR or
// LF would end the line early.
INSTANTIATE_TEST_SUITE_P(IniFile, IniFileRefused,
                         testing::Values(RefusedRow{"", "k", "v"}, RefusedRow{" A", "k", "v"},
                                         RefusedRow{"A]", "k", "v"}, RefusedRow{"A\n", "k", "v"},
                                         RefusedRow{"A", "", "v"}, RefusedRow{"A", "k ", "v"},
                                         RefusedRow{"A", "k=j", "v"}, RefusedRow{"A", "[k]", "v"},
                                         RefusedRow{"A", ";k", "v"}, RefusedRow{"A", "k", "1\n2"},
                                         RefusedRow{"A", "k", "1\r"}));

TEST_F(IniFileTest, BatchReplacesTheFileOnceAtTheEnd) {
    const QByteArray before = "[DEFAULTS]\r\nLOGCOUNT=1\r\n";
    TIniFile ini(withFile(before));
    ini.BeginUpdate();
    ini.WriteInteger("DEFAULTS", "LOGCOUNT", 2);
    ini.BeginUpdate();
    ini.WriteString("LOGENTRY2", "USER", "bob");
    // Batches nest: this call closes only the inner one, so the file still holds the old bytes at
    // the check below and is replaced at the outer EndUpdate.
    ini.EndUpdate();
    ini.WriteString("LOGENTRY2", "ENTRY", "hello");
    EXPECT_EQ(fileBytes(logPath()), before);
    ini.EndUpdate();
    EXPECT_EQ(fileBytes(logPath()),
              "[DEFAULTS]\r\nLOGCOUNT=2\r\n[LOGENTRY2]\r\nUSER=bob\r\nENTRY=hello\r\n");
}

TEST_F(IniFileTest, BatchNeverEndedWritesNothing) {
    const QByteArray before = "[DEFAULTS]\r\nLOGCOUNT=1\r\n";
    {
        // Leaving the block destroys ini with its batch still open, and that must drop the change:
        // a batch cut short, for instance by an exception, is not to reach the file half made.
        TIniFile ini(withFile(before));
        ini.BeginUpdate();
        ini.WriteInteger("DEFAULTS", "LOGCOUNT", 2);
    }
    EXPECT_EQ(fileBytes(logPath()), before);
}

// ---- failures ----

void expectWriteFailure(TIniFile &ini, const QString &path, const QByteArray &before) {
    try {
        // The value alone is 4096 characters, far more than the 1024 the caller passes to
        // FileSizeLimit, so the new content cannot fit.
        ini.WriteString("LOGENTRY2", "ENTRY", QString(4096, u'x'));
        FAIL() << "no exception";
    } catch (const EInOutError &e) {
        const QString prefix = "Cannot write " + path + ": ";
        EXPECT_TRUE(e.Message().startsWith(prefix)) << e.what();
        EXPECT_GT(e.Message().size(), prefix.size()) << "no cause given";
    }
    EXPECT_EQ(fileBytes(path), before);
    // Nothing may be left beside the log, so a save file begun before the failure has to be gone
    // again.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList({"project1.log"}));
}

// Where permissions bind: root runs it as nobody.
TEST(IniFileReadOnly, WriteIntoReadOnlyFolderThrowsAndKeepsTheFile) {
    const std::optional<QString> report = ChildProcess::runBoundByPermissions([] {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project1.log"));
        const QByteArray before = "[DEFAULTS]\r\nLOGCOUNT=1\r\n";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(before) != before.size())
            return QStringLiteral("no file of its own");
        // Closing flushes the 24 bytes; until then they may sit in the buffer of file, where
        // TIniFile would not see them.
        file.close();
        TIniFile ini(path);
        // Without write permission no file can be created or renamed in the folder, while read and
        // execute still let the checks below list it and read the log.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QString report;
        try {
            ini.WriteString("LOGENTRY2", "ENTRY", "x");
            report = QStringLiteral("written");
        } catch (const EInOutError &e) {
            const QString prefix = "Cannot write " + path + ": ";
            report = e.Message().startsWith(prefix) && e.Message().size() > prefix.size()
                         ? QStringLiteral("refused")
                         : e.Message();
        }
        // Further findings are appended to the verdict, so anything besides the bare word
        // "refused" fails the comparison at the end.
        if (fileBytes(path) != before)
            report += QStringLiteral(", the file changed");
        if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) != QStringList{"project1.log"})
            report += QStringLiteral(", files were left");
        // Write permission has to come back before dir is destroyed, or the contents of the folder
        // could not be deleted.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return report;
    });
    if (!report)
        GTEST_SKIP() << "no process here is bound by folder permissions";
    EXPECT_EQ(*report, QStringLiteral("refused"));
}

TEST_F(IniFileTest, WriteThatRunsOutOfSpaceThrowsAndKeepsTheFile) {
    const QByteArray before = "[DEFAULTS]\r\nLOGCOUNT=1\r\n";
    TIniFile ini(withFile(before));
    // Set only after the 24-byte file is in place, and kept until the test ends, so that it covers
    // the write that has to fail.
    const FileSizeLimit limit(1024);
    expectWriteFailure(ini, logPath(), before);
}

} // namespace
