#pragma once

#include <QFlags>
#include <QString>

// The class library's shortcut value: the virtual-key code (platform/rtl/VirtualKey.h) in the
// low byte, the modifier flags above it.
using TShortCut = quint16;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

enum TShiftStateFlag : quint8 { ssShift = 0x01, ssAlt = 0x02, ssCtrl = 0x04 };
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// The shortcut of a key and modifiers; only the key's low byte is kept.
TShortCut ShortCut(quint16 key, TShiftState shift);

// "Ctrl+Q", "Shift+Ctrl+F5", "Ctrl+Alt+J": modifiers in any order, modifier and key names in
// any case. 0 when the text is empty, names no key, or the key has no name.
TShortCut TextToShortCut(const QString &text);

// The menu notation in its canonical order "Shift+Ctrl+Alt+Key"; empty for 0 and for a key
// without a name.
QString ShortCutToText(TShortCut shortCut);

// Splits a shortcut into its virtual-key code and modifiers.
void ShortCutToKey(TShortCut shortCut, quint16 &key, TShiftState &shift);
