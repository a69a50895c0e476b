#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The line of its unit an entry was written at, as its key LINE holds it: the caret's line in
// the unit's editor, counted from 1, in decimal. Entries written away from an editor have none.
namespace EntryLine {

extern const QString key; // "LINE"

// The line of a LINE text; 0 for a missing one or anything but a decimal number from 1 up.
int read(QStringView text);
int read(QByteArrayView text);

// The text of a line from 1 up; empty for 0, which is written as no key at all.
QString text(int line);

} // namespace EntryLine
