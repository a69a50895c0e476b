#include "worklog/WorkLogMerge.h"

#include "platform/rtl/CoreThreads.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"
#include "platform/rtl/IniFileLock.h"
#include "platform/rtl/RunAtOnce.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <vector>

namespace {

const QString defaultsSection = QStringLiteral("DEFAULTS");
const QString logCountKey = QStringLiteral("LOGCOUNT");
constexpr QStringView keys[] = {u"USER", u"UNIT", u"DATE", u"TIME", u"MOMENT", u"LINE", u"ENTRY"};
constexpr std::size_t keyCount = std::size(keys);

// An entry's values as read; a missing key is not an empty one.
using Values = std::array<std::optional<QString>, keyCount>;

// The values in 128 bits: equal values give equal digests, different ones the same digest
// with a chance of about one in 2^128. A merge keeps only the digests of the three logs, not
// their texts, and reads the few values it writes again.
struct Digest {
    std::size_t a = 0x243F6A8885A308D3;
    std::size_t b = 0x13198A2E03707344;

    bool operator==(const Digest &) const = default;
};

[[maybe_unused]] std::size_t qHash(const Digest &digest, std::size_t seed = 0) {
    return digest.a ^ seed;
}

Digest digestOf(const Values &values) {
    Digest digest;
    for (const std::optional<QString> &value : values) {
        // Present or missing, then the text, each step seeded with all before it.
        digest.a = digest.a * 0x100000001B3 + (value ? 1 : 2);
        digest.b = digest.b * 0xC6A4A7935BD1E995 + (value ? 1 : 2);
        if (value) {
            digest.a = ::qHash(QStringView(*value), digest.a);
            digest.b = ::qHash(QStringView(*value), digest.b);
        }
    }
    return digest;
}

struct Entry {
    int number;
    Digest digest;
};
// In rising number order.
using Entries = std::vector<Entry>;

// The sections are digested in runs at once: a side holds up to a million entries.
Entries entriesOf(const TIniFile &ini) {
    const qsizetype places = ini.SectionPlaces();
    const qsizetype runs = std::clamp<qsizetype>(places / 16384, 1, QThread::idealThreadCount());
    std::vector<Entries> parts(static_cast<std::size_t>(runs));
    const auto digestRun = [&](qsizetype run) {
        Entries &part = parts[std::size_t(run)];
        ini.ForEachSection(places * run / runs, places * (run + 1) / runs,
                           [&](QStringView section, const IniDocument::SectionValues &values) {
                               const int number = WorkLogFile::entryNumberOf(section);
                               if (number == 0)
                                   return;
                               Values read;
                               values.read(keys, read);
                               part.push_back({number, digestOf(read)});
                           });
    };
    runAtOnce(runs, digestRun);
    Entries entries;
    entries.reserve(std::size_t(ini.SectionCount()));
    for (const Entries &part : parts)
        entries.insert(entries.end(), part.begin(), part.end());
    const auto byNumber = [](const Entry &x, const Entry &y) { return x.number < y.number; };
    if (!std::is_sorted(entries.begin(), entries.end(), byNumber))
        std::sort(entries.begin(), entries.end(), byNumber);
    return entries;
}

std::optional<Digest> find(const Entries &entries, int number) {
    const auto it = std::lower_bound(entries.begin(), entries.end(), number,
                                     [](const Entry &e, int n) { return e.number < n; });
    return it != entries.end() && it->number == number ? std::optional<Digest>(it->digest)
                                                       : std::nullopt;
}

Values valuesOf(const TIniFile &ini, int number) {
    const QString section = WorkLogFile::sectionName(number);
    const QStringList present = ini.ReadSection(section);
    Values values;
    for (std::size_t k = 0; k < keyCount; ++k) {
        const QString key = keys[k].toString();
        if (present.contains(key, Qt::CaseInsensitive))
            values[k] = ini.ReadString(section, key, QString());
    }
    return values;
}

int logCount(const TIniFile &ini) {
    return qMax(0, ini.ReadInteger(defaultsSection, logCountKey, 0));
}

int highestNumber(const Entries &entries) {
    return entries.empty() ? 0 : entries.back().number;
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

// A side in another encoding, of other bytes, holding conflict markers or cut short reads as a
// side that deleted its entries: such a side stops the merge before anything is written.
void requireWorkLog(const TIniFile &side, const QString &role) {
    if (!side.HasUnparsedLines())
        return;
    throw EInOutError(
        QCoreApplication::translate("WorkLogMerge",
                                    "Cannot merge: %1 does not read as a work log (%2, line %3 "
                                    "is not INI syntax)")
            .arg(role, QDir::toNativeSeparators(side.FileName()))
            .arg(side.UnparsedLines().constFirst().number));
}

// The result holds every entry of ours the merge did not take theirs' edit or delete for, and
// every version of theirs' that the base did not hold alike; a merge that would write less
// stops instead.
void requireNothingDropped(const Entries &base, const Entries &mine, const Entries &their,
                           const Entries &result) {
    QHash<Digest, int> kept;
    for (const Entry &entry : result)
        ++kept[entry.digest];
    const auto fail = [](const char *side, int number) {
        throw EInOutError(QCoreApplication::translate(
                              "WorkLogMerge", "Cannot merge: entry %1 of %2 would be lost; nothing "
                                              "is written")
                              .arg(number)
                              .arg(QLatin1StringView(side)));
    };
    for (const Entry &entry : mine) {
        const bool tookTheirs =
            find(base, entry.number) == entry.digest && find(their, entry.number) != entry.digest;
        if (!tookTheirs && find(result, entry.number) != entry.digest)
            fail("ours", entry.number);
    }
    for (const Entry &entry : their) {
        if (find(base, entry.number) != entry.digest && !kept.contains(entry.digest))
            fail("theirs", entry.number);
    }
}

} // namespace

WorkLogMerge::Result WorkLogMerge::merge(const TIniFile &base, TIniFile &ours,
                                         const TIniFile &theirs,
                                         const std::function<void(TIniFile &result)> &madeResult) {
    requireWorkLog(ours, QStringLiteral("ours"));
    requireWorkLog(theirs, QStringLiteral("theirs"));
    // Each side read on a thread of its own: on long logs that is most of the merge.
    Entries baseEntries;
    Entries theirEntries;
    CoreThreads::Task baseRead([&] { baseEntries = entriesOf(base); });
    CoreThreads::Task theirRead([&] { theirEntries = entriesOf(theirs); });
    const Entries ourEntries = entriesOf(ours);
    baseRead.wait();
    theirRead.wait();

    // Theirs' versions that need a number of their own, by their number in theirs.
    std::vector<int> toAdd;
    Result result;
    ours.BeginUpdate();
    for (const Entry &baseEntry : baseEntries) {
        const std::optional<Digest> mine = find(ourEntries, baseEntry.number);
        const std::optional<Digest> their = find(theirEntries, baseEntry.number);
        if (their == baseEntry.digest || mine == their)
            continue;
        if (mine == baseEntry.digest) {
            if (their)
                writeEntry(ours, baseEntry.number, valuesOf(theirs, baseEntry.number));
            else
                ours.EraseSection(WorkLogFile::sectionName(baseEntry.number));
            ++result.changedFromTheirs;
            continue;
        }
        const Conflict::Kind kind = !their  ? Conflict::ckOursEditedTheirsDeleted
                                    : !mine ? Conflict::ckOursDeletedTheirsEdited
                                            : Conflict::ckBothEdited;
        result.conflicts.append({kind, baseEntry.number});
        if (their)
            toAdd.push_back(baseEntry.number);
    }

    // An entry added on both sides is kept once, whatever number each side gave it.
    QHash<Digest, int> addedByUs;
    for (const Entry &entry : ourEntries) {
        if (!find(baseEntries, entry.number))
            ++addedByUs[entry.digest];
    }
    for (const Entry &entry : theirEntries) {
        if (find(baseEntries, entry.number))
            continue;
        const auto same = addedByUs.find(entry.digest);
        if (same != addedByUs.end() && same.value() > 0)
            --same.value();
        else
            toAdd.push_back(entry.number);
    }
    std::sort(toAdd.begin(), toAdd.end());

    int next = std::max(
        {logCount(ours), highestNumber(ourEntries), logCount(base), highestNumber(baseEntries)});
    if (qsizetype(toAdd.size()) > INT_MAX - next)
        throw EInOutError(
            QCoreApplication::translate("WorkLogMerge",
                                        "Cannot merge into %1: the log has given out every entry "
                                        "number")
                .arg(QDir::toNativeSeparators(ours.FileName())));
    for (const int theirNumber : toAdd) {
        writeEntry(ours, ++next, valuesOf(theirs, theirNumber));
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
    if (madeResult)
        madeResult(ours);
    requireNothingDropped(baseEntries, ourEntries, theirEntries, entriesOf(ours));
    ours.EndUpdate();
    return result;
}

WorkLogMerge::Result WorkLogMerge::mergeFiles(const QString &base, const QString &ours,
                                              const QString &theirs) {
    // The three files parsed at once; ours only once its lock is held.
    std::optional<TIniFile> baseFile;
    std::optional<TIniFile> theirFile;
    CoreThreads::Task baseRead([&] { baseFile.emplace(base); });
    CoreThreads::Task theirRead([&] { theirFile.emplace(theirs); });
    const IniFileLock lock(ours);
    TIniFile ourFile(ours);
    baseRead.wait();
    theirRead.wait();
    return merge(*baseFile, ourFile, *theirFile);
}

QString WorkLogMerge::describe(const Conflict &conflict) {
    switch (conflict.kind) {
    case Conflict::ckBothEdited:
        return QCoreApplication::translate(
                   "WorkLogMerge",
                   "entry %1 was edited on both sides: ours stays, theirs is kept as "
                   "entry %2")
            .arg(conflict.number)
            .arg(conflict.keptAs);
    case Conflict::ckOursEditedTheirsDeleted:
        return QCoreApplication::translate(
                   "WorkLogMerge",
                   "entry %1 was edited on our side and deleted on theirs: our edit "
                   "is kept")
            .arg(conflict.number);
    case Conflict::ckOursDeletedTheirsEdited:
        return QCoreApplication::translate(
                   "WorkLogMerge",
                   "entry %1 was deleted on our side and edited on theirs: their edit "
                   "is kept as entry %2")
            .arg(conflict.number)
            .arg(conflict.keptAs);
    }
    Q_UNREACHABLE();
}
