#pragma once

#include "review/TLogObject.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

// The review's row list, held compactly for long logs: one fixed record per row with its
// number, its date and time as converted once, and its user, unit, date and time as places in
// tables of the distinct texts, which a log holds few of; the entries' texts lie one after
// another in a few large buffers, but for very long ones, which are shared as read rather than
// copied. Copies share all of it. Positions count from 0 in file order.
class LogRows {
public:
    LogRows() = default;
    // Rows made one by one; their day and msecs are taken as they are.
    LogRows(const QList<TLogObject> &rows);
    LogRows(std::initializer_list<TLogObject> rows);

    // Every live entry of the work log file, in rising number order; the file is created when
    // missing, *damaged as WorkLogFile::readAll gives it. Throws EInOutError naming the file
    // when it cannot be read or created, EOutOfMemory naming it when memory runs short.
    static LogRows readAll(const QString &fileName, bool *damaged = nullptr);
    // The rows of several logs one after another, log by log, each row with the project of its
    // log (projects, in the logs' order); the logs are emptied.
    static LogRows join(std::vector<LogRows> &logs, const QStringList &projects);

    qsizetype size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    // The row at a position, made on request.
    TLogObject at(qsizetype i) const;

    int number(qsizetype i) const { return m_records.at(i).number; }
    // The entry's moment as every reader takes it: from its MOMENT key when that is valid,
    // else from DATE and TIME read with the locale's formats (TLogObject::unreadable when
    // they do not convert). The date as a Julian day, the time as milliseconds since midnight,
    // both the writer's local ones.
    qint32 day(qsizetype i) const { return m_records.at(i).day; }
    qint32 msecs(qsizetype i) const { return m_records.at(i).msecs; }
    bool hasReadableDateTime(qsizetype i) const {
        return day(i) != TLogObject::unreadable && msecs(i) != TLogObject::unreadable;
    }
    // As TLogObject: the offset of the clock day() and msecs() were read on, whether they
    // came from MOMENT, and the instant that orders the entries.
    qint32 offsetMinutes(qsizetype i) const { return m_records.at(i).offsetMinutes; }
    bool fromMoment(qsizetype i) const { return m_records.at(i).fromMoment; }
    qint64 moment(qsizetype i) const {
        const Record &record = m_records.at(i);
        return TLogObject::instantOf(record.day, record.msecs, record.offsetMinutes);
    }
    // The unit's line the entry was written at (EntryLine.h); 0 when it has none.
    int line(qsizetype i) const { return m_records.at(i).line; }
    // The project of a row of logs joined; a null text for the rows of one log.
    const QString &project(qsizetype i) const;
    bool hasProjects() const { return !m_projectOf.isEmpty(); }
    const QString &user(qsizetype i) const { return m_texts.at(m_records.at(i).user); }
    const QString &unit(qsizetype i) const { return m_texts.at(m_records.at(i).unit); }
    const QString &date(qsizetype i) const { return m_texts.at(m_records.at(i).date); }
    const QString &time(qsizetype i) const { return m_texts.at(m_records.at(i).time); }
    // The unit's name (truncatedUnit), and its place in unitNames().
    const QString &unitName(qsizetype i) const { return m_unitNames.at(unitNameIndex(i)); }
    qsizetype unitNameIndex(qsizetype i) const { return m_unitNameOf.at(m_records.at(i).unit); }
    // The stored, encoded entry; valid while this list or a copy of it lives.
    QStringView entry(qsizetype i) const;
    // How many characters the stored entries hold together.
    qsizetype entryCharacters() const;
    // How many sections of the file were further copies of an entry and passed over: only the
    // first copy of each is read.
    qsizetype repeatedEntries() const { return m_repeatedEntries; }

    // The place in texts() of a row's user.
    qsizetype userIndex(qsizetype i) const { return m_records.at(i).user; }
    // The distinct texts of every field, and the distinct unit names.
    const QStringList &texts() const { return m_texts; }
    const QStringList &unitNames() const { return m_unitNames; }

    void reserve(qsizetype rows, qsizetype entryCharacters);
    void append(const TLogObject &row);

private:
    static LogRows read(const QString &fileName, bool *damaged);
    struct Record {
        qint32 number;
        quint32 user;
        quint32 unit;
        quint32 date;
        quint32 time;
        qint32 day;
        qint32 msecs;
        qint32 line;
        qint16 offsetMinutes;
        bool fromMoment;
        quint32 chunk; // the place in m_chunks of the buffer that holds the entry
        quint32 entryBegin;
        quint32 entryLength; // wholeChunk: a very long entry, alone in its buffer
    };
    static constexpr quint32 wholeChunk = 0xFFFFFFFF;

    // A text met again is most often the very string met before (the log's reader shares
    // equal values): it is first looked up by where its characters lie. The slot holds the
    // string, so that place cannot be reused by another text meanwhile.
    struct Recent {
        QString text;
        quint32 index = 0;
    };

    quint32 textIndex(const QString &text);
    // Rows in rising number order, for a file whose sections were moved around.
    void sortByNumber();
    quint32 unitIndex(const QString &unit);
    // Makes the unit name of a text that is a unit.
    void nameUnit(quint32 text);
    template <class Text>
    void appendRecord(int number, quint32 user, quint32 unit, quint32 date, quint32 time,
                      const Text &entry, qint32 day, qint32 msecs, qint32 line,
                      qint32 offsetMinutes, bool fromMoment);
    // Appends the rows of a block read on its own but those at the places dropped.
    void appendBlock(LogRows &block, const QList<qsizetype> &dropped);

    QList<Record> m_records;
    QStringList m_chunks;
    qsizetype m_openChunk = -1; // the buffer that entries are appended to
    qsizetype m_entryCharacters = 0;
    qsizetype m_repeatedEntries = 0;
    QStringList m_texts;
    QList<qsizetype> m_unitNameOf; // per text: its place in m_unitNames when it is a unit
    QStringList m_unitNames;
    QHash<QString, quint32> m_textIndex;
    QHash<QString, qsizetype> m_unitNameIndex;
    QList<Recent> m_recent;
    QStringList m_projects;
    QList<quint32> m_projectOf; // per row, its place in m_projects; empty for one log
};
