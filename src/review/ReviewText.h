#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

// Text helpers of the review, its report and its exports.

// The unit's name without its folder: the text after the last backslash or slash (logs are
// written on either kind of system); the whole text when it has neither.
QString truncatedUnit(const QString &unit);
QStringView truncatedUnit(QStringView unit);

// When a report or an export was made, as its heading says: the date in the log's date pattern
// and the time, "25/12/2001, 03:45 PM".
QString reportStamp(const QDateTime &moment);

// count copies of c; empty when count is 0 or less.
QString makestr(QChar c, int count);

// The first words of a one-line text, at most maxLength characters: cut after the last whole
// word that fits (or inside a word longer than that) and ended with an ellipsis.
QString firstWords(const QString &text, int maxLength);
