#pragma once

#include <QString>

// The order of day, month and year in a date format.
enum TDateOrder { doMDY = 0, doDMY = 1, doYMD = 2 };

// The first of D, E, M or Y in the format decides (any case); day first when none occurs.
TDateOrder GetDateOrder(const QString &DateFormat);

// The log's date pattern for the locale's short date format: its field order with two-digit
// day and month, "MM/DD/YYYY" to "YY/MM/DD"; "/" writes the locale's date separator.
QString DefDateFormat(bool FourDigitYear);

// True when the locale's short date format writes the year in four digits.
bool FourDigitYear();
