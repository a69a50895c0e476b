/*
 * Cuts unit paths to names, formats stamps and shortens texts for display.
 */
#include "review/ReviewText.h"

#include "worklog/EntryStamp.h"

QStringView truncatedUnit(QStringView unit) {
    // One pass from the end: sorting and finding ask this of every row.
    qsizetype start = unit.size();
    while (start > 0 && unit[start - 1] != u'\\' && unit[start - 1] != u'/')
        --start;
    return unit.sliced(start);
}

QString truncatedUnit(const QString &unit) {
    const QStringView name = truncatedUnit(QStringView(unit));
    // With nothing cut off, the string itself is returned and shares its data instead of being
    // copied.
    return name.size() == unit.size() ? unit : name.toString();
}

QString makestr(QChar c, int count) {
    return count > 0 ? QString(count, c) : QString();
}

QString reportStamp(const QDateTime &moment) {
    return EntryStamp::dateText(moment) + QLatin1StringView(", ") + EntryStamp::timeText(moment);
}

QString firstWords(const QString &text, int maxLength) {
    const QString words = text.simplified();
    if (words.size() <= maxLength)
        return words;
    // The search starts at maxLength itself, so "one two three" with 7 keeps "one two". The
    // ellipsis comes on top of maxLength.
    const qsizetype blank = words.lastIndexOf(u' ', maxLength);
    return words.left(blank > 0 ? blank : maxLength) + QChar(0x2026);
}
