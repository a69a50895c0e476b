/*
 * Writes doubles as text following a number pattern and reads them back. FormatFloat settles NaN,
 * infinities and the empty pattern first, then splits the pattern at its semicolons and picks a
 * section by the value's sign and by whether it rounds to zero. A Section parses its pattern into
 * items and counts; to format, it turns the value into a Decimal, rounds that and walks the items
 * from left to right. TryStrToFloat goes the other way: it rewrites the text into the plain form
 * std::from_chars reads and stores the result only on success.
 */
#include "platform/rtl/FloatFormat.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <vector>

namespace {

// A non-negative value as decimal digits: 0.d1d2d3… × 10^exp, without leading or trailing
// zeros; no digits for zero.
struct Decimal {
    QString digits;
    int exp = 0;

    // 1234.5 prints as "1.23450000000000e+03". Leaving out the point and trimming gives the digits
    // "12345"; the exponent goes up by one to 4 because the point here stands before the first
    // digit.
    static Decimal of(double value) {
        Decimal decimal;
        if (value == 0)
            return decimal;
        // 15 significant digits: what a double holds for certain.
        const QString e = QString::number(value, 'e', 14);
        const qsizetype mark = e.indexOf(QLatin1Char('e'));
        decimal.digits = e.left(1) + e.mid(2, mark - 2);
        decimal.exp = e.mid(mark + 1).toInt() + 1;
        decimal.trim();
        return decimal;
    }

    bool isZero() const { return digits.isEmpty(); }

    // Half away from zero, to this many digits after the point.
    void round(int decimals) {
        // keep is the number of leading digits that survive. 1.005 to two decimals has the digits
        // "1005" and exp 1, so three survive and the 5 after them rounds up to 1.01, although the
        // double itself lies slightly below 1.005.
        const int keep = exp + decimals;
        if (keep < 0) {
            *this = {};
            return;
        }
        if (keep >= digits.size())
            return;
        // keep can be 0 here: 0.006 to two decimals has the digit "6" and exp -2. No digit
        // survives, but the 6 rounds up and the carry below leaves "1" with exp -1, which is 0.01.
        const bool up = digits[keep] >= QLatin1Char('5');
        digits.truncate(keep);
        if (up) {
            qsizetype i = digits.size() - 1;
            while (i >= 0 && digits[i] == QLatin1Char('9'))
                digits[i--] = QLatin1Char('0');
            // The carry ran through all the digits: 9.996 to two decimals goes from "999" to
            // "000", then "1000" with exp 2, which is 10.
            if (i < 0) {
                digits.prepend(QLatin1Char('1'));
                ++exp;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
            }
        }
        trim();
    }

    QString integerDigits() const {
        if (exp <= 0)
            return {};
        // Puts back the zeros that trim removed: 1200 is held as "12" with exp 4.
        return digits.left(exp).leftJustified(exp, QLatin1Char('0'));
    }

    QString fractionDigits(int decimals) const {
        // A negative exp stands for zeros straight after the point: "1" with exp -1 gives "01".
        const QString after = exp >= 0 ? digits.mid(exp) : QString(-exp, QLatin1Char('0')) + digits;
        return after.leftJustified(decimals, QLatin1Char('0'), true);
    }

private:
    void trim() {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.isEmpty())
            exp = 0;
    }
};

// One section of a number pattern, read once.
struct Section {
    enum Kind { Literal, Digit, Point, Exponent };
    struct Item {
        Kind kind;
        QString text;
        bool integer = false; // a digit placeholder before the point
    };
    std::vector<Item> items;
    int intCount = 0;     // digit placeholders before the point
    int intMinDigits = 0; // from the first 0 before the point to the point
    int fracCount = 0;    // digit placeholders after the point
    int fracMinDigits = 0;
    bool thousands = false;
    bool exponent = false;
    QChar exponentLetter;
    bool exponentPlus = false;
    int exponentDigits = 0;

