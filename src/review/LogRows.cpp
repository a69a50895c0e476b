/*
 * Builds the compact row list: a row becomes one fixed record that holds places in a table of
 * distinct texts and a slice of a shared entry buffer. readAll() fills one list per block of the
 * file, each with its own tables, and appendBlock() joins them by renumbering those places; join()
 * does the same for whole logs. A record means something only with the tables of its own list, so
 * it must not be moved to another list without that renumbering.
 */
#include "review/LogRows.h"

#include "platform/rtl/CheckedList.h"
#include "platform/rtl/EOutOfMemory.h"
#include "platform/rtl/IniValueCache.h"
#include "platform/rtl/Utf8Text.h"
#include "review/ReviewText.h"
#include "worklog/EntryLine.h"
#include "worklog/EntryMoment.h"
#include "worklog/WorkLogFile.h"
#include "worklog/WorkLogReader.h"

#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype recentSlots = 1024;
// Differs from unreadable, which is a finished result: a text that failed to convert is not tried
// again.
constexpr qint32 notConverted = TLogObject::unreadable - 1;
// An entry this long is kept as read: copying it into the shared buffer would cost as much as
// the rest of a usual log.
constexpr qsizetype longEntryCharacters = 64 * 1024;
// A buffer of entries stays within what a record's place in it can count.
constexpr qsizetype chunkCharacters = qsizetype(1) << 30;

} // namespace

LogRows::LogRows(const QList<TLogObject> &rows) {
    // The characters are counted first so that the buffer is given its room before the rows are
    // appended.
    qsizetype characters = 0;
    for (const TLogObject &row : rows)
        characters += row.entry.size();
    reserve(rows.size(), characters);
    for (const TLogObject &row : rows)
        append(row);
}

LogRows::LogRows(std::initializer_list<TLogObject> rows)
    : LogRows(QList<TLogObject>(rows)) {}

LogRows LogRows::readAll(const QString &fileName, bool *damaged) {
    return EOutOfMemory::naming(fileName, EOutOfMemory::Doing::Reading,
                                [&] { return read(fileName, damaged); });
}

