/*
 * Keeps work log entries in an INI file that is opened again for each operation. Changes take the
 * file's lock before reading it and hold it through the write, so a number or condition worked out
 * from the contents still holds when the values are written. append() first tries to add at the
 * file's end and otherwise loads the whole file. Bulk reading runs through forEachBlock(), whose
 * blocks readAll() gathers into a list and forEachEntry() hands on one entry at a time.
 */
#include "worklog/WorkLogFile.h"

#include "platform/rtl/CheckedList.h"
#include "platform/rtl/EOutOfMemory.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"
#include "platform/rtl/IniFileAppend.h"
#include "platform/rtl/IniFileLock.h"
#include "worklog/EntryLine.h"
#include "worklog/EntryMoment.h"
#include "worklog/WorkLogReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <climits>
#include <vector>

namespace {

const QString defaultsSection = QStringLiteral("DEFAULTS");
const QString logCountKey = QStringLiteral("LOGCOUNT");
const QLatin1StringView entryPrefix("LOGENTRY");

// The number of an entry section; 0 for any other section. Only the form the log writes
// counts: decimal digits without leading zeros, the prefix in any case.
template <typename Char> int entryNumber(const Char *section, qsizetype size) {
    // Compared by hand: the library's case-insensitive compare costs more than the rest of
    // reading an entry's name.
    if (size < entryPrefix.size())
        return 0;
    for (qsizetype i = 0; i < entryPrefix.size(); ++i) {
        const auto c = std::make_unsigned_t<Char>(section[i]);
        // Only a to z are raised to capitals, so "LogEntry7" matches; entryPrefix itself must
        // therefore stay in capitals.
        if ((c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) != entryPrefix[i].unicode())
            return 0;
    }
    const qsizetype digits = size - entryPrefix.size();
    // "LOGENTRY07" must not count as entry 7, since sectionName(7) gives "LOGENTRY7" and would
    // address another section. Ten digits at most also keep the qint64 sum from overflowing.
    if (digits == 0 || digits > 10 || section[entryPrefix.size()] == '0')
        return 0;
    qint64 number = 0;
    for (qsizetype i = entryPrefix.size(); i < size; ++i) {
        const auto c = std::make_unsigned_t<Char>(section[i]);
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    // "LOGENTRY2147483648" has ten digits but exceeds INT_MAX, so it is no entry section.
    return number <= INT_MAX ? int(number) : 0;
}

int entryNumber(QStringView section) {
    return entryNumber(section.utf16(), section.size());
}

// The number is passed separately because append() writes under a new one and ignores
// entry.number.
void writeValues(TIniFile &ini, int number, const WorkLogEntry &entry) {
    const QString section = WorkLogFile::sectionName(number);
    ini.WriteString(section, QStringLiteral("USER"), entry.user);
    ini.WriteString(section, QStringLiteral("UNIT"), entry.unit);
    ini.WriteString(section, QStringLiteral("DATE"), entry.date);
    ini.WriteString(section, QStringLiteral("TIME"), entry.time);
    if (!entry.moment.isEmpty())
        ini.WriteString(section, EntryMoment::key, entry.moment);
    if (!entry.line.isEmpty())
        ini.WriteString(section, EntryLine::key, entry.line);
    ini.WriteString(section, QStringLiteral("ENTRY"), entry.entry);
}

// The entry of that number as the section read holds it; none without the section.
std::optional<WorkLogEntry> entryIn(const TIniFile &ini, int number) {
    const QString section = WorkLogFile::sectionName(number);
    if (!ini.SectionExists(section))
        return std::nullopt;
    const auto read = [&](const QString &key) { return ini.ReadString(section, key, QString()); };
    // The values are matched to the members by position, so this order must follow WorkLogEntry,
    // where the entry text stands before moment and line, unlike the order writeValues() uses.
    return WorkLogEntry{number,
                        read(QStringLiteral("USER")),
                        read(QStringLiteral("UNIT")),
                        read(QStringLiteral("DATE")),
                        read(QStringLiteral("TIME")),
                        read(QStringLiteral("ENTRY")),
                        read(EntryMoment::key),
                        read(EntryLine::key)};
}

} // namespace

WorkLogFile::WorkLogFile(QString fileName)
    : m_fileName(std::move(fileName)) {}

QString WorkLogFile::fileNameFor(const QString &projectFileName) {
    // chopped() must not be asked for more characters than there are; a name shorter than three
    // becomes just "log".
    return projectFileName.chopped(qMin<qsizetype>(3, projectFileName.size())) +
           QStringLiteral("log");
}

QString WorkLogFile::sectionName(int number) {
    return entryPrefix + QString::number(number);
}

int WorkLogFile::entryNumberOf(QStringView section) {
    return entryNumber(section);
}

int WorkLogFile::entryNumberOf(QByteArrayView section) {
    return entryNumber(section.data(), section.size());
}

bool WorkLogFile::createIfMissing() const {
    if (QFileInfo::exists(m_fileName))
        return false;
    // Another IDE may be creating the log and adding to it right now.
    const IniFileLock lock(m_fileName);
    // Asked again under the lock: a log created since the first check may already hold entries,
    // and writing 0 would reset its count. The first check spares the lock when the file is there.
    if (QFileInfo::exists(m_fileName))
        return false;
    TIniFile ini(m_fileName);
    ini.WriteInteger(defaultsSection, logCountKey, 0);
    return true;
}

namespace {

int numberAfter(int highest, const QString &fileName) {
    // Adding 1 to INT_MAX would overflow, so a used-up range ends in an exception before a number
    // is chosen.
    if (highest == INT_MAX)
        throw EInOutError(QCoreApplication::translate(
                              "WorkLogFile", "Cannot write %1: the log has given out every entry "
                                             "number")
                              .arg(QDir::toNativeSeparators(fileName)));
    return highest + 1;
}

} // namespace

int WorkLogFile::append(const WorkLogEntry &entry) const {
    return EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Writing, [&] {
        const IniFileLock lock(m_fileName);
        // A long log is not read whole: only its head changes, and the entry goes at its end.
        IniFileAppend file(m_fileName);
        std::atomic<int> highestEntry = 0;
        const auto eachSection = [&highestEntry](QByteArrayView name) {
            const int number = entryNumberOf(name);
            // Raises the maximum without a lock, which stays right even if sections are reported
            // from several threads. With 5 stored and 9 met, the first exchange stores 9 while
            // highest is still 5; the next one fails, loads 9 into highest and ends the loop.
            for (int highest = highestEntry; number > highest;)
                highestEntry.compare_exchange_weak(highest, number);
        };
        if (file.open(defaultsSection, eachSection)) {
            TIniFile &head = file.head();
            // LOGCOUNT 3 beside a section LOGENTRY8 gives 9; LOGCOUNT 12 with entry 12 erased
            // gives 13, so the erased number is not used again. A negative count is treated as 0.
            const int number =
                numberAfter(qMax(qMax(0, head.ReadInteger(defaultsSection, logCountKey, 0)),
                                 highestEntry.load()),
                            m_fileName);
            head.WriteInteger(defaultsSection, logCountKey, number);
            // Only a commit that reports true ends here. Otherwise the whole-file way below starts
            // over and works out the number anew, relying on the failed commit having left no
            // entry behind.
            if (file.commit([&](TIniFile &tail) { writeValues(tail, number, entry); }))
                return number;
        }
        TIniFile ini(m_fileName);
        int highest = qMax(0, ini.ReadInteger(defaultsSection, logCountKey, 0));
        ini.ForEachSection([&highest](QStringView section, const IniDocument::SectionValues &) {
            highest = qMax(highest, entryNumber(section));
        });
        const int number = numberAfter(highest, m_fileName);
        // Groups the new count and the entry's values, so that they reach the file as one change.
        ini.BeginUpdate();
        ini.WriteInteger(defaultsSection, logCountKey, number);
        writeValues(ini, number, entry);
        ini.EndUpdate();
        return number;
    });
}