    // "#,##0.00" yields intCount 4, intMinDigits 1, fracCount and fracMinDigits 2, and thousands
    // set. The comma leaves no item, so its position doesn't matter; further points are dropped as
    // well.
    explicit Section(const QString &pattern) {
        bool afterPoint = false;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern[i];
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                qsizetype end = pattern.indexOf(c, i + 1);
                if (end < 0)
                    end = pattern.size();
                items.push_back({Literal, pattern.mid(i + 1, end - i - 1)});
                i = end;
            } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                if (afterPoint) {
                    ++fracCount;
                    // The last 0 sets the minimum, whatever precedes it: "0.0#" asks for one
                    // decimal, "0.#0" for two.
                    if (c == QLatin1Char('0'))
                        fracMinDigits = fracCount;
                } else {
                    ++intCount;
                    if (c == QLatin1Char('0') && intMinDigits == 0)
                        intMinDigits = 1;
                    else if (intMinDigits > 0)
                        ++intMinDigits;
                }
                items.push_back({Digit, {}, !afterPoint});
            } else if (c == QLatin1Char('.')) {
                if (!afterPoint)
                    items.push_back({Point, {}});
                afterPoint = true;
            } else if (c == QLatin1Char(',')) {
                thousands = true;
            } else if (!exponent && (c == QLatin1Char('E') || c == QLatin1Char('e')) &&
                       i + 1 < pattern.size() &&
                       (pattern[i + 1] == QLatin1Char('+') || pattern[i + 1] == QLatin1Char('-'))) {
                exponent = true;
                exponentLetter = c;
                exponentPlus = pattern[i + 1] == QLatin1Char('+');
                i += 2;
                while (i < pattern.size() && pattern[i] == QLatin1Char('0') && exponentDigits < 4) {
                    ++exponentDigits;
                    ++i;
                }
                // Steps back onto the last character consumed, since the loop is about to advance.
                --i;
                items.push_back({Exponent, {}});
            } else {
                items.push_back({Literal, QString(c)});
            }
        }
    }

    bool hasDigits() const { return intCount + fracCount > 0; }

    // The value as this section writes it: rounded, and with its exponent when it has one.
    Decimal rounded(double value, int &exponentValue) const {
        Decimal decimal = Decimal::of(value);
        exponentValue = 0;
        // Under "0.00E+00", 1234.5 has exp 4 and intCount 1: the exponent becomes 3 and the rest
        // rounds to 1.23. Zero has no leading digit to scale by and keeps the exponent 0.
        if (exponent && !decimal.isZero()) {
            exponentValue = decimal.exp - intCount;
            decimal.exp = intCount;
        }
        decimal.round(fracCount);
        if (exponent && decimal.exp > intCount) {
            // 9.99 rounded up to 10.0: one more in the exponent instead.
            --decimal.exp;
            ++exponentValue;
        }
        return decimal;
    }

    // value must not be negative; the sign comes separately in minus, so that a negative section
    // can show its own notation instead.
    QString format(double value, bool minus, const TFormatSettings &settings) const {
        QString out;
        // Without digit placeholders only the literal text appears, with neither value nor sign.
        if (!hasDigits()) {
            for (const Item &item : items)
                if (item.kind == Literal)
                    out += item.text;
            return out;
        }
        int exponentValue = 0;
        const Decimal decimal = rounded(value, exponentValue);
        QString whole = decimal.integerDigits();
        if (whole.size() < intMinDigits)
            whole = whole.rightJustified(intMinDigits, QLatin1Char('0'));
        QString fraction = decimal.fractionDigits(fracCount);
        // Optional decimals lose their trailing zeros: 2.5 under "0.0##" keeps "5" of "500".
        while (fraction.size() > fracMinDigits && fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);

        const qsizetype length = whole.size();
        bool signWritten = !minus;
        // The minus waits for the first digit or point, so literals at the front of the pattern
        // come before it.
        const auto sign = [&] {
            if (!signWritten)
                out += QLatin1Char('-');
            signWritten = true;
        };
        const auto wholeDigit = [&](qsizetype index) {
            out += whole[index];
            const qsizetype right = length - 1 - index;
            if (thousands && right > 0 && right % 3 == 0)
                out += settings.ThousandSeparator;
        };
        // The first placeholder takes every digit the others leave over.
        const auto wholeDigits = [&](qsizetype from, qsizetype to) {
            for (qsizetype index = std::max<qsizetype>(from, 0); index < to; ++index)
                wholeDigit(index);
        };

        int intSeen = 0;
        int fracSeen = 0;
        // A pattern such as ".00" has no placeholder for whole digits; they are then written just
        // before the point, and 12.5 gives "12.50".
        bool wholeWritten = intCount > 0;
        for (const Item &item : items) {
            switch (item.kind) {
            case Literal:
                out += item.text;
                break;
            case Digit:
                sign();
                if (!wholeWritten) {
                    wholeDigits(0, length);
                    wholeWritten = true;
                }
                if (item.integer) {
                    // right counts the placeholders still to come before the point. For 1234567
                    // under "#,##0" it starts at 3, so the first placeholder writes "1,234," and
                    // the other three write "567". A shorter number skips the placeholders it
                    // cannot fill.
                    const qsizetype right = intCount - 1 - intSeen;
                    if (intSeen == 0)
                        wholeDigits(0, length - right);
                    else if (length - 1 - right >= 0)
                        wholeDigit(length - 1 - right);
                    ++intSeen;
                } else {
                    if (fracSeen < fraction.size())
                        out += fraction[fracSeen];
                    ++fracSeen;
                }
                break;
            case Point:
                sign();
                if (!wholeWritten) {
                    wholeDigits(0, length);
                    wholeWritten = true;
                }
                // No decimals left means no separator: 3 under "0.##" gives "3".
                if (!fraction.isEmpty())
                    out += settings.DecimalSeparator;
                break;
            case Exponent: {
                out += exponentLetter;
                if (exponentValue < 0)
                    out += QLatin1Char('-');
                else if (exponentPlus)
                    out += QLatin1Char('+');
                // The zeros in the pattern set a least width; a longer exponent is written in
                // full.
                out += QString::number(std::abs(exponentValue))
                           .rightJustified(exponentDigits, QLatin1Char('0'));
                break;
            }
            }
        }
        return out;
    }
};

