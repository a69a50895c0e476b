#pragma once

#include <QString>

// The stored form of an entry's text: the log holds it on one line, each line break written as
// a backslash and "r". A backslash and "r" that the user typed cannot be told from a line
// break, so readers take both for one.
namespace EntryText {

// Text with CR LF line breaks to the stored value. A lone CR or LF counts as a line break too,
// so no character of the text is dropped.
QString encode(const QString &text);
// Stored value to text with CR LF line breaks, for editing.
QString expand(const QString &stored);
// Stored value to one display line: each line break becomes a blank.
QString flatten(const QString &stored);
QString flatten(QStringView stored);
// The same into flat, whose buffer is reused: a writer going through many entries allocates
// once.
void flattenInto(QStringView stored, QString &flat);

} // namespace EntryText
