#pragma once

#include <QList>
#include <QString>

#include <functional>

class TIniFile;

// A three-way merge of work logs, as a version control's merge driver makes it: the base both
// sides started from, ours (which takes the result) and theirs. Nothing is ever dropped:
// - an entry unchanged on one side takes the other side's change, an edit or a delete;
// - entries added on either side are all kept; theirs get fresh numbers after the highest
//   number of ours (and of the base), in their order; one added on both sides with the same
//   values is kept once;
// - an entry edited differently on both sides, or edited on one and deleted on the other, keeps
//   both versions: ours in place, theirs as a new entry; each such case is a conflict;
// - LOGCOUNT becomes the highest number.
// Sections and lines of ours that the merge does not change keep their bytes; other sections
// are ours'.
class WorkLogMerge {
public:
    struct Conflict {
        enum Kind { ckBothEdited, ckOursEditedTheirsDeleted, ckOursDeletedTheirsEdited };
        Kind kind;
        int number;     // the entry's number in the base
        int keptAs = 0; // the new number of theirs' version; 0 when theirs deleted the entry

        bool operator==(const Conflict &) const = default;
    };
    struct Result {
        QList<Conflict> conflicts;
        int changedFromTheirs = 0; // entries of ours that took theirs' edit or delete
        int addedFromTheirs = 0;   // entries of theirs added to ours, conflict copies included
    };

    // Changes ours in one batch: its file is replaced once, atomically, or not at all when
    // nothing changes. Throws EInOutError, and writes nothing, when ours or theirs holds lines
    // that are not INI syntax (it does not read as a work log: another encoding, conflict
    // markers, a file cut short), when theirs' entries would need numbers beyond the highest,
    // when the result would lack an entry it must keep, or when ours cannot be written.
    //
    // madeResult, where given, changes the result once it is made and before it is checked and
    // written, as a fault of the merge would: the seam through which a test proves the check.
    static Result merge(const TIniFile &base, TIniFile &ours, const TIniFile &theirs,
                        const std::function<void(TIniFile &result)> &madeResult = {});
    // Reads the three files, ours under its lock, and writes the result over ours. A missing
    // base counts as empty (nothing in common). Throws EInOutError naming the file and the cause.
    static Result mergeFiles(const QString &base, const QString &ours, const QString &theirs);

    // One line for the user: "entry 3 was edited on both sides: theirs is kept as entry 9".
    static QString describe(const Conflict &conflict);
};