LogRows LogRows::read(const QString &fileName, bool *damaged) {
    // Comes before the reader is made on the same file, so that a missing log is created first.
    WorkLogFile(fileName).createIfMissing();
    WorkLogReader reader(fileName);
    // Each block's rows are made on their own, with their own tables, and joined in order on this
    // thread while later blocks are still being read.
    std::vector<LogRows> blocks(std::size_t(reader.blockCount()));
    LogRows rows;
    const TFormatSettings &settings = FormatSettings();
    const bool ordered = reader.read(
        [&](WorkLogReader::Entries &entries) {
            // Inside this function rows is the block's own list and hides the joined one. The
            // vector has its full size beforehand, so this reference stays valid while other
            // blocks are filled.
            LogRows &rows = blocks[std::size_t(entries.block())];
            IniValueCache cache;
            const auto value = [&](QByteArrayView bytes, std::size_t key) {
                return reader.text(bytes, key, cache);
            };
            const auto text = [&](QByteArrayView bytes, std::size_t key) {
                return rows.textIndex(value(bytes, key));
            };
            // Dates and times are converted once per distinct text.
            QList<qint32> days;
            // Dates, times and offsets have separate lists because one text place may serve more
            // than one field.
            QList<qint32> msecs;
            QList<qint32> offsets; // of this system's zone on a date without MOMENT
            // The list is indexed by text place and grows to cover all texts known so far: with 3
            // slots, text 5 and 8 texts, slots 3 to 7 are added as notConverted.
            const auto convert = [&](QList<qint32> &converted, quint32 text, auto convertText) {
                if (converted.size() <= qsizetype(text))
                    converted.resize(rows.m_texts.size(), notConverted);
                qint32 &value = converted[text];
                if (value == notConverted)
                    value = convertText(rows.m_texts.at(text), settings);
                return value;
            };
            rows.m_chunks.append(QString());
            rows.m_openChunk = 0;
            rows.m_chunks.first().reserve(std::min(entries.size(), chunkCharacters));
            for (WorkLogReader::Entry e; entries.next(e);) {
                // DATE and TIME are stored even when MOMENT is valid, because date() and time()
                // return them as written.
                const quint32 date = text(e.date, 2);
                const quint32 time = text(e.time, 3);
                const quint32 user = text(e.user, 0);
                const quint32 unit = rows.unitIndex(value(e.unit, 1));
                // The moment key reads alike in every locale; DATE and TIME only where it
                // is missing or damaged.
                qint32 day;
                qint32 msec;
                qint32 offset = 0;
                QDate momentDate;
                QTime momentTime;
                int offsetSeconds = 0;
                const bool fromMoment =
                    EntryMoment::read(e.moment, momentDate, momentTime, &offsetSeconds);
                if (fromMoment) {
                    day = qint32(momentDate.toJulianDay());
                    msec = momentTime.msecsSinceStartOfDay();
                    // Offsets are kept in whole minutes: 19800 seconds become 330.
                    offset = offsetSeconds / 60;
                } else {
                    day = convert(days, date, TLogObject::dayOf);
                    msec = convert(msecs, time, TLogObject::msecsOf);
                    // An unreadable day leaves the offset at 0. The conversion ignores the text it
                    // is given and uses day, which works because equal date texts have the same
                    // place and so the same day.
                    if (day != TLogObject::unreadable)
                        offset = convert(offsets, date, [day](const QString &, const auto &) {
                            return TLogObject::localOffsetMinutes(day);
                        });
                }
                const qint32 line = EntryLine::read(e.line);
                // ASCII, the bulk of any log, reads the same in every encoding: it is widened
                // straight into the buffer.
                if (Utf8Text::isAscii(e.entry))
                    rows.appendRecord(e.number, user, unit, date, time,
                                      QLatin1StringView(e.entry.data(), e.entry.size()), day, msec,
                                      line, offset, fromMoment);
                else
                    rows.appendRecord(e.number, user, unit, date, time, reader.decode(e.entry), day,
                                      msec, line, offset, fromMoment);
            }
            rows.m_chunks.first().squeeze();
            // The slots only speed up textIndex(), which makes them again when there are none, so
            // dropping them just frees memory.
            rows.m_recent.clear();
        },
        [&](qsizetype block, const QList<qsizetype> &dropped) {
            // Here rows is the joined list again. The reservation adds a twentieth to spare: 1000
            // rows in block 0 of 10 make room for 1000 * 10 * 21 / 20 = 10500 records.
            LogRows &read = blocks[std::size_t(block)];
            // Blocks hold about as many bytes each, and so about as many rows: room for all is
            // made once, from the first block with rows.
            if (rows.m_records.capacity() == 0 && !read.isEmpty())
                reserveOrThrow(rows.m_records,
                               read.size() * (reader.blockCount() - block) * 21 / 20);
            rows.appendBlock(read, dropped);
            // The block's records now refer to the joined tables, so the block is of no further
            // use; emptying it at once keeps finished blocks from piling up in memory.
            read = LogRows();
        },
        damaged);

    // Cutting the list to size copies it: only when much of it went unused.
    if (rows.m_records.capacity() > rows.m_records.size() + rows.m_records.size() / 8)
        rows.m_records.squeeze();
    rows.m_recent.clear();
    // With no buffer open, a later append() starts a new one.
    rows.m_openChunk = -1; // the blocks' buffers are cut to size
    rows.m_repeatedEntries = reader.repeatedSections();
    if (!ordered)
        rows.sortByNumber();
    return rows;
}

