#pragma once

#include <QString>
#include <QStringView>

// Texts in the JSON that scripts read from jotrix-log.
namespace JsonText {

// Appends value as a JSON string, quoted, with what JSON requires escaped and the characters
// that would act on a terminal as \u escapes.
void appendString(QString &out, QStringView value);

} // namespace JsonText
