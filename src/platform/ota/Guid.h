/*
 * Defines the interface identifier as a plain value and parses its text form at compile time, so
 * that IIDs can be constants and be compared field by field.
 */
#pragma once

#include <QtGlobal>

#include <array>

// An interface identifier, written "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" as the host's
// headers give them.
struct TGUID {
    quint32 D1 = 0;
    quint16 D2 = 0;
    quint16 D3 = 0;
    std::array<quint8, 8> D4{};

    static constexpr TGUID parse(const char (&text)[39]) {
        TGUID g;
        int pos = 1; // past '{'
        // Reads the next digits as one number, with pos shared between calls. A dash is stepped
        // over just before the digit after it, even between the bytes of D4. "1F" gives 1 * 16 +
        // 15 = 31.
        auto hex = [&](int digits) {
            quint32 value = 0;
            for (int i = 0; i < digits; ++i, ++pos) {
                if (text[pos] == '-')
                    ++pos;
                const char c = text[pos];
                const quint32 d = c >= '0' && c <= '9'   ? quint32(c - '0')
                                  : c >= 'A' && c <= 'F' ? quint32(c - 'A' + 10)
                                                         : quint32(c - 'a' + 10);
                value = value * 16 + d;
            }
            return value;
        };
        g.D1 = hex(8);
        g.D2 = quint16(hex(4));
        g.D3 = quint16(hex(4));
        for (auto &b : g.D4)
            b = quint8(hex(2));
        return g;
    }

    friend constexpr bool operator==(const TGUID &, const TGUID &) = default;
};