LogRows LogRows::join(std::vector<LogRows> &logs, const QStringList &projects) {
    Q_ASSERT(qsizetype(logs.size()) == projects.size());
    LogRows rows;
    qsizetype count = 0;
    for (const LogRows &log : logs)
        count += log.size();
    rows.m_records.reserve(count);
    rows.m_projectOf.reserve(count);
    rows.m_projects = projects;
    for (std::size_t p = 0; p < logs.size(); ++p) {
        rows.appendBlock(logs[p], {});
        // Only the rows just added take this log's number: logs of 3 and 2 rows give 0, 0, 0, 1,
        // 1.
        rows.m_projectOf.resize(rows.m_records.size(), quint32(p));
        logs[p] = LogRows();
    }
    rows.m_recent.clear();
    return rows;
}

const QString &LogRows::project(qsizetype i) const {
    // The result is a reference, so the empty text has to outlive the call.
    static const QString none;
    return m_projectOf.isEmpty() ? none : m_projects.at(m_projectOf.at(i));
}

// Rewrites the block's records in place, so the block must not be read afterwards. The places in
// dropped must be rising and distinct, because a single iterator follows them along the rows.
void LogRows::appendBlock(LogRows &block, const QList<qsizetype> &dropped) {
    // Maps a text's place in the block to its place here: when the block's text 0 is text 7 in
    // this list, records that name 0 come to name 7.
    QList<quint32> texts = listOfSize<quint32>(block.m_texts.size());
    for (qsizetype t = 0; t < texts.size(); ++t) {
        texts[t] = textIndex(block.m_texts.at(t));
        // The block's m_unitNameOf may be shorter than its texts, since it grows only for units;
        // value() then gives -1, meaning no unit.
        if (block.m_unitNameOf.value(t, -1) >= 0)
            nameUnit(texts[t]);
    }
    // Must be read before the block's buffers are appended: with 4 buffers here, the block's
    // buffer 1 becomes buffer 5.
    const quint32 chunks = quint32(m_chunks.size());
    m_chunks.append(block.m_chunks);
    // The block's records are made this list's in place, those dropped left out.
    Record *records = block.m_records.data();
    const quint32 *text = texts.constData();
    qsizetype kept = 0;
    auto next = dropped.cbegin();
    m_entryCharacters += block.m_entryCharacters;
    for (qsizetype i = 0; i < block.m_records.size(); ++i) {
        if (next != dropped.cend() && *next == i) {
            ++next;
            // Record i is still as the block made it, since writing has not gone past the rows
            // already visited, so entry(i) finds its own buffer. The dropped text stays in that
            // buffer and only leaves the count.
            m_entryCharacters -= block.entry(i).size();
            continue;
        }
        // Kept records close the gaps: of rows 0 to 3 with 1 dropped, row 2 moves to 1 and row 3
        // to 2.
        Record &record = records[kept++] = records[i];
        record.user = text[record.user];
        record.unit = text[record.unit];
        record.date = text[record.date];
        record.time = text[record.time];
        record.chunk += chunks;
    }
    block.m_records.resize(kept);
    m_records.append(block.m_records);
}

// Only the records move; the texts and buffers they refer to stay. m_projectOf runs parallel to
// the records and is not sorted with them, so this suits only a list without projects. Rows with
// equal numbers would come out in no fixed order.
void LogRows::sortByNumber() {
    std::sort(m_records.begin(), m_records.end(),
              [](const Record &a, const Record &b) { return a.number < b.number; });
}

TLogObject LogRows::at(qsizetype i) const {
    // toString() copies the entry, so the row does not depend on this list living on.
    TLogObject row{number(i), user(i), unit(i), date(i), time(i), entry(i).toString()};
    row.day = day(i);
    row.msecs = msecs(i);
    row.line = line(i);
    row.offsetMinutes = offsetMinutes(i);
    row.fromMoment = fromMoment(i);
    return row;
}

QStringView LogRows::entry(qsizetype i) const {
    const Record &record = m_records.at(i);
    const QString &chunk = m_chunks.at(record.chunk);
    if (record.entryLength == wholeChunk)
        return chunk;
    return QStringView(chunk).sliced(record.entryBegin, record.entryLength);
}

qsizetype LogRows::entryCharacters() const {
    return m_entryCharacters;
}

