#include "review/ReviewText.h"

#include "worklog/EntryStamp.h"

QStringView truncatedUnit(QStringView unit) {
    const qsizetype cut = qMax(unit.lastIndexOf(u'\\'), unit.lastIndexOf(u'/'));
    return unit.sliced(cut + 1);
}

QString truncatedUnit(const QString &unit) {
    const QStringView name = truncatedUnit(QStringView(unit));
    return name.size() == unit.size() ? unit : name.toString();
}

QString makestr(QChar c, int count) {
    return count > 0 ? QString(count, c) : QString();
}

QString reportStamp(const QDateTime &moment) {
    return EntryStamp::dateText(moment) + QLatin1StringView(", ") + EntryStamp::timeText(moment);
}
