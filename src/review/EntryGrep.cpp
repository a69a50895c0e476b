/*
 * Filters log entries by regular expressions, an entry passing as soon as one of them matches.
 * setPatterns compiles the list that matches, shownRows and text then read; while it is empty,
 * every entry passes.
 */
#include "review/EntryGrep.h"

#include "worklog/EntryText.h"

#include <QCoreApplication>

// Compiles into a local list and stores it only once all patterns are valid, so a failure leaves
// the previously set patterns in force. An empty list turns the filter off. error must not be
// null, as it is written without a check.
bool EntryGrep::setPatterns(const QStringList &patterns, bool ignoreCase, QString *error) {
    QList<QRegularExpression> compiled;
    QRegularExpression::PatternOptions options = QRegularExpression::MultilineOption;
    if (ignoreCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    for (const QString &pattern : patterns) {
        QRegularExpression expression(pattern, options);
        if (!expression.isValid()) {
            *error =
                QCoreApplication::translate("EntryGrep", "\"%1\" is no regular expression: %2 at "
                                                         "character %3")
                    .arg(pattern, expression.errorString())
                    .arg(expression.patternErrorOffset() + 1);
            return false;
        }
        expression.optimize();
        compiled.append(expression);
    }
    m_patterns = compiled;
    return true;
}

bool EntryGrep::matches(QStringView storedEntry) const {
    if (m_patterns.isEmpty())
        return true;
    // Lines as the user wrote them: a backslash and "r" is a line break.
    const QString text = EntryText::expand(storedEntry.toString())
                             .replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    // The line breaks are single \n by now, so "fix$" finds a line ending in "fix" with no \r left
    // in between.
    for (const QRegularExpression &pattern : m_patterns) {
        if (pattern.match(text).hasMatch())
            return true;
    }
    return false;
}

QList<qsizetype> EntryGrep::shownRows(const LogRows &rows, const QList<qsizetype> &order) const {
    if (m_patterns.isEmpty())
        return order;
    QList<qsizetype> shown;
    for (const qsizetype i : order) {
        if (matches(rows.entry(i)))
            shown.append(i);
    }
    return shown;
}

// Without patterns this still gives the words before the list, so isActive, not an empty text,
// tells whether a filter is set.
QString EntryGrep::text() const {
    QStringList patterns;
    for (const QRegularExpression &pattern : m_patterns)
        patterns.append(pattern.pattern());
    return QCoreApplication::translate("EntryGrep", "Text matches %1")
        .arg(patterns.join(QCoreApplication::translate("EntryGrep", " or ")));
}
