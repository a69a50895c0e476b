/*
 * Derives the log's date pattern from the locale's short date format. GetDateOrder finds the field
 * order and DefDateFormat maps it to one of six fixed patterns. The width of the year is the
 * caller's choice; FourDigitYear tells what the locale uses.
 */
#include "worklog/DateConv.h"

#include "platform/rtl/FormatSettings.h"

TDateOrder GetDateOrder(const QString &DateFormat) {
    // For "yyyy-MM-dd" the first y returns doYMD at once; separators before a deciding letter are
    // skipped.
    for (const QChar c : DateFormat) {
        // Clearing the 0x20 bit folds the case of the four letters and of nothing else that
        // could match them.
        switch (c.unicode() & ~0x20) {
        case 'D':
            return doDMY;
        case 'E':
        case 'Y':
            return doYMD;
        case 'M':
            return doMDY;
        default:
            break;
        }
    }
    return doDMY;
}

QString DefDateFormat(bool FourDigitYear) {
    switch (GetDateOrder(FormatSettings().ShortDateFormat)) {
    case doMDY:
        return FourDigitYear ? QStringLiteral("MM/DD/YYYY") : QStringLiteral("MM/DD/YY");
    case doYMD:
        return FourDigitYear ? QStringLiteral("YYYY/MM/DD") : QStringLiteral("YY/MM/DD");
    case doDMY:
        break;
    }
    return FourDigitYear ? QStringLiteral("DD/MM/YYYY") : QStringLiteral("DD/MM/YY");
}

bool FourDigitYear() {
    return FormatSettings().ShortDateFormat.toUpper().contains(QLatin1StringView("YYYY"));
}
