#pragma once

#include "platform/rtl/FormatSettings.h"

#include <QString>

// Numbers written and read in the class library's notation, with the locale's separators.

// Formats with a number pattern of up to three sections separated by ";" (positive, negative,
// zero; a missing or empty section falls back to the first, a negative then with a minus).
// In a section: 0 a digit or zero, # a digit or nothing, the first . the decimal separator,
// any , groups the integer digits in threes with the thousands separator, E+ E- e+ e- followed
// by zeros an exponent, text in single or double quotes and every other character literal.
// The value is rounded half away from zero at 15 significant digits, as the class library
// reads a double. A section without digit placeholders gives its literal text alone. An empty
// pattern gives the shortest general form ("1234.5", "1E20").
QString FormatFloat(const QString &format, double value,
                    const TFormatSettings &settings = FormatSettings());

// A decimal number with the locale's decimal separator, an optional sign and exponent, and
// blanks around it ("  -12.5", "3E4"); no thousands separators, no "INF" or "NAN".
bool TryStrToFloat(const QString &text, double &value,
                   const TFormatSettings &settings = FormatSettings());
