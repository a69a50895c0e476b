#pragma once

#include "spreadsheet/TAtributCell.h"

#include <initializer_list>

// A set of cell attributes in 16 bits, bit n standing for the member of ordinal n.
class TSetOfAtribut {
public:
    constexpr TSetOfAtribut() = default;
    constexpr TSetOfAtribut(std::initializer_list<TAtributCell> members) {
        for (TAtributCell member : members)
            include(member);
    }

    constexpr void include(TAtributCell member) { m_bits |= quint16(1u << member); }
    constexpr bool contains(TAtributCell member) const { return m_bits & (1u << member); }
    constexpr quint16 bits() const { return m_bits; }

    friend constexpr bool operator==(TSetOfAtribut, TSetOfAtribut) = default;

private:
    quint16 m_bits = 0;
};