void LogRows::reserve(qsizetype rows, qsizetype entryCharacters) {
    reserveOrThrow(m_records, rows);
    // Makes sure a buffer is open, so that the room goes to the one appendRecord() fills next.
    if (m_openChunk < 0) {
        m_openChunk = m_chunks.size();
        m_chunks.append(QString());
    }
    m_chunks[m_openChunk].reserve(std::min(entryCharacters, chunkCharacters));
}

void LogRows::append(const TLogObject &row) {
    // The language does not fix the order in which these arguments are evaluated, so nothing may
    // rely on the order in which a row's new texts enter the table.
    appendRecord(row.number, textIndex(row.user), unitIndex(row.unit), textIndex(row.date),
                 textIndex(row.time), row.entry, row.day, row.msecs, row.line, row.offsetMinutes,
                 row.fromMoment);
}

quint32 LogRows::textIndex(const QString &text) {
    if (m_recent.isEmpty())
        m_recent.resize(recentSlots);
    // The slot follows from the address of the characters; its lowest four bits are left out
    // because they vary little between allocations. A clash merely replaces the slot and costs a
    // hash lookup.
    Recent &recent = m_recent[(quintptr(text.constData()) >> 4) % recentSlots];
    // The null check keeps an unused slot, whose index is 0, from answering for a null text.
    if (recent.text.constData() == text.constData() && recent.text.size() == text.size() &&
        !recent.text.isNull())
        return recent.index;
    auto it = m_textIndex.constFind(text);
    if (it == m_textIndex.cend()) {
        // The place is the table's size before the text is added, which keeps the hash and the
        // list in step.
        it = m_textIndex.insert(text, quint32(m_texts.size()));
        m_texts.append(text);
    }
    recent = {text, it.value()};
    return it.value();
}

quint32 LogRows::unitIndex(const QString &unit) {
    const quint32 index = textIndex(unit);
    nameUnit(index);
    return index;
}

void LogRows::nameUnit(quint32 text) {
    // The text must already be in m_texts. Slots added for other texts hold -1, which marks them
    // as not named as units.
    if (m_unitNameOf.size() <= qsizetype(text))
        m_unitNameOf.resize(m_texts.size(), -1);
    qsizetype &name = m_unitNameOf[text];
    if (name >= 0)
        return;
    const QString unitName = truncatedUnit(m_texts.at(text));
    // Different unit texts can shorten to the same name and then share one place in m_unitNames.
    auto it = m_unitNameIndex.constFind(unitName);
    if (it == m_unitNameIndex.cend()) {
        it = m_unitNameIndex.insert(unitName, m_unitNames.size());
        m_unitNames.append(unitName);
    }
    name = it.value();
}

template <class Text>
void LogRows::appendRecord(int number, quint32 user, quint32 unit, quint32 date, quint32 time,
                           const Text &entry, qint32 day, qint32 msecs, qint32 line,
                           qint32 offsetMinutes, bool fromMoment) {
    m_entryCharacters += entry.size();
    // A long entry gets a buffer of its own while m_openChunk stays put, so shorter entries after
    // it go on filling the open buffer.
    if (entry.size() >= longEntryCharacters) {
        m_records.append({number, user, unit, date, time, day, msecs, line, qint16(offsetMinutes),
                          fromMoment, quint32(m_chunks.size()), 0, wholeChunk});
        m_chunks.append(QString(entry));
        return;
    }
    if (m_openChunk < 0 || m_chunks.at(m_openChunk).size() + entry.size() > chunkCharacters) {
        m_openChunk = m_chunks.size();
        m_chunks.append(QString());
    }
    QString &chunk = m_chunks[m_openChunk];
    // The record is made before the entry is appended, because its start is the buffer's size
    // until then: with 100 characters held, an entry of 20 gets start 100 and length 20.
    m_records.append({number, user, unit, date, time, day, msecs, line, qint16(offsetMinutes),
                      fromMoment, quint32(m_openChunk), quint32(chunk.size()),
                      quint32(entry.size())});
    chunk.append(entry);
}
