#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// The locale's date and time settings in the class library's notation ("dd/MM/yyyy",
// "hh:nn:ss"), as the formatting and conversion routines of DateTime.h use them.
struct TFormatSettings {
    QString ShortDateFormat = QStringLiteral("MM/dd/yy");
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    // Numbers (FloatFormat.h): the decimal point and the character between groups of three.
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    // January first; Sunday first.
    QStringList ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QStringList LongMonthNames{"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
    QStringList ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QStringList LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
    // A two-digit year converts to the year within this many years before now and the
    // years after; 0 puts it in the current century.
    int TwoDigitYearCenturyWindow = 50;

    // The settings of a locale's LC_TIME and LC_NUMERIC ("de_DE.UTF-8", "" for the
    // environment's); none when that locale is not installed.
    static std::optional<TFormatSettings> fromLocale(const char *name);
};

// The settings of the process: the environment's locale until replaced.
const TFormatSettings &FormatSettings();
void SetFormatSettings(const TFormatSettings &settings);

// A strftime date or time pattern (D_FMT, T_FMT) in the class library's notation: "%d.%m.%Y"
// gives "dd.MM.yyyy", "%I:%M:%S %p" gives "hh:nn:ss ampm". ampmFormat stands in for "%r".
QString FormatFromStrftime(QByteArrayView pattern, QByteArrayView ampmFormat = {});
