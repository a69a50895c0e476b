#pragma once

#include <QSet>

#include <algorithm>
#include <vector>

// Entry numbers met so far: a bit each for the numbers a log gives out, a set for the rest.
class EntryNumberSet {
public:
    // True when the number was not met before.
    bool insert(int number) {
        if (number >= kBitmapNumbers)
            return !m_others.contains(number) && (m_others.insert(number), true);
        const std::size_t word = std::size_t(number) / 64;
        if (word >= m_bits.size())
            m_bits.resize(std::max(word + 1, 2 * m_bits.size()));
        const quint64 bit = quint64(1) << (number % 64);
        const bool fresh = !(m_bits[word] & bit);
        m_bits[word] |= bit;
        return fresh;
    }

private:
    static constexpr int kBitmapNumbers = 1 << 26; // eight megabytes at most
    std::vector<quint64> m_bits;
    QSet<int> m_others;
};
