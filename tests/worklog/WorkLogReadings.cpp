/*
 * Reads a work log in two ways into the same plain structure, so that tests can compare the
 * results with ==. One way parses all bytes as a single document and works out the order itself;
 * the other goes through the block reader, gathers the entries block by block and joins them
 * afterwards.
 */
#include "WorkLogReadings.h"

#include "platform/rtl/IniDocument.h"
#include "worklog/WorkLogFile.h"
#include "worklog/WorkLogReader.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Compares before it appends, or the entry would be measured against itself. Once false the flag
// stays false: 5, 2, 9 is out of order although 9 follows 2. Equal numbers count as out of order
// too.
void take(WorkLogReading &reading, WorkLogEntry entry) {
    if (!reading.entries.isEmpty())
        reading.ordered = reading.ordered && reading.entries.last().number < entry.number;
    reading.entries.append(std::move(entry));
}

// The reader tells the order itself.
void takeInOrderGiven(WorkLogReading &reading, WorkLogEntry entry) {
    reading.entries.append(std::move(entry));
}

} // namespace

void PrintTo(const WorkLogReading &reading, std::ostream *os) {
    *os << (reading.damaged ? "damaged, " : "") << (reading.ordered ? "" : "out of order, ")
        << reading.entries.size() << " entries:";
    for (const WorkLogEntry &e : reading.entries) {
        *os << " [" << e.number;
        for (const QString *value : {&e.user, &e.unit, &e.date, &e.time, &e.entry, &e.moment})
            *os << " \"" << value->toStdString() << '"';
        *os << ']';
    }
}

WorkLogReading readWholeDocument(const QByteArray &bytes) {
    // The order must match the indexes of found below, which follow the fields of WorkLogEntry
    // after its number.
    static constexpr QStringView keys[] = {u"USER", u"UNIT", u"DATE", u"TIME", u"ENTRY", u"MOMENT"};
    WorkLogReading reading;
    const IniDocument document = IniDocument::fromBytes(bytes);
    reading.damaged = document.hasUnparsedLines();
    document.forEachSection([&](QStringView name, const IniDocument::SectionValues &values) {
        // Zero marks a section that is no entry, such as DEFAULTS.
        const int number = WorkLogFile::entryNumberOf(name);
        if (number == 0)
            return;
        // Made anew for each section, so a missing key can't inherit the value of the section
        // before.
        std::optional<QString> found[std::size(keys)];
        values.read(keys, found);
        // Every entry section, also one whose text is blank or missing.
        take(reading, {number, found[0].value_or(QString()), found[1].value_or(QString()),
                       found[2].value_or(QString()), found[3].value_or(QString()),
                       found[4].value_or(QString()), found[5].value_or(QString())});
    });
    return reading;
}

WorkLogReading readInBlocks(const QString &fileName, qsizetype blockSize) {
    WorkLogReading reading;
    WorkLogReader reader(fileName, blockSize);
    // One list for each block, so the order in which blocks are read doesn't matter.
    std::vector<QList<WorkLogEntry>> blocks(std::size_t(reader.blockCount()));
    const auto text = [&reader](QByteArrayView bytes) {
        return bytes.isNull() ? QString() : reader.decode(bytes);
    };
    reading.ordered = reader.read(
        [&](WorkLogReader::Entries &entries) {
            for (WorkLogReader::Entry e; entries.next(e);)
                blocks[std::size_t(entries.block())].append({e.number, text(e.user), text(e.unit),
                                                             text(e.date), text(e.time),
                                                             text(e.entry), text(e.moment)});
        },
        [&](qsizetype block, const QList<qsizetype> &dropped) {
            // The dropped values are positions in this list, not entry numbers: with entries 4, 1,
            // 6 and dropped {1}, entries 4 and 6 remain. The first callback must therefore append
            // every entry it is given.
            const QList<WorkLogEntry> &read = blocks[std::size_t(block)];
            for (qsizetype i = 0; i < read.size(); ++i) {
                if (!dropped.contains(i))
                    takeInOrderGiven(reading, read[i]);
            }
        },
        &reading.damaged);
    return reading;
}
