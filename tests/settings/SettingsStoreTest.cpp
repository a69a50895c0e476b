#include "settings/SettingsStore.h"
#include "platform/rtl/RegIniFile.h"
#include "settings/gui/WindowPositions.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Each test starts from an empty settings key.
class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    // Removes the whole folder around the store file, not just the file, so anything else kept
    // there goes too. A folder that does not exist counts as removed, so a first run needs no
    // preparation.
    static void clear() {
        QDir(QFileInfo(TRegIniFile::StoreFileName()).absolutePath()).removeRecursively();
    }
    // Read at run time because the centred default depends on the machine; primaryScreen is null
    // when the platform offers no screen.
    static QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }
};

TEST_F(SettingsStoreTest, EmptyKeyGivesTheDefaults) {
    const SettingsStore::ExpertSettings settings = SettingsStore::readExpertSettings();
    EXPECT_EQ(settings.configPath, "c:\\windows\\temp\\");
    EXPECT_EQ(settings.newlogShortcut, "Ctrl+Q");
    EXPECT_EQ(settings.logreviewShortcut, "Ctrl+W");
    EXPECT_TRUE(settings.savewindowPos);
    const QSize window(300, 200);
    EXPECT_EQ(SettingsStore::readPosition("frmEntryLog", window),
              SettingsStore::centredPosition(window));
    // Checked last so that it covers both reads above: neither may create the store file.
    EXPECT_FALSE(QFileInfo::exists(TRegIniFile::StoreFileName())) << "defaults are not written";
}

TEST_F(SettingsStoreTest, WrittenValuesReadBack) {
    SettingsStore::writeString("newlogShortcut", "Ctrl+Alt+F9");
    SettingsStore::writeString("logreviewShortcut", "Shift+Ins");
    SettingsStore::writeBool("savewindowPos", false);
    // 812 differs from the default of 640 passed when reading, so a value that was lost would
    // show.
    SettingsStore::writeInteger("frmReviewLogWIDTH", 812);
    // The negative x must survive as a signed number; a window can lie left of the primary screen.
    SettingsStore::writePosition("frmConfigLog", QPoint(-40, 30));

    const SettingsStore::ExpertSettings settings = SettingsStore::readExpertSettings();
    EXPECT_EQ(settings.newlogShortcut, "Ctrl+Alt+F9");
    EXPECT_EQ(settings.logreviewShortcut, "Shift+Ins");
    EXPECT_FALSE(settings.savewindowPos);
    EXPECT_EQ(SettingsStore::readInteger("frmReviewLogWIDTH", 640), 812);
    EXPECT_EQ(SettingsStore::readPosition("frmConfigLog", QSize(10, 10)), QPoint(-40, 30));
    // Shows the key layout: writePosition keeps x under the window name followed by LEFT.
    EXPECT_EQ(SettingsStore::readInteger("frmConfigLogLEFT", 0), -40);
}

TEST_F(SettingsStoreTest, PositionTakesTheCentredDefaultPerAxis) {
    // Only x is stored, so x must be 17 while y still comes from the centred default.
    SettingsStore::writeInteger("frmEntryLogLEFT", 17);
    const QSize window(300, 200);
    EXPECT_EQ(SettingsStore::readPosition("frmEntryLog", window),
              QPoint(17, SettingsStore::centredPosition(window).y()));
}

TEST_F(SettingsStoreTest, CentredPositionHalvesTheSpareRoomTowardZero) {
    const QSize screen = screenSize();
    // Odd sizes make the spare room odd on an even screen: at 1920 by 1080 the result is 1819 / 2
    // = 909 and 1029 / 2 = 514.
    EXPECT_EQ(SettingsStore::centredPosition(QSize(101, 51)),
              QPoint((screen.width() - 101) / 2, (screen.height() - 51) / 2));
    // Larger than the screen by 3 and 5: -1.5 and -2.5 round toward zero.
    EXPECT_EQ(SettingsStore::centredPosition(screen + QSize(3, 5)), QPoint(-1, -2));
    EXPECT_EQ(SettingsStore::centredPosition(screen), QPoint(0, 0));
}

struct ConfigPathRow {
    const char *stored; // nullptr: absent
    const char *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type.
void PrintTo(const ConfigPathRow &c, std::ostream *os) {
    *os << (c.stored ? testing::PrintToString(std::string(c.stored)) : "absent") << " gives "
        << testing::PrintToString(std::string(c.expected));
}

// Deriving from the fixture keeps the clearing around each row, so the absent case really finds no
// stored path.
class SettingsStoreConfigPath : public SettingsStoreTest,
                                public testing::WithParamInterface<ConfigPathRow> {};

TEST_P(SettingsStoreConfigPath, EndsInASeparator) {
    if (GetParam().stored)
        SettingsStore::writeString("ConfigPath", GetParam().stored);
    EXPECT_EQ(SettingsStore::readExpertSettings().configPath, GetParam().expected);
}

// A path that ends in either kind of slash stays as it is. Otherwise one is added: a forward slash
// for /home/u/cfg, a backslash for d:\cfg, for the bare name and for the mixed path.
INSTANTIATE_TEST_SUITE_P(SettingsStore, SettingsStoreConfigPath,
                         testing::Values(ConfigPathRow{nullptr, "c:\\windows\\temp\\"},
                                         // Empty names no folder.
                                         ConfigPathRow{"", "c:\\windows\\temp\\"},
                                         ConfigPathRow{"d:\\cfg", "d:\\cfg\\"},
                                         ConfigPathRow{"d:\\cfg\\", "d:\\cfg\\"},
                                         ConfigPathRow{"cfg", "cfg\\"},
                                         ConfigPathRow{"/home/u/cfg", "/home/u/cfg/"},
                                         ConfigPathRow{"/home/u/cfg/", "/home/u/cfg/"},
                                         ConfigPathRow{"d:/mixed\\path", "d:/mixed\\path\\"},
                                         ConfigPathRow{"d:\\mixed/", "d:\\mixed/"}));

TEST_F(SettingsStoreTest, NewEntryShortcutIsCutTo255Characters) {
    // Only the value read back is checked, so the test holds whether the cut happens on writing or
    // on reading.
    SettingsStore::writeString("newlogShortcut", QString(300, u'x'));
    EXPECT_EQ(SettingsStore::readExpertSettings().newlogShortcut, QString(255, u'x'));
}

TEST_F(SettingsStoreTest, ValueOfTheWrongKindGivesTheDefault) {
    // Converting the integer 0 would give false; the expected true shows that the kind must match.
    SettingsStore::writeInteger("savewindowPos", 0);
    SettingsStore::writeBool("newlogShortcut", false);
    // The text would parse as 12, yet the caller's default of 99 must come back.
    SettingsStore::writeString("frmEntryLogLEFT", "12");
    const SettingsStore::ExpertSettings settings = SettingsStore::readExpertSettings();
    EXPECT_TRUE(settings.savewindowPos);
    EXPECT_EQ(settings.newlogShortcut, "Ctrl+Q");
    EXPECT_EQ(SettingsStore::readInteger("frmEntryLogLEFT", 99), 99);
}

} // namespace
