#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

// Values repeat from entry to entry (a user, a unit, a date, a time): within one pass over a
// private-profile document each text is decoded once and shared by every equal value of its
// key. The bytes seen stay in the document for the whole pass, so they serve as the keys. A key
// whose values hardly repeat (the text of a note) soon stops being looked up at all.
class IniValueCache {
public:
    static constexpr std::size_t kColumns = 8;

    // The text of `bytes` as a value of the key-th key asked for; `decode` makes it when it
    // has not been seen.
    template <class Decode> QString text(QByteArrayView bytes, std::size_t key, Decode decode) {
        if (bytes.isEmpty() || bytes.size() > kLongestShared || key >= kColumns ||
            m_columns[key].off)
            return decode(bytes);
        Column &column = m_columns[key];
        ++column.lookups;
        const std::size_t hash = valueHash(bytes);
        if (const QString *found = column.find(bytes, hash))
            return *found;
        QString text = decode(bytes);
        if (column.used >= kTrial && 2 * column.used > column.lookups)
            column.off = true;
        else
            column.insert(bytes, hash, text);
        return text;
    }

private:
    // Distinct values a key may show before its share of repeats is judged: a log's first
    // entries may each have their own time, and only later ones repeat them.
    static constexpr qsizetype kTrial = 1024;
    // Longer values hardly repeat, and hashing one costs as much as decoding it.
    static constexpr qsizetype kLongestShared = 256;
    struct Slot {
        std::size_t hash = 0;
        QByteArrayView bytes; // empty: a free slot (empty values are not kept)
        QString text;
    };
    // Open addressing, at most half full. Most lookups find their value, so each should cost
    // no more than a hash of a few words and one comparison.
    struct Column {
        std::vector<Slot> table;
        qsizetype used = 0;
        qsizetype lookups = 0;
        bool off = false;

        const QString *find(QByteArrayView bytes, std::size_t hash) const;
        void insert(QByteArrayView bytes, std::size_t hash, const QString &text);
    };

    static std::size_t valueHash(QByteArrayView bytes);

    std::array<Column, kColumns> m_columns;
};
