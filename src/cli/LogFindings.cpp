/*
 * Reads a work log block by block and turns what is odd in it into report lines. logFindings hands
 * the reader two lambdas: parse fills the block's own BlockFindings, with findEntry testing each
 * entry, and take merges these into the totals, leaving out the findings of repeated entries. The
 * sets and counters that span blocks are changed by take alone, which needs the blocks in file
 * order. Once the read is over, the remarks on the whole log are worked out from those totals and
 * the parts are joined.
 */
#include "cli/LogFindings.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/IniBlockReader.h"
#include "platform/rtl/IniFile.h"
#include "worklog/EntryLine.h"
#include "worklog/EntryMoment.h"
#include "worklog/EntryNumberSet.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>
#include <QSet>

#include <climits>
#include <optional>
#include <vector>

namespace {

// The order matters: the index constants below point into this array, and the values read for a
// section follow it. The required keys must stay in front, since the test for missing ones walks
// the first kEntryKeys.
const QLatin1StringView keys[] = {QLatin1StringView("USER"),     QLatin1StringView("UNIT"),
                                  QLatin1StringView("DATE"),     QLatin1StringView("TIME"),
                                  QLatin1StringView("ENTRY"),    QLatin1StringView("MOMENT"),
                                  QLatin1StringView("LOGCOUNT"), QLatin1StringView("LINE")};
// The keys every entry has; MOMENT is optional: entries written before it have none.
constexpr std::size_t kEntryKeys = 5;
constexpr std::size_t kDate = 2;
constexpr std::size_t kTime = 3;
constexpr std::size_t kMoment = 5;
constexpr std::size_t kLogCount = 6;
constexpr std::size_t kLine = 7;

// What add does next, the highest number given out being highest.
QString nextEntryAfter(int highest) {
    // The test comes before highest + 1 is worked out, as that sum would overflow at INT_MAX. With
    // highest at 41 the text names 42; in a log without entries highest is 0 and it names 1.
    return highest == INT_MAX
               ? QCoreApplication::translate("LogFindings",
                                             "no entry number is left, so add refuses every new "
                                             "entry")
               : QCoreApplication::translate("LogFindings", "the next entry gets number %1")
                     .arg(highest + 1);
}

QString entriesHave(int count) {
    return count == 1 ? QCoreApplication::translate("LogFindings", "1 entry has")
                      : QCoreApplication::translate("LogFindings", "%1 entries have").arg(count);
}

// Section names compare on their ASCII letters only.
QByteArray foldedName(QByteArrayView name) {
    // Bytes outside A to Z pass unchanged, so DEFAULTS and Defaults fold alike, while accented
    // letters that differ in case stay apart.
    QByteArray folded = name.toByteArray();
    for (char &c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    }
    return folded;
}

// Folds a copy of the decoded name. Repeats already told are remembered in this form, whereas
// first copies are recognised by their folded raw bytes.
QString foldedName(QString name) {
    for (QChar &c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return name;
}

void appendLine(QByteArray &text, const QString &line) {
    text += line.toUtf8();
    text += '\n';
}

// Findings as report lines, in parts of about a megabyte, so that a long report grows without
// copying what it holds.
struct Lines {
    static constexpr qsizetype kPart = 1 << 20;
    qsizetype count = 0;
    std::vector<QByteArray> parts;

    // The size is tested before the line goes in, so a part may end above kPart. The 4096 spare
    // bytes let a last line of ordinary length fit without a reallocation that copies the whole
    // part.
    void append(const QString &finding) {
        if (parts.empty() || parts.back().size() >= kPart)
            parts.emplace_back().reserve(kPart + 4096);
        ++count;
        appendLine(parts.back(), finding);
    }
    // Takes over a block's finished text as a part of its own. squeeze gives back unused capacity,
    // because the parts are held until the report is done.
    void append(QByteArray part, qsizetype lines) {
        count += lines;
        part.squeeze();
        parts.push_back(std::move(part));
    }
};

// The findings of one block's entries, each a line.
struct EntryLines {
    qsizetype count = 0;
    QByteArray text;

    void append(const QString &finding) {
        ++count;
        appendLine(text, finding);
    }
};

// A section as one block holds it, with what it tells should it be the first of its name.
struct SectionFindings {
    QString name;
    int number = 0;    // as an entry; 0 for any other section
    QByteArray folded; // the name of any other section
    // Its findings: lines [foundBegin, foundEnd) of the block's text.
    qsizetype foundBegin = 0;
    // Both ends are byte offsets into EntryLines::text, taken before and after findEntry runs; the
    // number of lines between them is foundCount. For a section that is no entry all three stay 0.
    qsizetype foundEnd = 0;
    qsizetype foundCount = 0;
    bool unconverted = false; // its DATE does not convert
    bool otherLocale = false; // its DATE converts to another day than its MOMENT
    bool defaults = false;
    std::optional<QString> logCount; // of a DEFAULTS section
};

// Carries one block's results from parse to take. The sections keep the block's order, repeats
// included, since whether a copy is the first can be told only once the earlier blocks are known.
struct BlockFindings {
    qsizetype lines = 0;
    QList<IniDocument::UnparsedLine> unparsed; // numbered from the block's first line
    std::vector<SectionFindings> sections;
    EntryLines found; // of all its entries, in order
};

// Appends the entry's findings to the text of its block and sets the flags for the totals. It
// cannot know whether the entry is a repeat, so it reports regardless, and take cuts out the text
// of repeats by its offsets.
void findEntry(SectionFindings &section, EntryLines &found,
               const std::optional<QString> (&value)[std::size(keys)],
               const TFormatSettings &settings) {
    // The missing keys share one finding: an entry without DATE and TIME gives a single line
    // ending in "has no DATE, TIME" and counts once.
    QStringList missing;
    for (std::size_t k = 0; k < kEntryKeys; ++k) {
        if (!value[k])
            missing.append(QString(keys[k]));
    }
    const QString name = u'[' + section.name + u']';
    if (!missing.isEmpty())
        found.append(QCoreApplication::translate("LogFindings", "%1 has no %2")
                         .arg(name, missing.join(QStringLiteral(", "))));
    const std::optional<QString> &moment = value[kMoment];
    QDate momentDate;
    QTime momentTime;
    // momentDate has a meaning only when hasMoment is true, so the comparison with DATE asks for
    // that first. An absent MOMENT is no finding; one that does not read is.
    const bool hasMoment = moment && EntryMoment::read(*moment, momentDate, momentTime);
    if (moment && !hasMoment)
        found.append(QCoreApplication::translate(
                         "LogFindings", "%1 MOMENT \"%2\" is no ISO 8601 date and time with its "
                                        "UTC offset; DATE and TIME are read instead")
                         .arg(name, *moment));
    const QString readInstead =
        hasMoment ? QCoreApplication::translate("LogFindings", "the review reads MOMENT instead")
                  : QCoreApplication::translate("LogFindings", "the review shows it as stored");
    const std::optional<QString> &dateValue = value[kDate];
    QDate date;
    // A DATE raises at most one of the two flags. Stored as 03/04/2024 by a day-first locale, it
    // reads as 2024-03-04 under a month-first format while MOMENT says 2024-04-03, so otherLocale
    // is set. 05/05/2024 reads the same either way and gives no finding. Without a readable MOMENT
    // there is nothing to compare with.
    if (dateValue && !TryStrToDate(*dateValue, date, settings)) {
        section.unconverted = true;
        found.append(QCoreApplication::translate(
                         "LogFindings", "%1 DATE \"%2\" does not convert with the short date "
                                        "format \"%3\"; %4")
                         .arg(name, *dateValue, settings.ShortDateFormat, readInstead));
    } else if (dateValue && hasMoment && date != momentDate) {
        section.otherLocale = true;
        found.append(QCoreApplication::translate(
                         "LogFindings", "%1 DATE \"%2\" reads as %3 with the short date format "
                                        "\"%4\", but MOMENT says %5: written under another "
                                        "locale; the review reads MOMENT")
                         .arg(name, *dateValue, date.toString(Qt::ISODate),
                              settings.ShortDateFormat, momentDate.toString(Qt::ISODate)));
    }
    QTime time;
    // TIME is tested for conversion only, not compared with MOMENT, and it sets no flag, so the
    // totals for the whole log speak of dates alone.
    if (value[kTime] && !TryStrToTime(*value[kTime], time, settings))
        found.append(
            QCoreApplication::translate("LogFindings", "%1 TIME \"%2\" does not convert; %3")
                .arg(name, *value[kTime], readInstead));
    // A result of 0 marks a value that is not accepted, as line numbers start at 1. LINE is not
    // among the required keys, so an entry without it passes unremarked.
    if (value[kLine] && EntryLine::read(*value[kLine]) == 0)
        found.append(QCoreApplication::translate(
                         "LogFindings", "%1 LINE \"%2\" is no whole number from 1 up; the review "
                                        "shows no line and Open unit leaves the caret where it is")
                         .arg(name, *value[kLine]));
}

} // namespace

LogFindings logFindings(const QString &fileName, qsizetype blockSize) {
    IniBlockReader reader(fileName, blockSize);
    const TFormatSettings &settings = FormatSettings();
    const QByteArray defaults = QByteArrayLiteral("defaults");
    // One slot for each block, made before the read starts, so parse fills its own slot without
    // growing the vector.
    std::vector<BlockFindings> blocks(std::size_t(reader.blockCount()));
    const auto parse = [&](IniBlockReader::Block &block) {
        BlockFindings &findings = blocks[std::size_t(block.index())];
        for (IniBlockReader::Section read; block.next(read);) {
            SectionFindings &section = findings.sections.emplace_back();
            section.name = reader.decode(read.name);
            section.number = WorkLogFile::entryNumberOf(read.name);
            // An entry's name is told by its number alone: only one spelling has it.
            if (section.number == 0)
                section.folded = foldedName(read.name);
            // A null value is a key the section lacks. An empty one is kept, so it is tested for
            // conversion and not told as missing.
            std::optional<QString> value[std::size(keys)];
            for (std::size_t k = 0; k < std::size(keys); ++k) {
                if (!read.values[k].isNull())
                    value[k] = reader.decode(read.values[k]);
            }
            section.defaults = section.folded == defaults;
            if (section.defaults)
                section.logCount = value[kLogCount];
            if (section.number != 0) {
                section.foundBegin = findings.found.text.size();
                const qsizetype before = findings.found.count;
                findEntry(section, findings.found, value, settings);
                section.foundEnd = findings.found.text.size();
                section.foundCount = findings.found.count - before;
            }
        }
        findings.lines = block.lineCount();
        for (const IniBlockReader::UnparsedLine &line : block.unparsedLines())
            findings.unparsed.append({line.line, reader.decode(line.text)});
    };

    Lines unparsed;
    Lines repeated;
    Lines entries;
    // The sections read so far, and those told as repeated.
    EntryNumberSet entriesRead;
    QSet<QByteArray> othersRead;
    EntryNumberSet entriesTold;
    QSet<QString> othersTold;
    // Lines in the blocks taken so far. If they held 100, an unparsed line numbered 4 in the next
    // block is told as 100 + 4 + 1 = 105, since numbers within a block start at 0.
    qsizetype linesBefore = 0;
    int highest = 0;
    int unconverted = 0;
    int otherLocale = 0;
    bool defaultsRead = false;
    std::optional<QString> logCount;
    // Must run in file order: the first copy of a section is the first one met here, and line
    // numbers build on the blocks before. The slot is emptied at once, so a block's findings do
    // not stay there until the read ends.
    const auto take = [&](qsizetype index) {
        BlockFindings findings = std::move(blocks[std::size_t(index)]);
        blocks[std::size_t(index)] = {};
        for (const IniDocument::UnparsedLine &line : findings.unparsed)
            unparsed.append(
                QCoreApplication::translate("LogFindings", "line %1 is not INI syntax: %2")
                    .arg(linesBefore + line.number + 1)
                    .arg(line.text));
        linesBefore += findings.lines;
        // The findings of the entries kept, once one with findings is dropped.
        bool dropped = false;
        EntryLines kept;
        for (SectionFindings &section : findings.sections) {
            // For an entry the insert is itself the test, true when the number is new. Other names
            // are only looked up here and are added further down, once the copy is known to be the
            // first.
            const bool first = section.number != 0 ? entriesRead.insert(section.number)
                                                   : !othersRead.contains(section.folded);
            // Copying starts only at the first repeated entry that has findings. Say three entries
            // have 2, 1 and 3 findings and the second is a repeat: kept begins with the text
            // before it and a count of 2, the second is skipped, and the third adds 3, making 5.
            // Repeats met earlier in the block had no findings, so the text before needs no
            // cutting.
            if (!first && section.foundCount > 0 && !dropped) {
                dropped = true;
                kept.count = 0;
                kept.text = findings.found.text.first(section.foundBegin);
                for (const SectionFindings &before : findings.sections) {
                    if (&before == &section)
                        break;
                    kept.count += before.foundCount;
                }
            }
            if (!first) {
                // Only the first copy is read: a log joined to itself repeats every section.
                QString folded = section.number != 0 ? QString() : foldedName(section.name);
                // A section that stands three times gives one line: its second copy enters the
                // told set and the third finds it there.
                if (section.number != 0 ? entriesTold.insert(section.number)
                                        : !othersTold.contains(folded)) {
                    if (section.number == 0)
                        othersTold.insert(std::move(folded));
                    repeated.append(QCoreApplication::translate(
                                        "LogFindings",
                                        "[%1] stands more than once; only its first copy is read "
                                        "and written")
                                        .arg(section.name));
                }
                // Leaves before the totals, so a repeat neither adds to the date counts nor
                // replaces the first LOGCOUNT.
                continue;
            }
            if (section.number == 0) {
                othersRead.insert(std::move(section.folded));
                // The first DEFAULTS section decides even when it holds no LOGCOUNT; a later copy
                // has already been passed over as a repeat.
                if (section.defaults && !defaultsRead) {
                    defaultsRead = true;
                    logCount = std::move(section.logCount);
                }
                continue;
            }
            highest = qMax(highest, section.number);
            unconverted += section.unconverted ? 1 : 0;
            otherLocale += section.otherLocale ? 1 : 0;
            if (!dropped)
                continue;
            kept.count += section.foundCount;
            kept.text += QByteArrayView(findings.found.text)
                             .sliced(section.foundBegin, section.foundEnd - section.foundBegin);
        }
        // Mostly every entry of a block is kept, and so its findings as they are.
        if (!dropped)
            kept = std::move(findings.found);
        // A block with no findings left adds no empty part.
        if (kept.count > 0)
            entries.append(std::move(kept.text), kept.count);
    };
    // highest, logCount and the two date counters are final only after this call, so the remarks
    // on the whole log have to follow it.
    reader.read(keys, parse, take);

    Lines damage; // first: it explains the odd lines
    // Told in the words of the write's refusal, which is what the user meets next.
    if (!reader.damage().isEmpty())
        damage.append(QCoreApplication::translate("LogFindings",
                                                  "%1; add, edit and delete refuse to write it")
                          .arg(reader.damage()));
    Lines found; // about the whole log
    if (unconverted > 0)
        found.append(QCoreApplication::translate("LogFindings",
                                                 "%1 a DATE that does not convert in this locale")
                         .arg(entriesHave(unconverted)));
    if (otherLocale > 0)
        found.append(QCoreApplication::translate(
                         "LogFindings", "%1 a DATE written under another locale's date format")
                         .arg(entriesHave(otherLocale)));
    // The chain gives at most one finding. With highest at 9, a LOGCOUNT of 7 is told as too low
    // with 10 as the next number, while 12 passes in silence. A negative value is sorted out with
    // the non-numbers before the comparison.
    const std::optional<int> count = logCount ? iniInteger(*logCount) : std::nullopt;
    if (!logCount)
        found.append(QCoreApplication::translate("LogFindings", "LOGCOUNT is missing; %1")
                         .arg(nextEntryAfter(highest)));
    else if (!count || *count < 0)
        found.append(
            QCoreApplication::translate("LogFindings", "LOGCOUNT \"%1\" is not a number; %2")
                .arg(*logCount, nextEntryAfter(highest)));
    else if (*count < highest)
        found.append(QCoreApplication::translate(
                         "LogFindings", "LOGCOUNT %1 is below the highest entry number, %2; %3")
                         .arg(*count)
                         .arg(highest)
                         .arg(nextEntryAfter(highest)));
    else if (*count == INT_MAX)
        found.append(QCoreApplication::translate(
                         "LogFindings", "LOGCOUNT %1 is the highest entry number there is; %2")
                         .arg(*count)
                         .arg(nextEntryAfter(*count)));
    // The sum must take in the same five lists as the loop below, or count would not match the
    // lines handed over.
    LogFindings result{reader.encoding(),
                       damage.count + unparsed.count + repeated.count + entries.count + found.count,
                       {}};
    // This list sets the report order. The texts are moved, not copied, so a long report is not
    // held twice.
    for (Lines *part : {&damage, &unparsed, &repeated, &entries, &found}) {
        for (QByteArray &lines : part->parts)
            result.lines.push_back(std::move(lines));
        part->parts = {};
    }
    return result;
}