// Quotes stay in the parts because Section parses them again; a semicolon inside quotes doesn't
// split. There is at least one part, even for an empty format.
QStringList sections(const QString &format) {
    QStringList parts{QString()};
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            parts.append(QString());
            continue;
        }
        parts.back() += c;
    }
    return parts;
}

QString generalFormat(double value, const TFormatSettings &settings) {
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    const qsizetype mark = text.indexOf(QLatin1Char('e'));
    QString exponent;
    if (mark >= 0) {
        // Reading the exponent as a number drops its plus sign and leading zeros, so 1e+20 comes
        // out as "1E20".
        const int e = text.mid(mark + 1).toInt();
        exponent = QStringLiteral("E") + QString::number(e);
        text.truncate(mark);
    }
    text.replace(QLatin1Char('.'), settings.DecimalSeparator);
    return text + exponent;
}

} // namespace

QString FormatFloat(const QString &format, double value, const TFormatSettings &settings) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (format.isEmpty())
        return generalFormat(value, settings);

    const QStringList parts = sections(format);
    const Section first(parts.front());
    int unused = 0;
    // A value that rounds to zero in the first section counts as zero: -0.001 under "0.00" gives
    // "0.00" without a minus.
    const bool zero =
        value == 0 || (first.hasDigits() && first.rounded(std::abs(value), unused).isZero());
    if (zero && parts.size() >= 3 && !parts[2].isEmpty())
        return Section(parts[2]).format(0, false, settings);
    // The negative section gets the positive value and no sign: -2.5 under "0.00;(0.00)" gives
    // "(2.50)". An empty section falls back to the first.
    if (value < 0 && !zero && parts.size() >= 2 && !parts[1].isEmpty())
        return Section(parts[1]).format(-value, false, settings);
    return first.format(std::abs(value), value < 0 && !zero, settings);
}

bool TryStrToFloat(const QString &text, double &value, const TFormatSettings &settings) {
    const QStringView s = QStringView(text).trimmed();
    // Summed report columns read a number per row: no allocation for the usual lengths.
    char small[64];
    QByteArray large;
    char *ascii = small;
    // Each character of the text yields at most one in the buffer, so the text's length bounds
    // what is written.
    if (s.size() >= qsizetype(sizeof small)) {
        large.resize(s.size() + 1);
        ascii = large.data();
    }
    qsizetype length = 0;
    qsizetype i = 0;
    const auto digitsAt = [&] {
        const qsizetype from = i;
        while (i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'))
            ascii[length++] = char(s[i++].unicode());
        return i - from;
    };
    const auto signAt = [&](bool plusAllowed) {
        if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
            if (s[i] == QLatin1Char('-') || plusAllowed)
                ascii[length++] = char(s[i].unicode());
            ++i;
        }
    };
    // std::from_chars refuses a leading plus, so it is dropped here; in an exponent it is accepted
    // and kept.
    signAt(false);
    qsizetype mantissa = digitsAt();
    if (i < s.size() && s[i] == settings.DecimalSeparator) {
        ascii[length++] = '.';
        ++i;
        mantissa += digitsAt();
    }
    // At least one digit is needed on either side of the separator, so a lone sign or separator
    // fails.
    if (mantissa == 0)
        return false;
    if (i < s.size() && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        ascii[length++] = 'e';
        ++i;
        signAt(true);
        if (digitsAt() == 0)
            return false;
    }
    if (i != s.size())
        return false;
    double parsed = 0;
    const auto [end, error] = std::from_chars(ascii, ascii + length, parsed);
    // Numbers beyond a double's range, such as 1e400, fail here and leave value unchanged.
    if (error != std::errc() || end != ascii + length || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}
