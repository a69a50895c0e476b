/*
 * Lists the entries of a work log from blocks parsed on several threads, keeping the first section
 * of each number. Repeats fall out in two stages: Entries skips those within its own block, and
 * read() then checks the numbers each block claimed against the earlier blocks, in block order. A
 * block writes only its own slots of claims and repeats, which are sized before the threads start.
 */
#include "worklog/WorkLogReader.h"

#include "worklog/EntryNumberSet.h"
#include "worklog/WorkLogFile.h"

#include <QSet>

#include <algorithm>

namespace {

// The order is a contract: next() copies section.values[0] to [6] into the Entry by these places.
const QLatin1StringView keys[] = {QLatin1StringView("USER"),  QLatin1StringView("UNIT"),
                                  QLatin1StringView("DATE"),  QLatin1StringView("TIME"),
                                  QLatin1StringView("ENTRY"), QLatin1StringView("MOMENT"),
                                  QLatin1StringView("LINE")};

} // namespace

// Numbers mostly rise through a block, so a number above every one before it needs no look-up.
bool WorkLogReader::Entries::claimed(int number) {
    // For 3, 5, 4 the first two only raise m_highest. The 4 is not above 5, so the set is filled
    // from the claims 3 and 5, and answers from then on.
    if (m_numbers.isEmpty()) {
        if (number > m_highest) {
            m_highest = number;
            return false;
        }
        for (const int claimed : m_claims)
            m_numbers.insert(claimed);
    }
    if (m_numbers.contains(number))
        return true;
    m_numbers.insert(number);
    return false;
}

bool WorkLogReader::Entries::next(Entry &entry) {
    for (IniBlockReader::Section section; m_block.next(section);) {
        const int number = WorkLogFile::entryNumberOf(section.name);
        if (number == 0)
            continue;
        if (claimed(number)) {
            ++m_repeats;
            continue;
        }
        // An entry with an empty text is listed too: nothing in the file is hidden.
        m_claims.push_back(number);
        entry = {number,
                 section.values[0],
                 section.values[1],
                 section.values[2],
                 section.values[3],
                 section.values[4],
                 section.values[5],
                 section.values[6]};
        return true;
    }
    return false;
}

WorkLogReader::WorkLogReader(const QString &fileName, qsizetype blockSize)
    : m_reader(fileName, blockSize) {}

bool WorkLogReader::read(
    const std::function<void(Entries &entries)> &parse,
    const std::function<void(qsizetype block, const QList<qsizetype> &dropped)> &take,
    bool *damaged) {
    std::vector<std::vector<int>> claims(std::size_t(m_reader.blockCount()));
    std::vector<qsizetype> repeats(claims.size());
    m_repeatedSections = 0;
    EntryNumberSet seen;
    bool ordered = true;
    int last = 0;
    QList<qsizetype> dropped;
    m_reader.read(
        keys,
        [&](IniBlockReader::Block &block) {
            Entries entries(block, claims[std::size_t(block.index())]);
            parse(entries);
            // Runs through what parse left unread, so the claims and repeats cover the whole block
            // even when parse stops early.
            for (Entry entry; entries.next(entry);) {
            }
            repeats[std::size_t(block.index())] = entries.m_repeats;
        },
        [&](qsizetype block) {
            dropped.clear();
            const std::vector<int> &numbers = claims[std::size_t(block)];
            for (qsizetype i = 0; i < qsizetype(numbers.size()); ++i) {
                const int number = numbers[std::size_t(i)];
                if (!seen.insert(number)) {
                    // The place counts entries as next() handed them out, so repeats within the
                    // block do not shift it.
                    dropped.append(i);
                } else {
                    // Dropped copies do not count against the order: 1, 2 and then 2, 3 in the
                    // next block still rise.
                    ordered = ordered && last < number;
                    last = number;
                }
            }
            claims[std::size_t(block)] = {};
            m_repeatedSections += repeats[std::size_t(block)] + dropped.size();
            take(block, dropped);
        });
    if (damaged)
        *damaged = m_reader.hasUnparsedLines();
    return ordered;
}
