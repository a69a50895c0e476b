/*
 * Turns a POSIX locale's strftime patterns, names and separators into a TFormatSettings.
 * fromLocale opens the named locale, sends its date and time patterns through FormatFromStrftime,
 * which hands them to convert, and takes the separators from the raw patterns before conversion.
 * The short time format is cut from the converted long one, so the long one must be set first. One
 * process-wide instance, created on first use, serves both FormatSettings and SetFormatSettings.
 */
#include "platform/rtl/FormatSettings.h"

#include <langinfo.h>
#include <locale.h>

namespace {

// Letters outside conversions must not be taken for format tokens.
void appendLiteral(QString &out, char c) {
    // Each letter is quoted by itself, so an "h" between conversions becomes "h" in double quotes
    // and does not read as an hour. A double quote goes into single quotes, since it cannot stand
    // inside a pair of its own kind; an apostrophe goes into double quotes.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '"' || c == '\'') {
        out += c == '"' ? QStringLiteral("'\"'") : QStringLiteral("\"%1\"").arg(QLatin1Char(c));
        return;
    }
    out += QLatin1Char(c);
}

QString convert(QByteArrayView pattern, QByteArrayView ampmFormat, int depth) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // A multi-byte character is literal text as a whole.
            qsizetype end = i + 1;
            while (end < pattern.size() && static_cast<unsigned char>(pattern[end]) >= 0x80)
                ++end;
            out += QString::fromUtf8(pattern.sliced(i, end - i));
            // Left on the last byte of the run, as the loop's own increment steps past it.
            i = end - 1;
            continue;
        }
        // A "%" that ends the pattern starts no conversion and is kept as text.
        if (c != '%' || i + 1 == pattern.size()) {
            appendLiteral(out, c);
            continue;
        }
        ++i;
        // Flags, width and the alternative-digit modifiers change nothing we can express,
        // except "-", which drops the padding.
        bool unpadded = false;
        while (i < pattern.size() && QByteArrayView("-_0^#").contains(pattern[i])) {
            // "%-d" gives "d", while "%_d" and "%02d" still give "dd".
            unpadded = unpadded || pattern[i] == '-';
            ++i;
        }
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9')
            ++i;
        while (i < pattern.size() && (pattern[i] == 'E' || pattern[i] == 'O'))
            ++i;
        // The pattern may end within a conversion, as in "%-"; there is then no letter to read and
        // the fragment is dropped.
        if (i == pattern.size())
            break;
        switch (pattern[i]) {
        case 'd':
            out += QLatin1String(unpadded ? "d" : "dd");
            break;
        case 'e':
            out += QLatin1String("d");
            break;
        case 'm':
            out += QLatin1String(unpadded ? "M" : "MM");
            break;
        case 'y':
            out += QLatin1String("yy");
            break;
        case 'Y':
        case 'G':
            out += QLatin1String("yyyy");
            break;
        case 'b':
        case 'h':
            out += QLatin1String("MMM");
            break;
        case 'B':
            out += QLatin1String("MMMM");
            break;
        case 'a':
            out += QLatin1String("ddd");
            break;
        case 'A':
            out += QLatin1String("dddd");
            break;
        case 'D':
            out += QLatin1String("MM/dd/yy");
            break;
        case 'F':
            out += QLatin1String("yyyy-MM-dd");
            break;
        case 'H':
        case 'I':
            out += QLatin1String(unpadded ? "h" : "hh");
            break;
        case 'k':
        case 'l':
            out += QLatin1String("h");
            break;
        case 'M':
            // Minutes are "n" because "M" already stands for the month.
            out += QLatin1String(unpadded ? "n" : "nn");
            break;
        case 'S':
            out += QLatin1String(unpadded ? "s" : "ss");
            break;
        case 'p':
        case 'P':
            out += QLatin1String("ampm");
            break;
        case 'R':
            out += QLatin1String("hh:nn");
            break;
        case 'T':
            out += QLatin1String("hh:nn:ss");
            break;
        case 'r':
            // The nested call gets depth 1 and no ampmFormat, so a "%r" inside the locale's own
            // 12-hour pattern yields the fixed form instead of recursing again.
            out += depth == 0 && !ampmFormat.isEmpty() ? convert(ampmFormat, {}, 1)
                                                       : QStringLiteral("hh:nn:ss ampm");
            break;
        case 'n':
        case 't':
            out += QLatin1Char(' ');
            break;
        case '%':
            out += QLatin1Char('%');
            break;
        default:
            // Zones, week numbers and the like have no place in a short date or time.
            break;
        }
    }
    return out;
}

