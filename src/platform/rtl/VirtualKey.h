#pragma once

#include <QtGlobal>

// Virtual-key codes of the original platform, as stored in the low byte of a shortcut, and their
// X11 keysym counterparts for the hot-key backend.
namespace VirtualKey {

constexpr quint16 VK_BACK = 0x08;
constexpr quint16 VK_TAB = 0x09;
constexpr quint16 VK_RETURN = 0x0D;
constexpr quint16 VK_ESCAPE = 0x1B;
constexpr quint16 VK_SPACE = 0x20;
constexpr quint16 VK_PRIOR = 0x21; // PgUp
constexpr quint16 VK_NEXT = 0x22;  // PgDn
constexpr quint16 VK_END = 0x23;
constexpr quint16 VK_HOME = 0x24;
constexpr quint16 VK_LEFT = 0x25;
constexpr quint16 VK_UP = 0x26;
constexpr quint16 VK_RIGHT = 0x27;
constexpr quint16 VK_DOWN = 0x28;
constexpr quint16 VK_INSERT = 0x2D;
constexpr quint16 VK_DELETE = 0x2E;
constexpr quint16 VK_0 = 0x30; // '0'..'9' are their own codes
constexpr quint16 VK_A = 0x41; // 'A'..'Z' are their own codes
constexpr quint16 VK_F1 = 0x70;
constexpr quint16 VK_F24 = 0x87;

// The keysym an X server grabs for the key, 0 when the key has none here. Letters map to their
// lower-case keysyms, which is what the keyboard map lists first.
quint32 toKeySym(quint16 virtualKey);
// The virtual-key code of a keysym, 0 when it has none here; both cases of a letter give the
// letter's code.
quint16 fromKeySym(quint32 keySym);

} // namespace VirtualKey
