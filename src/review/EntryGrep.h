#pragma once

#include "review/LogRows.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

// The entries whose text matches any of a few regular expressions, as git log --grep finds
// commits: each pattern is tried on the text with its line breaks, ^ and $ matching at each
// line, so a pattern matches within one line of a note unless it asks for more.
class EntryGrep {
public:
    EntryGrep() = default;
    // False, with the pattern and the reason in *error, when a pattern is not a valid regular
    // expression; nothing is kept then.
    bool setPatterns(const QStringList &patterns, bool ignoreCase, QString *error);
    bool isActive() const { return !m_patterns.isEmpty(); }

    bool matches(QStringView storedEntry) const;
    // The positions of order whose entries match, in that order; order itself while no pattern
    // is set.
    QList<qsizetype> shownRows(const LogRows &rows, const QList<qsizetype> &order) const;
    // The filter as report headings name it: "Text matches fix or bug".
    QString text() const;

private:
    QList<QRegularExpression> m_patterns;
};
