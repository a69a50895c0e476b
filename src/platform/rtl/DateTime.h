#pragma once

#include "platform/rtl/FormatSettings.h"

#include <QDateTime>

#include <functional>

// Date and time formatting and conversion in the class library's notation, driven by the
// locale's settings (FormatSettings.h).

// Formats with the notation's tokens, letters in any case: d dd (day), ddd dddd (day names),
// ddddd (short date), m mm (month, or minutes straight after an hour), mmm mmmm (month names),
// yy yyyy, h hh (12-hour clock when am/pm, a/p or ampm follows), n nn, s ss, z zzz, t tt
// (short and long time), c (short date, then the long time unless it is midnight), am/pm and
// a/p (in the case written), ampm (the locale's strings), / and : (the locale's separators),
// and text in single or double quotes. Other characters are copied.
QString FormatDateTime(const QString &format, const QDateTime &value,
                       const TFormatSettings &settings = FormatSettings());

// A date written in the order of the short date format with the date separator ("25/12/2001",
// "12/25/01"; without a year, the current one). Two-digit years follow the century window.
bool TryStrToDate(const QString &text, QDate &value,
                  const TFormatSettings &settings = FormatSettings());
// As TryStrToDate; EConvertError when the text is no date.
QDate StrToDate(const QString &text, const TFormatSettings &settings = FormatSettings());

// A time as hours, minutes and seconds with the time separator, with an optional AM or PM
// (the locale's strings or the English ones, any case) before or after it: "15:45",
// "03:45 PM", "3 pm".
bool TryStrToTime(const QString &text, QTime &value,
                  const TFormatSettings &settings = FormatSettings());
// As TryStrToTime; EConvertError when the text is no time.
QTime StrToTime(const QString &text, const TFormatSettings &settings = FormatSettings());

// The current local date and time, from the clock that tests can replace.
QDateTime Now();
// Replaces the clock; an empty function restores the system's.
void SetClock(std::function<QDateTime()> clock);
