/*
 * Packs font attributes into the low four bits of a byte, giving a set that is cheap to copy,
 * compare and store.
 */
#pragma once

#include "report/PgTypes.h"

#include <initializer_list>

// A set of font attributes, one byte: bit n stands for attribute n.
class TFuente {
public:
    constexpr TFuente() = default;
    constexpr TFuente(std::initializer_list<TTipoFuente> attributes) {
        for (TTipoFuente attribute : attributes)
            m_bits |= bit(attribute);
    }
    static constexpr TFuente fromByte(quint8 bits) {
        TFuente font;
        // Drops the upper four bits, which stand for no attribute, so that equal sets have equal
        // bytes: 0xF5 becomes 0x05.
        font.m_bits = bits & 0x0F;
        return font;
    }

    constexpr bool contains(TTipoFuente attribute) const { return m_bits & bit(attribute); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr quint8 toByte() const { return m_bits; }

    constexpr TFuente operator+(TTipoFuente attribute) const {
        return fromByte(m_bits | bit(attribute));
    }
    constexpr TFuente operator-(TTipoFuente attribute) const {
        // Removing an absent attribute changes nothing; taking fntBold from bold and underline
        // turns 5 into 4.
        return fromByte(m_bits & ~bit(attribute));
    }
    constexpr bool operator==(const TFuente &) const = default;

private:
    // Depends on the enumerators' order: Comprimido, at position 3, gives 8.
    static constexpr quint8 bit(TTipoFuente attribute) { return quint8(1u << attribute); }

    quint8 m_bits = 0;
};
