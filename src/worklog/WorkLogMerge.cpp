#include "worklog/WorkLogMerge.h"

#include "platform/rtl/IniFile.h"
#include "platform/rtl/IniFileLock.h"
#include "worklog/WorkLogFile.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace {

const QString defaultsSection = QStringLiteral("DEFAULTS");
const QString logCountKey = QStringLiteral("LOGCOUNT");
constexpr QStringView keys[] = {u"USER", u"UNIT", u"DATE", u"TIME", u"ENTRY"};
constexpr std::size_t keyCount = std::size(keys);

// An entry's five values as read; a missing key is not an empty one.
using Values = std::array<std::optional<QString>, keyCount>;
using Entries = std::map<int, Values>;

Entries entriesOf(const TIniFile &ini) {
    Entries entries;
    ini.ForEachSection([&entries](QStringView section, const IniDocument::SectionValues &values) {
        const int number = WorkLogFile::entryNumberOf(section);
        if (number == 0)
            return;
        Values found;
        values.read(keys, found);
        entries.emplace(number, std::move(found));
    });
    return entries;
}

// Equal values give equal keys: each value is marked present or missing and ended.
QString identity(const Values &values) {
    QString key;
    for (const std::optional<QString> &value : values) {
        key += value ? u'+' : u'-';
        if (value)
            key += *value;
        key += QChar(0);
    }
    return key;
}

int logCount(const TIniFile &ini) {
    return qMax(0, ini.ReadInteger(defaultsSection, logCountKey, 0));
}

int highestNumber(const Entries &entries) {
    return entries.empty() ? 0 : entries.rbegin()->first;
}

std::optional<Values> find(const Entries &entries, int number) {
    const auto it = entries.find(number);
    return it == entries.end() ? std::nullopt : std::optional<Values>(it->second);
}

// Writes the values into the section, removing the keys the values lack.
void writeEntry(TIniFile &ini, int number, const Values &values) {
    const QString section = WorkLogFile::sectionName(number);
    for (std::size_t k = 0; k < keyCount; ++k) {
        const QString key = keys[k].toString();
        if (values[k])
            ini.WriteString(section, key, *values[k]);
        else
            ini.DeleteKey(section, key);
    }
}

} // namespace

WorkLogMerge::Result WorkLogMerge::merge(const TIniFile &base, TIniFile &ours,
                                         const TIniFile &theirs) {
    const Entries baseEntries = entriesOf(base);
    const Entries ourEntries = entriesOf(ours);
    const Entries theirEntries = entriesOf(theirs);

    // Theirs' versions that need a number of their own, by their number in theirs.
    std::map<int, Values> toAdd;
    Result result;
    ours.BeginUpdate();
    for (const auto &[number, baseValues] : baseEntries) {
        const std::optional<Values> mine = find(ourEntries, number);
        const std::optional<Values> their = find(theirEntries, number);
        if (their == baseValues || mine == their)
            continue;
        if (mine == baseValues) {
            if (their)
                writeEntry(ours, number, *their);
            else
                ours.EraseSection(WorkLogFile::sectionName(number));
            ++result.changedFromTheirs;
            continue;
        }
        const Conflict::Kind kind = !their  ? Conflict::ckOursEditedTheirsDeleted
                                    : !mine ? Conflict::ckOursDeletedTheirsEdited
                                            : Conflict::ckBothEdited;
        result.conflicts.append({kind, number});
        if (their)
            toAdd.emplace(number, *their);
    }

    // An entry added on both sides is kept once, whatever number each side gave it.
    QHash<QString, int> addedByUs;
    for (const auto &[number, values] : ourEntries) {
        if (!baseEntries.contains(number))
            ++addedByUs[identity(values)];
    }
    for (const auto &[number, values] : theirEntries) {
        if (baseEntries.contains(number))
            continue;
        const auto same = addedByUs.find(identity(values));
        if (same != addedByUs.end() && same.value() > 0)
            --same.value();
        else
            toAdd.emplace(number, values);
    }

    int next = std::max(
        {logCount(ours), highestNumber(ourEntries), logCount(base), highestNumber(baseEntries)});
    for (const auto &[theirNumber, values] : toAdd) {
        writeEntry(ours, ++next, values);
        ++result.addedFromTheirs;
        for (Conflict &conflict : result.conflicts) {
            if (conflict.number == theirNumber)
                conflict.keptAs = next;
        }
    }
    const bool counted =
        ours.ReadString(defaultsSection, logCountKey, QString()).trimmed() == QString::number(next);
    if (!counted)
        ours.WriteInteger(defaultsSection, logCountKey, next);
    ours.EndUpdate();
    return result;
}

WorkLogMerge::Result WorkLogMerge::mergeFiles(const QString &base, const QString &ours,
                                              const QString &theirs) {
    const TIniFile baseFile(base);
    const TIniFile theirFile(theirs);
    const IniFileLock lock(ours);
    TIniFile ourFile(ours);
    return merge(baseFile, ourFile, theirFile);
}

QString WorkLogMerge::describe(const Conflict &conflict) {
    switch (conflict.kind) {
    case Conflict::ckBothEdited:
        return QStringLiteral("entry %1 was edited on both sides: ours stays, theirs is kept as "
                              "entry %2")
            .arg(conflict.number)
            .arg(conflict.keptAs);
    case Conflict::ckOursEditedTheirsDeleted:
        return QStringLiteral("entry %1 was edited on our side and deleted on theirs: our edit "
                              "is kept")
            .arg(conflict.number);
    case Conflict::ckOursDeletedTheirsEdited:
        return QStringLiteral("entry %1 was deleted on our side and edited on theirs: their edit "
                              "is kept as entry %2")
            .arg(conflict.number)
            .arg(conflict.keptAs);
    }
    Q_UNREACHABLE();
}
