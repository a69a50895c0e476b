#pragma once

#include "review/LogRows.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// Finding an entry among the rows shown, as the review's find bar does: a row matches when its
// user, its unit name or its text on one line holds the text sought, ignoring case as the
// platform's case-insensitive comparison does.
class LogSearch {
public:
    // Makes every entry's line once, case-folded, one after another, so that each search is one
    // pass over one buffer however many rows there are.
    explicit LogSearch(const LogRows &rows);

    // The index into shown (positions in rows) of the first matching row from `from` on
    // (inclusive) in the direction given, going round past the end; -1 when no row matches or
    // the text is empty. A from outside shown starts at the first (forward) or last (backward)
    // row.
    qsizetype find(const QList<qsizetype> &shown, const QString &text, qsizetype from,
                   bool forward) const;

    // A find with what the find bar says of it: the row found (an index into shown, -1 when
    // none), its place among the matching rows shown, from 1, and how many they are.
    struct Match {
        qsizetype index = -1;
        qsizetype ordinal = 0;
        qsizetype total = 0;
    };
    Match findCounted(const QList<qsizetype> &shown, const QString &text, qsizetype from,
                      bool forward) const;

private:
    // matching[i] tells whether the row at position i of the rows holds text.
    std::vector<bool> matchingRows(const QString &text) const;
    // Marks matching[i] for each row whose entry line holds text.
    void markEntries(const QString &text, std::vector<bool> &matching) const;

    LogRows m_rows;
    // Each entry's line, every character case-folded and held in one byte when it folds into
    // Latin-1 (others as a byte no text sought holds), each line ended by a line feed, which no
    // line holds. m_begins has where each row's line starts, and the end of the last.
    QByteArray m_folded;
    QList<qsizetype> m_begins;
};
