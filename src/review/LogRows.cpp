#include "review/LogRows.h"

#include "review/ReviewText.h"
#include "worklog/WorkLogFile.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr qsizetype recentSlots = 1024;
constexpr qint32 notConverted = TLogObject::unreadable - 1;
// An entry this long is kept as read: copying it into the shared buffer would cost as much as
// the rest of a usual log.
constexpr qsizetype longEntryCharacters = 64 * 1024;

} // namespace

LogRows::LogRows(const QList<TLogObject> &rows) {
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
    LogRows rows;
    // Dates and times are converted once per distinct text.
    const TFormatSettings &settings = FormatSettings();
    QList<qint32> converted;
    const auto convert = [&](quint32 text, auto convertText) {
        if (converted.size() <= qsizetype(text))
            converted.resize(rows.m_texts.size(), notConverted);
        qint32 &value = converted[text];
        if (value == notConverted)
            value = convertText(rows.m_texts.at(text), settings);
        return value;
    };
    const bool ordered = WorkLogFile(fileName).forEachEntry(
        [&](WorkLogEntry &e) {
            const quint32 date = rows.textIndex(e.date);
            const quint32 time = rows.textIndex(e.time);
            rows.appendRecord(e.number, rows.textIndex(e.user), rows.unitIndex(e.unit), date, time,
                              e.entry, convert(date, TLogObject::dayOf),
                              convert(time, TLogObject::msecsOf));
        },
        damaged);
    rows.m_recent.clear();
    if (!ordered)
        rows.sortByNumber();
    // Grown by doubling: what was not used goes back.
    rows.m_records.squeeze();
    rows.m_entries.squeeze();
    return rows;
}

void LogRows::sortByNumber() {
    QList<qsizetype> order(size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(),
              [this](qsizetype a, qsizetype b) { return number(a) < number(b); });
    QList<Record> records;
    records.reserve(size());
    QString entries;
    entries.reserve(m_entries.size());
    for (const qsizetype i : order) {
        Record record = m_records.at(i);
        record.entryBegin = entries.size();
        if (record.longEntry < 0)
            entries.append(entry(i));
        records.append(record);
    }
    m_records = std::move(records);
    m_entries = std::move(entries);
}

TLogObject LogRows::at(qsizetype i) const {
    TLogObject row{number(i), user(i), unit(i), date(i), time(i), entry(i).toString()};
    row.day = day(i);
    row.msecs = msecs(i);
    return row;
}

QStringView LogRows::entry(qsizetype i) const {
    const Record &record = m_records.at(i);
    if (record.longEntry >= 0)
        return m_longEntries.at(record.longEntry);
    const qint64 begin = record.entryBegin;
    const qint64 end = i + 1 < size() ? m_records.at(i + 1).entryBegin : m_entries.size();
    return QStringView(m_entries).sliced(begin, end - begin);
}

qsizetype LogRows::entryCharacters() const {
    qsizetype characters = m_entries.size();
    for (const QString &entry : m_longEntries)
        characters += entry.size();
    return characters;
}

void LogRows::reserve(qsizetype rows, qsizetype entryCharacters) {
    m_records.reserve(rows);
    m_entries.reserve(entryCharacters);
}

void LogRows::append(const TLogObject &row) {
    appendRecord(row.number, textIndex(row.user), unitIndex(row.unit), textIndex(row.date),
                 textIndex(row.time), row.entry, row.day, row.msecs);
}

quint32 LogRows::textIndex(const QString &text) {
    if (m_recent.isEmpty())
        m_recent.resize(recentSlots);
    Recent &recent = m_recent[(quintptr(text.constData()) >> 4) % recentSlots];
    if (recent.text.constData() == text.constData() && recent.text.size() == text.size() &&
        !recent.text.isNull())
        return recent.index;
    auto it = m_textIndex.constFind(text);
    if (it == m_textIndex.cend()) {
        it = m_textIndex.insert(text, quint32(m_texts.size()));
        m_texts.append(text);
    }
    recent = {text, it.value()};
    return it.value();
}

quint32 LogRows::unitIndex(const QString &unit) {
    const quint32 index = textIndex(unit);
    if (m_unitNameOf.size() <= qsizetype(index))
        m_unitNameOf.resize(m_texts.size(), -1);
    qsizetype &name = m_unitNameOf[index];
    if (name < 0) {
        const QString text = truncatedUnit(unit);
        auto it = m_unitNameIndex.constFind(text);
        if (it == m_unitNameIndex.cend()) {
            it = m_unitNameIndex.insert(text, m_unitNames.size());
            m_unitNames.append(text);
        }
        name = it.value();
    }
    return index;
}

void LogRows::appendRecord(int number, quint32 user, quint32 unit, quint32 date, quint32 time,
                           const QString &entry, qint32 day, qint32 msecs) {
    qint32 longEntry = -1;
    if (entry.size() >= longEntryCharacters) {
        longEntry = qint32(m_longEntries.size());
        m_longEntries.append(entry);
    }
    m_records.append(
        {number, user, unit, date, time, day, msecs, longEntry, qint64(m_entries.size())});
    if (longEntry < 0)
        m_entries.append(entry);
}
