#pragma once

#include "platform/rtl/IniBlockReader.h"
#include "platform/rtl/IniValueCache.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

// The entries of a work log as WorkLogFile::forEachEntry lists them, read a block of the file at
// a time on several threads, for readers that keep them their own way: the first section of each
// entry number, also when its text is empty.
class WorkLogReader {
public:
    // One entry's values as the file's bytes; a null view for a key its section lacks.
    struct Entry {
        int number = 0;
        QByteArrayView user;
        QByteArrayView unit;
        QByteArrayView date;
        QByteArrayView time;
        QByteArrayView entry;
        QByteArrayView moment;
        QByteArrayView line;
    };

    // The entries whose sections one block holds first, in file order. One of them may yet turn
    // out to be a later copy of an entry in an earlier block: see read().
    class Entries {
    public:
        qsizetype block() const { return m_block.index(); }
        // How many bytes of the file the block holds: no more characters than that.
        qsizetype size() const { return m_block.size(); }
        // The next entry; false after the last.
        bool next(Entry &entry);

    private:
        friend class WorkLogReader;
        Entries(IniBlockReader::Block &block, std::vector<int> &claims)
            : m_block(block)
            , m_claims(claims) {}
        bool claimed(int number);

        IniBlockReader::Block &m_block;
        std::vector<int> &m_claims; // the numbers handed out, in order
        int m_highest = 0;
        QSet<int> m_numbers;     // made only once a number comes out of order
        qsizetype m_repeats = 0; // the block's further copies of its own entries
    };

    // Opens the file; see IniBlockReader.
    explicit WorkLogReader(const QString &fileName, qsizetype blockSize = 0);

    qsizetype blockCount() const { return m_reader.blockCount(); }
    // A value's text.
    QString decode(QByteArrayView bytes) const { return m_reader.decode(bytes); }
    // The text of the value of key (its place in the keys read) through cache, which shares
    // equal values of one key; a null view, a key the section lacks, gives a null text.
    QString text(QByteArrayView bytes, std::size_t key, IniValueCache &cache) const {
        return bytes.isNull()
                   ? QString()
                   : cache.text(bytes, key, [this](QByteArrayView value) { return decode(value); });
    }

    // Calls `parse` for each block on threads of the reader's own, and then `take` on this
    // thread, in block order, with the places (from 0, rising) among that block's entries of
    // those to pass over: copies of an entry that an earlier block holds. True when the entries
    // kept came in rising number order. *damaged, when asked for, as WorkLogFile::forEachEntry.
    bool read(const std::function<void(Entries &entries)> &parse,
              const std::function<void(qsizetype block, const QList<qsizetype> &dropped)> &take,
              bool *damaged = nullptr);

    // After read(): how many entry sections were further copies of an entry, passed over.
    qsizetype repeatedSections() const { return m_repeatedSections; }

private:
    IniBlockReader m_reader;
    qsizetype m_repeatedSections = 0;
};