std::optional<WorkLogEntry> WorkLogFile::entry(int number) const {
    return EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Reading, [&] {
        const IniFileLock lock(m_fileName);
        return entryIn(TIniFile(m_fileName), number);
    });
}

bool WorkLogFile::rewriteIf(const WorkLogEntry &entry, const StillSo &stillSo) const {
    return EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Writing, [&] {
        const IniFileLock lock(m_fileName);
        TIniFile ini(m_fileName);
        // stillSo gets an empty optional when the section is gone. If it agrees even then,
        // writeValues() creates the section again, so a caller that wants only existing entries
        // changed must refuse that case.
        if (!stillSo(entryIn(ini, entry.number)))
            return false;
        ini.BeginUpdate();
        writeValues(ini, entry.number, entry);
        ini.EndUpdate();
        return true;
    });
}

bool WorkLogFile::eraseIf(int number, const StillSo &stillSo) const {
    return EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Writing, [&] {
        const IniFileLock lock(m_fileName);
        TIniFile ini(m_fileName);
        if (!stillSo(entryIn(ini, number)))
            return false;
        // A single call makes the whole change, so it needs no BeginUpdate() and EndUpdate()
        // around it.
        ini.EraseSection(sectionName(number));
        return true;
    });
}

void WorkLogFile::rewrite(const WorkLogEntry &entry) const {
    EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Writing, [&] {
        // 0 is the default of WorkLogEntry::number and would write "LOGENTRY0", which
        // entryNumber() does not count as an entry, so the values would never be listed.
        Q_ASSERT(entry.number > 0);
        const IniFileLock lock(m_fileName);
        TIniFile ini(m_fileName);
        ini.BeginUpdate();
        writeValues(ini, entry.number, entry);
        ini.EndUpdate();
    });
}

