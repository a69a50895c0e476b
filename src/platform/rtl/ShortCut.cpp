/*
 * Converts between menu shortcut text and a 16-bit value, and packs or splits that value. Parsing
 * strips modifier prefixes from the front and looks up what is left as a key name; writing puts
 * the prefixes back in table order before the name. Both directions read the same two tables, so
 * text written here parses back to the same key and modifiers.
 */
#include "platform/rtl/ShortCut.h"

#include "platform/rtl/VirtualKey.h"

#include <array>

using namespace VirtualKey;

namespace {

struct KeyName {
    quint16 key;
    const char *name;
};

// Names the menu system gives to keys that are not letters, digits or function keys.
constexpr std::array<KeyName, 15> keyNames{{
    {VK_BACK, "BkSp"},
    {VK_TAB, "Tab"},
    {VK_RETURN, "Enter"},
    {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"},
    {VK_NEXT, "PgDn"},
    {VK_END, "End"},
    {VK_HOME, "Home"},
    {VK_LEFT, "Left"},
    {VK_UP, "Up"},
    {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},
    {VK_INSERT, "Ins"},
    {VK_DELETE, "Del"},
}};

struct Modifier {
    TShortCut flag;
    QLatin1StringView name;
};

// The canonical order of the text.
constexpr std::array<Modifier, 3> modifiers{{
    {scShift, QLatin1StringView("Shift+")},
    {scCtrl, QLatin1StringView("Ctrl+")},
    {scAlt, QLatin1StringView("Alt+")},
}};

QString keyName(quint16 key) {
    // Letters and digits use their character codes as key codes, so the code itself becomes the
    // one-character name.
    if ((key >= VK_A && key <= VK_A + 25) || (key >= VK_0 && key <= VK_0 + 9))
        return QString(QChar(key));
    if (key >= VK_F1 && key <= VK_F24)
        return QStringLiteral("F%1").arg(key - VK_F1 + 1);
    for (const KeyName &named : keyNames) {
        if (named.key == key)
            return QString::fromLatin1(named.name);
    }
    return {};
}

quint16 keyFromName(QStringView name) {
    if (name.size() == 1) {
        const char16_t c = QChar::toUpper(name.front().unicode());
        if ((c >= VK_A && c <= VK_A + 25) || (c >= VK_0 && c <= VK_0 + 9))
            return c;
        return 0;
    }
    // No name in the table starts with F and the letter F alone was taken above, so a short name
    // that fails here need not reach the table. "F12" gives 12, then 0x70 + 12 - 1 = 0x7B.
    if (name.size() <= 3 && name.front().toUpper() == u'F') {
        bool ok = false;
        const int number = name.mid(1).toInt(&ok);
        // "F01" or "F+1" are not key names.
        if (ok && number >= 1 && number <= VK_F24 - VK_F1 + 1 && name[1] >= u'1' && name[1] <= u'9')
            return VK_F1 + number - 1;
        return 0;
    }
    for (const KeyName &named : keyNames) {
        if (name.compare(QLatin1StringView(named.name), Qt::CaseInsensitive) == 0)
            return named.key;
    }
    return 0;
}

} // namespace

TShortCut ShortCut(quint16 key, TShiftState shift) {
    // The mask keeps high bits of key from landing among the modifier flags. Q with Ctrl gives
    // 0x51 | 0x4000 = 0x4051.
    TShortCut result = key & 0xFF;
    if (shift & ssShift)
        result |= scShift;
    if (shift & ssCtrl)
        result |= scCtrl;
    if (shift & ssAlt)
        result |= scAlt;
    return result;
}

TShortCut TextToShortCut(const QString &text) {
    QStringView rest(text);
    TShortCut flags = 0;
    // Passes repeat until one strips nothing, which is what lets prefixes come in any order.
    // "Alt+Shift+A" loses "Alt+" in the first pass and "Shift+" in the second; the third finds
    // none and leaves "A".
    for (bool found = true; found;) {
        found = false;
        for (const Modifier &modifier : modifiers) {
            if (rest.startsWith(modifier.name, Qt::CaseInsensitive)) {
                flags |= modifier.flag;
                rest = rest.mid(modifier.name.size());
                found = true;
            }
        }
    }
    const quint16 key = keyFromName(rest);
    // Modifiers without a known key are dropped, not returned as bare flags.
    return key ? TShortCut(flags | key) : scNone;
}

QString ShortCutToText(TShortCut shortCut) {
    const QString name = keyName(shortCut & 0xFF);
    if (name.isEmpty())
        return {};
    QString text;
    for (const Modifier &modifier : modifiers) {
        if (shortCut & modifier.flag)
            text += modifier.name;
    }
    return text + name;
}

void ShortCutToKey(TShortCut shortCut, quint16 &key, TShiftState &shift) {
    key = shortCut & 0xFF;
    // The flags below are only added, so what the caller's variable held must be cleared first.
    shift = {};
    if (shortCut & scShift)
        shift |= ssShift;
    if (shortCut & scCtrl)
        shift |= ssCtrl;
    if (shortCut & scAlt)
        shift |= ssAlt;
}
