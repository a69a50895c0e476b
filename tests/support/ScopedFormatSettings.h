#pragma once

#include "platform/rtl/FormatSettings.h"

// Puts the process under the given locale settings for the life of the object, so no test
// depends on the machine's locale.
class ScopedFormatSettings {
public:
    explicit ScopedFormatSettings(const TFormatSettings &settings)
        : m_saved(FormatSettings()) {
        SetFormatSettings(settings);
    }
    // The settings of a short date format and separators, the rest as in the C locale.
    ScopedFormatSettings(const char *shortDateFormat, char dateSeparator, char timeSeparator = ':')
        : ScopedFormatSettings(make(shortDateFormat, dateSeparator, timeSeparator)) {}
    ~ScopedFormatSettings() { SetFormatSettings(m_saved); }
    ScopedFormatSettings(const ScopedFormatSettings &) = delete;
    ScopedFormatSettings &operator=(const ScopedFormatSettings &) = delete;

    static TFormatSettings make(const char *shortDateFormat, char dateSeparator,
                                char timeSeparator = ':') {
        TFormatSettings s;
        s.ShortDateFormat = QString::fromLatin1(shortDateFormat);
        s.DateSeparator = QLatin1Char(dateSeparator);
        s.TimeSeparator = QLatin1Char(timeSeparator);
        return s;
    }

private:
    TFormatSettings m_saved;
};
