/*
 * Hashes byte values and keeps each column's decoded texts in a linear-probing table whose size is
 * a power of two. A lookup and the insert after its miss share one hash, and the stored hash is
 * compared before the bytes. Slots hold views, not copies, so the bytes must outlive the table's
 * use.
 */
#include "platform/rtl/IniValueCache.h"

#include <algorithm>
#include <cstring>

namespace {

// Goes through memcpy because p may have any alignment.
quint64 load64(const char *p) {
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

quint32 load32(const char *p) {
    quint32 word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

bool sameBytes(QByteArrayView a, QByteArrayView b) {
    const qsizetype size = a.size();
    if (size != b.size())
        return false;
    const char *p = a.data();
    const char *q = b.data();
    if (size >= 8) {
        // The bound is strict because the last word is compared after the loop: 20 bytes compare
        // at 0, 8 and then 12, while 8 bytes skip the loop.
        for (qsizetype i = 0; i + 8 < size; i += 8) {
            if (load64(p + i) != load64(q + i))
                return false;
        }
        return load64(p + size - 8) == load64(q + size - 8);
    }
    if (size >= 4)
        return load32(p) == load32(q) && load32(p + size - 4) == load32(q + size - 4);
    return std::equal(p, p + size, q);
}

} // namespace

// Values are hashed and compared a word at a time; the last word of a value overlaps the one
// before it, so no read goes past the value.
std::size_t IniValueCache::valueHash(QByteArrayView bytes) {
    const char *p = bytes.data();
    const qsizetype size = bytes.size();
    quint64 hash = quint64(size) * 0x9E3779B97F4A7C15ULL;
    const auto mix = [&hash](quint64 word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 32;
    };
    if (size >= 8) {
        for (qsizetype i = 0; i + 8 < size; i += 8)
            mix(load64(p + i));
        mix(load64(p + size - 8));
    } else if (size >= 4) {
        mix(quint64(load32(p)) << 32 | load32(p + size - 4));
    } else {
        quint64 word = 0;
        for (qsizetype i = 0; i < size; ++i)
            word = word << 8 | uchar(p[i]);
        mix(word);
    }
    // Every bit of every word reaches the low bits that pick a slot.
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    hash ^= hash >> 33;
    return std::size_t(hash);
}

const QString *IniValueCache::Column::find(QByteArrayView bytes, std::size_t hash) const {
    if (table.empty())
        return nullptr;
    const std::size_t mask = table.size() - 1;
    // Ends at a free slot, which exists because insert keeps at least half of them free.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = table[i];
        if (slot.bytes.isEmpty())
            return nullptr;
        if (slot.hash == hash && sameBytes(slot.bytes, bytes))
            return &slot.text;
    }
}

// Does not look for an equal value, so call it only after find has missed.
void IniValueCache::Column::insert(QByteArrayView bytes, std::size_t hash, const QString &text) {
    // The first insert makes 64 slots; the 33rd value (66 > 64) doubles them to 128.
    if (2 * (used + 1) > qsizetype(table.size())) {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * table.size()));
        old.swap(table);
        // The inserts below count the old values again; the doubled table has room for them, so
        // none of them grows it.
        used = 0;
        for (const Slot &slot : old) {
            if (!slot.bytes.isEmpty())
                insert(slot.bytes, slot.hash, slot.text);
        }
    }
    const std::size_t mask = table.size() - 1;
    std::size_t i = hash & mask;
    while (!table[i].bytes.isEmpty())
        i = (i + 1) & mask;
    table[i] = {hash, bytes, text};
    ++used;
}
