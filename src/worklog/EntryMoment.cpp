/*
 * Writes a moment as text of fixed layout and parses such text back by character position. Both
 * read() overloads share one template, which checks the length and separators before it converts
 * digits and sets its outputs only once everything has passed. dateTime() builds on read() and
 * adds the offset.
 */
#include "worklog/EntryMoment.h"

namespace {

// Reads `count` decimal digits at `at`; -1 when any is not a digit.
template <typename Char> int digits(const Char *at, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const auto c = std::make_unsigned_t<Char>(at[i]);
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "yyyy-MM-ddTHH:mm:ss" and "Z" or "+hh:mm"/"-hh:mm"; parsed by hand, since a log holds one
// per entry and the library's parser would cost more than the rest of reading it.
template <typename Char>
bool readMoment(const Char *c, qsizetype size, QDate &date, QTime &time, int *offsetSeconds) {
    // The length comes first because every index below is fixed: 20 characters end in "Z", 25 in a
    // numeric offset.
    if (size != 20 && size != 25)
        return false;
    if (c[4] != '-' || c[7] != '-' || (c[10] != 'T' && c[10] != 't') || c[13] != ':' ||
        c[16] != ':')
        return false;
    const int year = digits(c, 4), month = digits(c + 5, 2), day = digits(c + 8, 2);
    const int hour = digits(c + 11, 2), minute = digits(c + 14, 2), second = digits(c + 17, 2);
    int offset = 0;
    if (size == 20) {
        if (c[19] != 'Z' && c[19] != 'z')
            return false;
    } else {
        if ((c[19] != '+' && c[19] != '-') || c[22] != ':')
            return false;
        const int hours = digits(c + 20, 2), minutes = digits(c + 23, 2);
        if (hours < 0 || hours > 18 || minutes < 0 || minutes > 59)
            return false;
        // The sign applies to hours and minutes together: "-05:30" gives -(5 * 60 + 30) * 60 =
        // -19800 seconds.
        offset = (hours * 60 + minutes) * 60 * (c[19] == '-' ? -1 : 1);
    }
    const QDate d(year, month, day);
    const QTime t(hour, minute, second);
    // The year needs its own test: digits() reports a bad field as -1, which QDate accepts as a
    // year before the common era.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || !d.isValid() ||
        !t.isValid())
        return false;
    date = d;
    time = t;
    if (offsetSeconds)
        *offsetSeconds = offset;
    return true;
}

} // namespace

namespace EntryMoment {

const QString key = QStringLiteral("MOMENT");

QString text(const QDateTime &moment) {
    const int offset = moment.offsetFromUtc();
    // The sign is taken off before dividing, so that it is written once: -19800 seconds are 330
    // minutes, hence "-05:30". An offset of 0 gives "+00:00".
    const int minutes = qAbs(offset) / 60;
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool read(QStringView text, QDate &date, QTime &time, int *offsetSeconds) {
    return readMoment(text.utf16(), text.size(), date, time, offsetSeconds);
}

bool read(QByteArrayView text, QDate &date, QTime &time, int *offsetSeconds) {
    return readMoment(text.data(), text.size(), date, time, offsetSeconds);
}

QDateTime dateTime(QStringView text) {
    QDate date;
    QTime time;
    int offset = 0;
    if (!read(text, date, time, &offset))
        return {};
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

} // namespace EntryMoment
