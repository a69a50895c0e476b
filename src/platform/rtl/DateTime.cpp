/*
 * Writes dates and times by a token pattern and reads them from text, both guided by a
 * TFormatSettings. Formatting is one pass of Formatter over the pattern, which calls itself for
 * the locale's own patterns. Reading moves a Scanner over the text, and the Try functions set
 * their result only once the whole text is read and the numbers form a real date or time; the
 * StrTo pair turns their false into EConvertError. The replaceable clock is shared state: reading
 * a date asks it for a missing or short year.
 */
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>

namespace {

// A local static is built on first use, so the clock can be set or read even while static objects
// elsewhere are being built. Empty means the system clock.
std::function<QDateTime()> &clockSource() {
    static std::function<QDateTime()> c;
    return c;
}

// Folds ASCII letters only. Any other character comes back unchanged, so an accented letter in a
// pattern cannot become a token.
char16_t upper(QChar c) {
    const char16_t u = c.unicode();
    return u >= 'a' && u <= 'z' ? char16_t(u - 0x20) : u;
}

bool startsWithNoCase(QStringView text, QLatin1StringView prefix) {
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

class Formatter {
public:
    Formatter(const QDateTime &value, const TFormatSettings &settings)
        : m_date(value.date())
        , m_time(value.time())
        , m_settings(settings) {}

    void append(QStringView format, int depth) {
        // Nested formats (ddddd, t, c) are the locale's own and never nest further than this.
        if (depth > 2)
            return;
        char16_t lastToken = 0;
        qsizetype i = 0;
        while (i < format.size()) {
            const QChar c = format[i];
            char16_t token = upper(c);
            if (token >= 'A' && token <= 'Z') {
                // In "hh:mm" the M run follows H and gives minutes. Separators and quoted text
                // leave lastToken alone, and since N is then stored, a later "mm" is the month
                // again.
                if (token == 'M' && lastToken == 'H')
                    token = 'N';
                lastToken = token;
            }
            const qsizetype count = runLength(format, i);
            switch (token) {
            case 'Y':
                appendNumber(count <= 2 ? m_date.year() % 100 : m_date.year(), count <= 2 ? 2 : 4);
                i += count;
                break;
            case 'M':
                if (count <= 2)
                    appendNumber(m_date.month(), count);
                else
                    m_out += (count == 3 ? m_settings.ShortMonthNames
                                         : m_settings.LongMonthNames)[m_date.month() - 1];
                i += count;
                break;
            case 'D':
                // Qt numbers the days from Monday as 1 to Sunday as 7, while the name lists begin
                // with Sunday, so % 7 turns 7 into 0 and leaves the rest.
                if (count <= 2)
                    appendNumber(m_date.day(), count);
                else if (count <= 4)
                    m_out += (count == 3 ? m_settings.ShortDayNames
                                         : m_settings.LongDayNames)[m_date.dayOfWeek() % 7];
                else
                    append(m_settings.ShortDateFormat, depth + 1);
                i += count;
                break;
            case 'H': {
                int hour = m_time.hour();
                if (twelveHourClockFollows(format.sliced(i + count))) {
                    // 15 becomes 3, while 0 and 12 both come to 0 and are written as 12.
                    hour %= 12;
                    if (hour == 0)
                        hour = 12;
                }
                appendNumber(hour, qMin<qsizetype>(count, 2));
                i += count;
                break;
            }
            case 'N':
                appendNumber(m_time.minute(), qMin<qsizetype>(count, 2));
                i += count;
                break;
            case 'S':
                appendNumber(m_time.second(), qMin<qsizetype>(count, 2));
                i += count;
                break;
            case 'Z':
                // 7 ms is "7" for z and zz but "007" for zzz, as the width is a minimum.
                appendNumber(m_time.msec(), count >= 3 ? 3 : 1);
                i += count;
                break;
            case 'T':
                append(count == 1 ? m_settings.ShortTimeFormat : m_settings.LongTimeFormat,
                       depth + 1);
                i += count;
                break;
            case 'C':
                append(m_settings.ShortDateFormat, depth + 1);
                if (m_time != QTime(0, 0)) {
                    m_out += QLatin1Char(' ');
                    append(m_settings.LongTimeFormat, depth + 1);
                }
                ++i;
                break;
            case 'A':
                i += appendAmPm(format.sliced(i));
                break;
            case '/':
                m_out += m_settings.DateSeparator;
                ++i;
                break;
            case ':':
                m_out += m_settings.TimeSeparator;
                ++i;
                break;
            case '\'':
            case '"': {
                // Only the same kind of quote closes the text, so an apostrophe can stand inside
                // double quotes. With no closing quote the text runs to the end of the pattern.
                const qsizetype end = format.indexOf(c, i + 1);
                const qsizetype stop = end < 0 ? format.size() : end;
                m_out += format.sliced(i + 1, stop - i - 1);
                i = end < 0 ? stop : stop + 1;
                break;
            }
            default:
                m_out += c;
                ++i;
                break;
            }
        }
    }

    QString result() const { return m_out; }

private:
    static qsizetype runLength(QStringView format, qsizetype i) {
        const char16_t token = upper(format[i]);
        qsizetype n = 1;
        while (i + n < format.size() && upper(format[i + n]) == token)
            ++n;
        return n;
    }

    // An hour is on the 12-hour clock when an am/pm marker follows before the next hour.
    static bool twelveHourClockFollows(QStringView rest) {
        bool quoted = false;
        // The first h or a outside quotes decides. In "h:nn a/p" it is the a, hence the 12-hour
        // clock; in "hh hh am/pm" the first hour meets another h and stays on the 24-hour clock.
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const char16_t c = upper(rest[i]);
            if (c == '\'' || c == '"')
                quoted = !quoted;
            else if (!quoted && c == 'H')
                return false;
            else if (!quoted && c == 'A')
                return isAmPmMarker(rest.sliced(i));
        }
        return false;
    }

    static bool isAmPmMarker(QStringView text) {
        return startsWithNoCase(text, QLatin1StringView("am/pm")) ||
               startsWithNoCase(text, QLatin1StringView("a/p")) ||
               startsWithNoCase(text, QLatin1StringView("ampm"));
    }

    qsizetype appendAmPm(QStringView text) {
        const bool pm = m_time.hour() >= 12;
        if (startsWithNoCase(text, QLatin1StringView("am/pm"))) {
            // The letters are cut from the pattern itself, which keeps their case: "AM/pm" gives
            // "AM" before noon and "pm" from noon on.
            m_out += pm ? text.sliced(3, 2) : text.sliced(0, 2);
            return 5;
        }
        if (startsWithNoCase(text, QLatin1StringView("a/p"))) {
            m_out += pm ? text[2] : text[0];
            return 3;
        }
        if (startsWithNoCase(text, QLatin1StringView("ampm"))) {
            m_out += pm ? m_settings.TimePMString : m_settings.TimeAMString;
            return 4;
        }
        m_out += text[0];
        return 1;
    }

    void appendNumber(int value, qsizetype digits) {
        m_out += QStringLiteral("%1").arg(value, int(digits), 10, QLatin1Char('0'));
    }

    QDate m_date;
    QTime m_time;
    // A reference, so the settings must outlive the formatter.
    const TFormatSettings &m_settings;
    QString m_out;
};

// The class library's own reading of a format's field order: the first of D, E, M or Y
// decides, and month first is the default.
enum class FieldOrder { MDY, DMY, YMD };

FieldOrder fieldOrder(const QString &format) {
    for (const QChar c : format) {
        switch (upper(c)) {
        case 'E':
        case 'Y':
            return FieldOrder::YMD;
        case 'M':
            return FieldOrder::MDY;
        case 'D':
            return FieldOrder::DMY;
        default:
            break;
        }
    }
    return FieldOrder::MDY;
}

// A cursor over the text. Each step first skips blanks, so "25 / 12 / 2001" reads like
// "25/12/2001". character() and word() consume nothing but blanks when they do not match, which
// lets callers try one after another. The text is only viewed and must outlive the scanner.
class Scanner {
public:
    explicit Scanner(QStringView text)
        : m_text(text) {}

