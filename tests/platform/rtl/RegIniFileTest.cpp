/*
 * Drives TRegIniFile against a real store file: the tests write through one accessor and read
 * through another, or put raw bytes in the store and see what the accessor makes of them. The
 * fixture takes the folder from StoreFileName() and deletes it around each test, so nothing
 * carries over between them. Two parameterized suites build on the fixture: one reads a single raw
 * value as text, integer and boolean, the other starts from a store that cannot be read and
 * follows it through the next write.
 */
#include "platform/rtl/RegIniFile.h"
#include "platform/rtl/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

// The section name is joined to this key to form the store's heading, here
// Software\Borland\Delphi\5.0\JotrixExpert.
const QString kKey = QStringLiteral("Software\\Borland\\Delphi\\5.0\\");
const QString kSection = QStringLiteral("JotrixExpert");

// A file that is missing reads as empty bytes, so a comparison with bytes that are not empty fails
// for it too.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test starts from an empty settings folder.
class RegIniFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The whole folder is deleted, so XDG_CONFIG_HOME must point to a scratch place before
        // these tests run.
        m_folder = QFileInfo(TRegIniFile::StoreFileName()).absolutePath();
        QDir(m_folder).removeRecursively();
    }
    void TearDown() override { QDir(m_folder).removeRecursively(); }

    // A failed ASSERT leaves only this helper, not the calling test. The file closes at the end of
    // the helper, so its bytes are on disk before an accessor is made.
    void putStore(const QByteArray &bytes) {
        ASSERT_TRUE(QDir().mkpath(m_folder));
        QFile file(TRegIniFile::StoreFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Folders are listed as well as files, because in one damage case the thing moved aside is a
    // folder.
    QStringList damagedCopies() const {
        return QDir(m_folder).entryList({"HKEY_CURRENT_USER.ini.damaged-*"},
                                        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QString m_folder;
};

TEST_F(RegIniFileTest, StoreLivesInTheUsersConfigFolder) {
    EXPECT_EQ(TRegIniFile::StoreFileName(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + "/jotrix/HKEY_CURRENT_USER.ini");
}

TEST_F(RegIniFileTest, EmptyStoreGivesDefaultsAndIsNotCreated) {
    const TRegIniFile reg(kKey);
    EXPECT_EQ(reg.ReadString(kSection, "newlogShortcut", "Ctrl+Q"), "Ctrl+Q");
    EXPECT_EQ(reg.ReadInteger(kSection, "frmEntryLogLEFT", -3), -3);
    EXPECT_TRUE(reg.ReadBool(kSection, "savewindowPos", true));
    // Reads alone must leave the disk as it was; the store appears with the first write.
    EXPECT_FALSE(QFileInfo::exists(TRegIniFile::StoreFileName()));
}

TEST_F(RegIniFileTest, ValuesOfEachKindReadBackInANewAccessor) {
    // Backslashes and a line break would upset a store of one value per line unless they are
    // escaped, and the accented letter tests the encoding.
    const QString text = QStringLiteral("c:\\windows\\temp\\\r\nline two \u00e9");
    {
        TRegIniFile reg(kKey);
        reg.WriteString(kSection, "ConfigPath", text);
        reg.WriteInteger(kSection, "low", INT_MIN);
        reg.WriteInteger(kSection, "high", INT_MAX);
        reg.WriteBool(kSection, "on", true);
        reg.WriteBool(kSection, "off", false);
        EXPECT_EQ(reg.ReadInteger(kSection, "high", 0), INT_MAX) << "the writer sees its writes";
    }
    // A fresh accessor has to take the values from the file, not from what the writer still holds
    // in memory.
    const TRegIniFile reg(kKey);
    EXPECT_EQ(reg.ReadString(kSection, "ConfigPath", ""), text);
    EXPECT_EQ(reg.ReadInteger(kSection, "low", 0), INT_MIN);
    EXPECT_EQ(reg.ReadInteger(kSection, "high", 0), INT_MAX);
    EXPECT_TRUE(reg.ReadBool(kSection, "on", false));
    EXPECT_FALSE(reg.ReadBool(kSection, "off", true));
}

TEST_F(RegIniFileTest, EachKeyPathIsASectionOfTheStore) {
    // Two accessors write in turn, so the second must keep the section the first one left in the
    // file.
    TRegIniFile(kKey).WriteString(kSection, "newlogShortcut", "Ctrl+E");
    TRegIniFile(kKey).WriteInteger("Other", "n", 5);
    EXPECT_EQ(fileBytes(TRegIniFile::StoreFileName()),
              "[Software\\Borland\\Delphi\\5.0\\JotrixExpert]\r\nnewlogShortcut=text:Ctrl+E\r\n"
              "[Software\\Borland\\Delphi\\5.0\\Other]\r\nn=integer:5\r\n");
    // The registry's names are not case-sensitive; the trailing backslash is optional.
    const TRegIniFile reg("software\\borland\\delphi\\5.0");
    EXPECT_EQ(reg.ReadString("JOTRIXEXPERT", "NEWLOGSHORTCUT", ""), "Ctrl+E");
}

// One raw value and what each typed read makes of it. At most one of the three results is set in a
// row, since a value has a single kind.
struct KindRow {
    const char *stored;            // as it stands in the store
    const char *asText;            // nullptr: the default
    std::optional<int> asInteger;  // nullopt: the default
    std::optional<bool> asBoolean; // nullopt: the default
};

// GoogleTest finds this function by the argument's type and uses it to show a failing row; without
// it the struct would print as raw bytes.
void PrintTo(const KindRow &c, std::ostream *os) {
    *os << "stored " << (c.stored ? testing::PrintToString(std::string(c.stored)) : "nothing");
}

class RegIniFileKinds : public RegIniFileTest, public testing::WithParamInterface<KindRow> {};

TEST_P(RegIniFileKinds, ValueOfTheWrongKindReadsAsTheDefault) {
    const KindRow row = GetParam();
    putStore(QByteArray("[Software\\Borland\\Delphi\\5.0\\JotrixExpert]\r\nv=") + row.stored +
             "\r\n");
    const TRegIniFile reg(kKey);
    EXPECT_EQ(reg.ReadString(kSection, "v", "<default>"),
              row.asText ? QString::fromUtf8(row.asText) : QStringLiteral("<default>"));
    EXPECT_EQ(reg.ReadInteger(kSection, "v", -1), row.asInteger.value_or(-1));
    // Both defaults are tried, because a fixed answer would pass with one of them. For "boolean:1"
    // the reads must give true and then false.
    EXPECT_EQ(reg.ReadBool(kSection, "v", true), row.asBoolean.value_or(true));
    EXPECT_EQ(reg.ReadBool(kSection, "v", false), row.asBoolean.value_or(false));
}

// A value counts only with an exact lower-case kind and a well-formed body. "integer: 12" fails
// for its blank, 99999999999 for passing the int range, "text:bad\q" for an unknown escape and
// "text:ends\" for an escape left open.
INSTANTIATE_TEST_SUITE_P(
    RegIniFile, RegIniFileKinds,
    testing::Values(
        KindRow{"integer:12", nullptr, 12, {}}, KindRow{"text:12", "12", {}, {}},
        KindRow{"boolean:true", nullptr, {}, true}, KindRow{"boolean:false", nullptr, {}, false},
        KindRow{"text:a\\\\b\\r\\nc", "a\\b\r\nc", {}, {}},
        // Untyped, as a hand-edited store might hold it.
        KindRow{"12", nullptr, {}, {}}, KindRow{"integer:", nullptr, {}, {}},
        KindRow{"integer: 12", nullptr, {}, {}}, KindRow{"integer:99999999999", nullptr, {}, {}},
        KindRow{"boolean:1", nullptr, {}, {}}, KindRow{"text:bad\\q", nullptr, {}, {}},
        KindRow{"text:ends\\", nullptr, {}, {}}, KindRow{"TEXT:upper", nullptr, {}, {}}));

struct DamageRow {
    // Also ends the name of the generated test, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    QByteArray bytes; // empty: a folder stands where the store should be
};

void PrintTo(const DamageRow &c, std::ostream *os) {
    *os << c.name;
}

class RegIniFileDamaged : public RegIniFileTest, public testing::WithParamInterface<DamageRow> {};

TEST_P(RegIniFileDamaged, ReadsAsDefaultsAndIsKeptAsideAtTheNextWrite) {
    const QString store = TRegIniFile::StoreFileName();
    if (GetParam().bytes.isEmpty()) {
        // Makes a folder with the store's own name, which cannot be opened as a file.
        ASSERT_TRUE(QDir().mkpath(store));
    } else {
        putStore(GetParam().bytes);
    }

    TRegIniFile reg(kKey);
    // The junk row does hold a well-formed newlogShortcut=text:Ctrl+E, yet the default is
    // expected: one bad line makes the whole store count as damaged.
    EXPECT_EQ(reg.ReadString(kSection, "newlogShortcut", "Ctrl+Q"), "Ctrl+Q");
    EXPECT_TRUE(damagedCopies().isEmpty()) << "reading moves nothing";

    reg.WriteString(kSection, "logreviewShortcut", "Ctrl+R");
    const QStringList copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1);
    if (!GetParam().bytes.isEmpty()) {
        // A folder has no bytes to compare, so for that row the count of copies is the whole
        // check.
        EXPECT_EQ(fileBytes(m_folder + "/" + copies[0]), GetParam().bytes);
    }
    // The new store holds just the value written now; nothing is carried over from the damaged
    // one.
    EXPECT_EQ(fileBytes(store), "[Software\\Borland\\Delphi\\5.0\\JotrixExpert]\r\n"
                                "logreviewShortcut=text:Ctrl+R\r\n");
    EXPECT_EQ(TRegIniFile(kKey).ReadString(kSection, "logreviewShortcut", ""), "Ctrl+R");
}

// In the notUtf8 row the byte E9 opens a multi-byte UTF-8 sequence that the following carriage
// return cannot continue.
INSTANTIATE_TEST_SUITE_P(
    RegIniFile, RegIniFileDamaged,
    testing::Values(DamageRow{"junk", "[Software\\Borland\\Delphi\\5.0\\JotrixExpert]\r\n"
                                      "newlogShortcut=text:Ctrl+E\r\n\x01\x02 junk\r\n"},
                    DamageRow{"notUtf8", "[Software\\Borland\\Delphi\\5.0\\JotrixExpert]\r\n"
                                         "newlogShortcut=text:Ctrl+\xE9\r\n"},
                    DamageRow{"folder", QByteArray()}),
    [](const testing::TestParamInfo<DamageRow> &info) { return std::string(info.param.name); });

TEST_F(RegIniFileTest, WriteThatFailsThrowsNamingTheStore) {
    // A file where the store's folder should be: no one can create the store.
    QDir(m_folder).removeRecursively();
    QFile blocker(m_folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Making the accessor must not throw; only the write meets the blocked folder.
    TRegIniFile reg(kKey);
    try {
        reg.WriteBool(kSection, "savewindowPos", false);
        FAIL() << "no exception";
    } catch (const EInOutError &e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot write " + TRegIniFile::StoreFileName() + ": "))
            << e.what();
    }
    // TearDown removes folders and would leave this plain file, which would then block mkpath in a
    // later test.
    QFile::remove(m_folder);
}

} // namespace
