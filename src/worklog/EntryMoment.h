#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

// The moment an entry was written as its key MOMENT holds it: the writer's local date and time
// in ISO 8601 with the offset from UTC, "2027-01-03T14:05:09+01:00". Unlike DATE and TIME it
// reads the same under every locale. Readers prefer it when it is present and valid.
namespace EntryMoment {

extern const QString key; // "MOMENT"

// The moment's text: seconds, and the offset as "+hh:mm" (never "Z").
QString text(const QDateTime &moment);

// The local date and time of a valid moment text (an ISO 8601 date and time with seconds and
// an offset, "Z" for UTC); false for anything else, then nothing is set.
bool read(QStringView text, QDate &date, QTime &time, int *offsetSeconds = nullptr);
bool read(QByteArrayView text, QDate &date, QTime &time, int *offsetSeconds = nullptr);

// The moment with its offset; invalid for a text read() refuses.
QDateTime dateTime(QStringView text);

} // namespace EntryMoment