    void skipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(' '))
            ++m_pos;
    }
    bool atEnd() {
        skipBlanks();
        return m_pos == m_text.size();
    }
    // Up to four digits; digits counts how many were read.
    bool number(int &value, int &digits) {
        skipBlanks();
        value = 0;
        digits = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= QLatin1Char('0') &&
               m_text[m_pos] <= QLatin1Char('9')) {
            // A fifth digit fails the whole read, which also keeps the value at 9999 or less.
            if (++digits > 4)
                return false;
            value = value * 10 + (m_text[m_pos].unicode() - '0');
            ++m_pos;
        }
        return digits > 0;
    }
    bool character(QChar c) {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool word(const QString &w) {
        skipBlanks();
        // An empty word would match anywhere, and a locale without AM and PM strings would then
        // take a plain "15:45" for a time with a marker.
        if (w.isEmpty() || !m_text.sliced(m_pos).startsWith(w, Qt::CaseInsensitive))
            return false;
        m_pos += w.size();
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// 0 for none, 1 for AM, 2 for PM.
int scanAmPm(Scanner &s, const TFormatSettings &settings) {
    if (s.word(QStringLiteral("AM")) || s.word(settings.TimeAMString))
        return 1;
    if (s.word(QStringLiteral("PM")) || s.word(settings.TimePMString))
        return 2;
    return 0;
}

} // namespace

QString FormatDateTime(const QString &format, const QDateTime &value,
                       const TFormatSettings &settings) {
    Formatter formatter(value, settings);
    formatter.append(format, 0);
    return formatter.result();
}

bool TryStrToDate(const QString &text, QDate &value, const TFormatSettings &settings) {
    Scanner s(text);
    int n[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    if (!s.number(n[0], digits[0]) || !s.character(settings.DateSeparator) ||
        !s.number(n[1], digits[1]))
        return false;
    // A second separator promises a year, so "25/12/" is refused while "25/12" takes the current
    // year.
    const bool hasYear = s.character(settings.DateSeparator);
    if (hasYear && !s.number(n[2], digits[2]))
        return false;
    if (!s.atEnd())
        return false;

    // yearDigits stays 4 when the year comes from the clock, which keeps that year out of the
    // century step below.
    int year = 0, month = 0, day = 0, yearDigits = 4;
    const FieldOrder order = fieldOrder(settings.ShortDateFormat);
    if (!hasYear) {
        year = Now().date().year();
        // Without a year only day-first order differs; a year-first format reads month, then day.
        month = order == FieldOrder::DMY ? n[1] : n[0];
        day = order == FieldOrder::DMY ? n[0] : n[1];
    } else if (order == FieldOrder::MDY) {
        month = n[0], day = n[1], year = n[2], yearDigits = digits[2];
    } else if (order == FieldOrder::DMY) {
        day = n[0], month = n[1], year = n[2], yearDigits = digits[2];
    } else {
        year = n[0], month = n[1], day = n[2], yearDigits = digits[0];
    }
    // The number of digits typed counts, not the value: "0001" is the year 1. With the clock in
    // 2024 and a window of 50 the pivot is 1974, so "80" becomes 1980, while "01" first becomes
    // 1901, falls before the pivot and moves on to 2001. A window of 0 leaves "99" at 2099.
    if (yearDigits <= 2) {
        const int pivot = Now().date().year() - settings.TwoDigitYearCenturyWindow;
        year += pivot / 100 * 100;
        if (settings.TwoDigitYearCenturyWindow > 0 && year < pivot)
            year += 100;
    }
    // Month and day are not checked before this; QDate refuses the likes of 31 February.
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1)
        return false;
    value = date;
    return true;
}

QDate StrToDate(const QString &text, const TFormatSettings &settings) {
    QDate value;
    if (!TryStrToDate(text, value, settings))
        throw EConvertError(
            QCoreApplication::translate("DateTime", "'%1' is not a valid date").arg(text));
    return value;
}

bool TryStrToTime(const QString &text, QTime &value, const TFormatSettings &settings) {
    Scanner s(text);
    int amPm = scanAmPm(s, settings);
    int hour = 0, minute = 0, second = 0, digits = 0;
    if (!s.number(hour, digits))
        return false;
    bool hasMinutes = false;
    if (s.character(settings.TimeSeparator)) {
        if (!s.number(minute, digits))
            return false;
        hasMinutes = true;
        if (s.character(settings.TimeSeparator) && !s.number(second, digits))
            return false;
    }
    // A marker after the time is looked for only when none came before it, so "AM 3 PM" leaves
    // "PM" unread and fails.
    if (amPm == 0)
        amPm = scanAmPm(s, settings);
    // A lone number is a time only with a marker: "3 pm" passes, "3" does not.
    if (!s.atEnd() || (!hasMinutes && amPm == 0))
        return false;
    if (amPm != 0) {
        if (hour == 0 || hour > 12)
            return false;
        // 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        hour = hour % 12 + (amPm == 2 ? 12 : 0);
    }
    // The range check for all three numbers, which may have had up to four digits: 24:00 and 10:60
    // fail here.
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return false;
    value = time;
    return true;
}

QTime StrToTime(const QString &text, const TFormatSettings &settings) {
    QTime value;
    if (!TryStrToTime(text, value, settings))
        throw EConvertError(
            QCoreApplication::translate("DateTime", "'%1' is not a valid time").arg(text));
    return value;
}

QDateTime Now() {
    return clockSource() ? clockSource()() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clockFunction) {
    clockSource() = std::move(clockFunction);
}
