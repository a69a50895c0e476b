/*
 * Translates virtual-key codes to X keysyms and back. Digits, letters and function keys are
 * contiguous on both sides and are mapped by their offset in the range; the other keys go through
 * one table that both directions search. A code that toKeySym can map comes back unchanged through
 * fromKeySym.
 */
#include "platform/rtl/VirtualKey.h"

#include <array>

namespace VirtualKey {
namespace {

// Keysym values of the X protocol's keysym table (latin-1 and the function-key block).
constexpr quint32 XK_space = 0x0020;
constexpr quint32 XK_0 = 0x0030;
constexpr quint32 XK_a = 0x0061;
constexpr quint32 XK_A = 0x0041;
constexpr quint32 XK_F1 = 0xFFBE;

struct NamedKey {
    quint16 virtualKey;
    quint32 keySym;
};

// Each code and each keysym appears once, so the search gives the same pair from either side.
constexpr std::array<NamedKey, 15> namedKeys{{
    {VK_BACK, 0xFF08},   // BackSpace
    {VK_TAB, 0xFF09},    // Tab
    {VK_RETURN, 0xFF0D}, // Return
    {VK_ESCAPE, 0xFF1B}, // Escape
    {VK_SPACE, XK_space},
    {VK_PRIOR, 0xFF55},  // Prior
    {VK_NEXT, 0xFF56},   // Next
    {VK_END, 0xFF57},    // End
    {VK_HOME, 0xFF50},   // Home
    {VK_LEFT, 0xFF51},   // Left
    {VK_UP, 0xFF52},     // Up
    {VK_RIGHT, 0xFF53},  // Right
    {VK_DOWN, 0xFF54},   // Down
    {VK_INSERT, 0xFF63}, // Insert
    {VK_DELETE, 0xFFFF}, // Delete
}};

} // namespace

quint32 toKeySym(quint16 virtualKey) {
    if (virtualKey >= VK_0 && virtualKey <= VK_0 + 9)
        return XK_0 + (virtualKey - VK_0);
    if (virtualKey >= VK_A && virtualKey <= VK_A + 25)
        return XK_a + (virtualKey - VK_A);
    // F5 is 0x74, four past VK_F1, and gives 0xFFBE + 4 = 0xFFC2.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F24)
        return XK_F1 + (virtualKey - VK_F1);
    for (const NamedKey &named : namedKeys) {
        if (named.virtualKey == virtualKey)
            return named.keySym;
    }
    return 0;
}

quint16 fromKeySym(quint32 keySym) {
    if (keySym >= XK_0 && keySym <= XK_0 + 9)
        return VK_0 + (keySym - XK_0);
    if (keySym >= XK_a && keySym <= XK_a + 25)
        return VK_A + (keySym - XK_a);
    // Upper-case keysyms are accepted in this direction only: 0x43 and 0x63 both give code 0x43,
    // which toKeySym turns into 0x63.
    if (keySym >= XK_A && keySym <= XK_A + 25)
        return VK_A + (keySym - XK_A);
    if (keySym >= XK_F1 && keySym <= XK_F1 + (VK_F24 - VK_F1))
        return VK_F1 + (keySym - XK_F1);
    for (const NamedKey &named : namedKeys) {
        if (named.keySym == keySym)
            return named.virtualKey;
    }
    return 0;
}

} // namespace VirtualKey