// The first character between two conversions, the locale's separator.
QChar separatorOf(QByteArrayView pattern, QChar fallback) {
    // Starts at 1 so that every character has one before it to test. In "%d.%m.%Y" the "d" is
    // skipped as it follows "%", and the "." is returned.
    for (qsizetype i = 1; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (pattern[i - 1] == '%' || c == '%')
            continue;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == ' ' || static_cast<unsigned char>(c) >= 0x80)
            continue;
        return QLatin1Char(c);
    }
    return fallback;
}

// The seconds and the separator before them leave the long time format.
QString withoutSeconds(const QString &longTime) {
    // For "hh:nn:ss ampm" the cut starts at 5, the colon after "nn", and ends at 8, leaving "hh:nn
    // ampm". A format without "s" comes back unchanged.
    const qsizetype s = longTime.indexOf(QLatin1Char('s'));
    if (s < 0)
        return longTime;
    qsizetype from = s;
    while (from > 0 && !longTime[from - 1].isLetter())
        --from;
    qsizetype to = s;
    while (to < longTime.size() && longTime[to] == QLatin1Char('s'))
        ++to;
    return longTime.left(from) + longTime.mid(to);
}

TFormatSettings &processSettings() {
    // An environment naming a locale that is not installed falls back to "C".
    static TFormatSettings settings =
        TFormatSettings::fromLocale("").value_or(TFormatSettings::fromLocale("C").value());
    return settings;
}

} // namespace

QString FormatFromStrftime(QByteArrayView pattern, QByteArrayView ampmFormat) {
    return convert(pattern, ampmFormat, 0);
}

std::optional<TFormatSettings> TFormatSettings::fromLocale(const char *name) {
    // LC_CTYPE is included because CODESET, read below to decode the names, belongs to it.
    const locale_t loc = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK | LC_CTYPE_MASK, name, nullptr);
    if (!loc)
        return std::nullopt;
    const bool utf8 = qstrcmp(nl_langinfo_l(CODESET, loc), "UTF-8") == 0;
    const auto text = [&](nl_item item) {
        const char *value = nl_langinfo_l(item, loc);
        return utf8 ? QString::fromUtf8(value) : QString::fromLatin1(value);
    };
    // These views point at strings owned by loc, so they must not be used after freelocale.
    const QByteArrayView dateFormat(nl_langinfo_l(D_FMT, loc));
    QByteArrayView timeFormat(nl_langinfo_l(T_FMT, loc));
    const QByteArrayView ampmFormat(nl_langinfo_l(T_FMT_AMPM, loc));
    if (timeFormat.isEmpty())
        timeFormat = ampmFormat;

    TFormatSettings s;
    s.ShortDateFormat = FormatFromStrftime(dateFormat);
    s.DateSeparator = separatorOf(dateFormat, QLatin1Char('/'));
    // "%r" contains no separator itself, so the pattern it stands for is searched instead.
    s.TimeSeparator = separatorOf(timeFormat == "%r" ? ampmFormat : timeFormat, QLatin1Char(':'));
    s.LongTimeFormat = FormatFromStrftime(timeFormat, ampmFormat);
    s.ShortTimeFormat = withoutSeconds(s.LongTimeFormat);
    s.TimeAMString = text(AM_STR);
    s.TimePMString = text(PM_STR);
    for (int m = 0; m < 12; ++m) {
        // Relies on the month items being numbered consecutively from January, as the day items
        // below are from Sunday.
        s.ShortMonthNames[m] = text(ABMON_1 + m);
        s.LongMonthNames[m] = text(MON_1 + m);
    }
    for (int d = 0; d < 7; ++d) {
        s.ShortDayNames[d] = text(ABDAY_1 + d);
        s.LongDayNames[d] = text(DAY_1 + d);
    }
    // One character each; the C locale names no thousands separator, so the default stays.
    const QString radix = text(RADIXCHAR);
    if (radix.size() == 1)
        s.DecimalSeparator = radix.front();
    const QString thousands = text(THOUSEP);
    if (thousands.size() == 1)
        s.ThousandSeparator = thousands.front();
    freelocale(loc);
    return s;
}

const TFormatSettings &FormatSettings() {
    return processSettings();
}

void SetFormatSettings(const TFormatSettings &settings) {
    // Assigns in place, so a reference obtained earlier from FormatSettings() shows the new
    // values.
    processSettings() = settings;
}