bool WorkLogFile::rewriteText(int number, const QString &entry) const {
    return EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Writing, [&] {
        const IniFileLock lock(m_fileName);
        TIniFile ini(m_fileName);
        // Without this check WriteString() would create a section holding nothing but ENTRY for a
        // number the log lacks.
        if (!ini.SectionExists(sectionName(number)))
            return false;
        ini.WriteString(sectionName(number), QStringLiteral("ENTRY"), entry);
        return true;
    });
}

bool WorkLogFile::erase(int number) const {
    return EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Writing, [&] {
        const IniFileLock lock(m_fileName);
        TIniFile ini(m_fileName);
        if (!ini.SectionExists(sectionName(number)))
            return false;
        ini.EraseSection(sectionName(number));
        return true;
    });
}

QList<WorkLogEntry> WorkLogFile::readAll(bool *damaged) const {
    return EOutOfMemory::naming(m_fileName, EOutOfMemory::Doing::Reading, [&] {
        // The blocks are kept until the last, so the list is made once at its size.
        std::vector<std::vector<WorkLogEntry>> blocks;
        qsizetype count = 0;
        const bool ordered = forEachBlock(
            [&](std::vector<WorkLogEntry> &block) {
                count += qsizetype(block.size());
                // The block may be moved from because forEachBlock() resets it right after this
                // call.
                blocks.push_back(std::move(block));
            },
            damaged);
        QList<WorkLogEntry> entries;
        reserveOrThrow(entries, count);
        for (std::vector<WorkLogEntry> &block : blocks) {
            for (WorkLogEntry &entry : block)
                entries.append(std::move(entry));
            // Frees each emptied block at once, rather than holding all of them until the list is
            // complete.
            block = {};
        }
        // Sorting is needed only when the sections stand out of order in the file, which
        // forEachBlock() reports by returning false.
        if (!ordered)
            std::sort(
                entries.begin(), entries.end(),
                [](const WorkLogEntry &a, const WorkLogEntry &b) { return a.number < b.number; });
        return entries;
    });
}

bool WorkLogFile::forEachEntry(const std::function<void(WorkLogEntry &entry)> &visit,
                               bool *damaged) const {
    // Nothing is sorted here, since entries are passed on as they come; the result tells the
    // caller whether it has to sort.
    return forEachBlock(
        [&visit](std::vector<WorkLogEntry> &block) {
            for (WorkLogEntry &entry : block)
                visit(entry);
        },
        damaged);
}

bool WorkLogFile::forEachBlock(const std::function<void(std::vector<WorkLogEntry> &entries)> &take,
                               bool *damaged) const {
    createIfMissing();
    WorkLogReader reader(m_fileName);
    // Each block's entries wait for the blocks before them; the reader parses only a few ahead.
    std::vector<std::vector<WorkLogEntry>> blocks(std::size_t(reader.blockCount()));
    // The first callback fills a block's slot, the second trims it and hands it on. The vector of
    // slots is not resized in between, so filling one slot never moves another.
    return reader.read(
        [&](WorkLogReader::Entries &entries) {
            // Each call has its own cache, so calls for different blocks share no changing state
            // here.
            IniValueCache cache;
            const auto text = [&](QByteArrayView bytes, std::size_t key) {
                return reader.text(bytes, key, cache);
            };
            std::vector<WorkLogEntry> &read = blocks[std::size_t(entries.block())];
            // The numbers 0 to 6 tell reader.text() which key a value belongs to. Every entry must
            // be pushed, even an empty one: the second callback finds dropped entries by their
            // position in this vector.
            for (WorkLogReader::Entry e; entries.next(e);)
                read.push_back({e.number, text(e.user, 0), text(e.unit, 1), text(e.date, 2),
                                text(e.time, 3), text(e.entry, 4), text(e.moment, 5),
                                text(e.line, 6)});
        },
        [&](qsizetype block, const QList<qsizetype> &dropped) {
            std::vector<WorkLogEntry> &read = blocks[std::size_t(block)];
            if (!dropped.isEmpty()) {
                std::vector<WorkLogEntry> kept;
                kept.reserve(read.size() - std::size_t(dropped.size()));
                // One pass with one iterator suffices as long as the positions rise. With five
                // entries and 1 and 3 dropped, room is reserved for 5 - 2 = 3, and entries 0, 2
                // and 4 are kept in order.
                auto next = dropped.cbegin();
                for (qsizetype i = 0; i < qsizetype(read.size()); ++i) {
                    if (next != dropped.cend() && *next == i)
                        ++next;
                    else
                        kept.push_back(std::move(read[std::size_t(i)]));
                }
                read = std::move(kept);
            }
            take(read);
            // Releases the block whether or not take() moved its contents away, so that memory
            // does not grow with the whole log when the caller keeps nothing.
            read = {};
        },
        damaged);
}
