/*
 * Checks shortcuts in three forms: the text a user reads, the TShortCut number that joins a key
 * with modifier bits, and the separate key and shift state. The list of control panel texts feeds
 * two tests, one converting each text to a number and back, the other taking each key to an X
 * keysym and back. A table covers looser spellings and texts that must be refused, for which the
 * number is 0.
 */
#include "platform/rtl/ShortCut.h"
#include "platform/rtl/VirtualKey.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace VirtualKey;

namespace {

// The shortcut texts offered by the control panel, in its order.
QStringList controlPanelShortCuts() {
    QStringList texts;
    for (char c = 'A'; c <= 'Z'; ++c)
        texts << QStringLiteral("Ctrl+") + QChar(c);
    for (char c = 'A'; c <= 'Z'; ++c)
        texts << QStringLiteral("Ctrl+Alt+") + QChar(c);
    // The order of the modifiers matters: the round trip expects ShortCutToText to write
    // Shift+Ctrl+, although Ctrl+Shift+ is also understood when read.
    for (const QString &prefix : {QString(), QStringLiteral("Ctrl+"), QStringLiteral("Shift+"),
                                  QStringLiteral("Shift+Ctrl+")}) {
        for (int f = 1; f <= 12; ++f)
            texts << prefix + QStringLiteral("F%1").arg(f);
    }
    texts << "Ins"
          << "Shift+Ins"
          << "Ctrl+Ins"
          << "Del"
          << "Shift+Del"
          << "Ctrl+Del"
          << "Alt+BkSp"
          << "Shift+Alt+BkSp";
    return texts;
}

TEST(ShortCut, EveryControlPanelTextConvertsAndBack) {
    const QStringList texts = controlPanelShortCuts();
    // 26 letters with Ctrl, 26 with Ctrl+Alt, 4 prefixes times 12 function keys and 8 editing keys
    // make 108.
    ASSERT_EQ(texts.size(), 108);
    // The round trip compares texts one by one; the set also shows that no two of them share a
    // number.
    QSet<TShortCut> seen;
    for (const QString &text : texts) {
        const TShortCut shortCut = TextToShortCut(text);
        EXPECT_NE(shortCut, 0) << text.toStdString();
        EXPECT_EQ(ShortCutToText(shortCut), text) << text.toStdString();
        seen.insert(shortCut);
    }
    EXPECT_EQ(seen.size(), 108) << "two texts gave the same shortcut";
}

// A shortCut of 0 says that the text must be refused.
struct Conversion {
    const char *text;
    TShortCut shortCut;
};

void PrintTo(const Conversion &c, std::ostream *os) {
    *os << '"' << c.text << '"';
}

class TextToShortCutTest : public testing::TestWithParam<Conversion> {};

TEST_P(TextToShortCutTest, Converts) {
    // The table holds UTF-8, which matters for the row with a letter outside ASCII.
    EXPECT_EQ(TextToShortCut(QString::fromUtf8(GetParam().text)), GetParam().shortCut)
        << GetParam().text;
}

// Function keys count on from F1 = 0x70, so F5 is 0x74, F12 is 0x7B and F24 is 0x87, the last one
// accepted. Letters give their upper-case code whatever their case. Blanks, leading zeros and
// longer names such as Insert are refused, not trimmed or guessed.
INSTANTIATE_TEST_SUITE_P(
    Values, TextToShortCutTest,
    testing::Values(Conversion{"Ctrl+Q", scCtrl | 'Q'}, Conversion{"Ctrl+W", scCtrl | 'W'},
                    Conversion{"Shift+Ctrl+F5", scShift | scCtrl | 0x74},
                    Conversion{"Ctrl+Alt+J", scCtrl | scAlt | 'J'}, Conversion{"F12", 0x7B},
                    Conversion{"Ins", 0x2D}, Conversion{"Del", 0x2E},
                    Conversion{"Shift+Alt+BkSp", scShift | scAlt | 0x08},
                    // names in any case, modifiers in any order
                    Conversion{"ctrl+q", scCtrl | 'Q'},
                    Conversion{"CTRL+ALT+j", scCtrl | scAlt | 'J'},
                    Conversion{"Alt+Ctrl+J", scCtrl | scAlt | 'J'},
                    Conversion{"Ctrl+Shift+f5", scShift | scCtrl | 0x74},
                    Conversion{"ctrl+del", scCtrl | 0x2E}, Conversion{"pgdn", 0x22},
                    Conversion{"Ctrl+7", scCtrl | '7'}, Conversion{"F24", 0x87},
                    // not shortcuts
                    Conversion{"", 0}, Conversion{"Ctrl+", 0}, Conversion{"Ctrl", 0},
                    Conversion{"Ctrl+Q ", 0}, Conversion{" Ctrl+Q", 0}, Conversion{"Ctrl-Q", 0},
                    Conversion{"Ctrl+QQ", 0}, Conversion{"F0", 0}, Conversion{"F25", 0},
                    Conversion{"F01", 0}, Conversion{"F+1", 0}, Conversion{"Ctrl+#", 0},
                    Conversion{"Meta+Q", 0}, Conversion{"Ctrl+ä", 0}, Conversion{"Insert", 0}));

TEST(ShortCut, TextOfKeysWithoutNameIsEmpty) {
    EXPECT_EQ(ShortCutToText(0), QString());
    // Modifiers without a key give no text, not a dangling "Ctrl+".
    EXPECT_EQ(ShortCutToText(scCtrl), QString());
    EXPECT_EQ(ShortCutToText(scCtrl | 0xC0), QString());
}

TEST(ShortCut, SplitsIntoKeyAndShiftState) {
    quint16 key = 0;
    TShiftState shift;
    ShortCutToKey(TextToShortCut("Shift+Ctrl+F5"), key, shift);
    EXPECT_EQ(key, VK_F1 + 4);
    EXPECT_EQ(shift, TShiftState(ssShift | ssCtrl));

    // The same variables are used again, so this also shows that the old Shift and Ctrl are
    // cleared and not added to.
    ShortCutToKey(TextToShortCut("Alt+BkSp"), key, shift);
    EXPECT_EQ(key, VK_BACK);
    EXPECT_EQ(shift, TShiftState(ssAlt));

    ShortCutToKey(TextToShortCut("Del"), key, shift);
    EXPECT_EQ(key, VK_DELETE);
    EXPECT_EQ(shift, TShiftState());

    // Here key still holds VK_DELETE from the split above, now joined with other modifiers.
    EXPECT_EQ(ShortCut(key, ssCtrl | ssAlt), scCtrl | scAlt | VK_DELETE);
}

TEST(VirtualKey, EveryControlPanelKeyHasAKeySymThatMapsBack) {
    for (const QString &text : controlPanelShortCuts()) {
        quint16 key = 0;
        TShiftState shift;
        ShortCutToKey(TextToShortCut(text), key, shift);
        const quint32 keySym = toKeySym(key);
        // 0 means that the key has no keysym.
        EXPECT_NE(keySym, 0u) << text.toStdString();
        EXPECT_EQ(fromKeySym(keySym), key) << text.toStdString();
    }
}

TEST(VirtualKey, KeySymValues) {
    EXPECT_EQ(toKeySym('Q'), 0x71u); // the lower-case letter
    // Upper-case and lower-case keysyms lead to the same key, since the key codes know only
    // capitals.
    EXPECT_EQ(fromKeySym(0x51), 'Q');
    EXPECT_EQ(fromKeySym(0x71), 'Q');
    EXPECT_EQ(toKeySym('0'), 0x30u);
    // Function keys run in step in both numberings: F12 is 0xFFBE + 11 = 0xFFC9.
    EXPECT_EQ(toKeySym(VK_F1), 0xFFBEu);
    EXPECT_EQ(toKeySym(VK_F1 + 11), 0xFFC9u); // F12
    EXPECT_EQ(toKeySym(VK_INSERT), 0xFF63u);
    EXPECT_EQ(toKeySym(VK_DELETE), 0xFFFFu);
    EXPECT_EQ(toKeySym(VK_BACK), 0xFF08u);
    EXPECT_EQ(toKeySym(VK_RETURN), 0xFF0Du);
    EXPECT_EQ(toKeySym(VK_PRIOR), 0xFF55u);
    EXPECT_EQ(toKeySym(0xC0), 0u);
    EXPECT_EQ(fromKeySym(0xFFE1), 0); // Shift_L is a modifier, not a key
}

} // namespace
