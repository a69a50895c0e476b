#include "cli/JsonText.h"

namespace {

void appendJsonEscape(QString &out, QChar c) {
    switch (c.unicode()) {
    case u'"':
        out += QLatin1StringView("\\\"");
        break;
    case u'\\':
        out += QLatin1StringView("\\\\");
        break;
    case u'\n':
        out += QLatin1StringView("\\n");
        break;
    case u'\r':
        out += QLatin1StringView("\\r");
        break;
    case u'\t':
        out += QLatin1StringView("\\t");
        break;
    default:
        out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
}

// Besides what JSON requires, DEL, the C1 controls and the characters that turn the writing
// direction: escaped they read the same to a parser and cannot act on a terminal showing them.
bool needsEscape(char16_t c) {
    return c < 0x20 || c == u'"' || c == u'\\' || (c >= 0x7F && c <= 0x9F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

namespace JsonText {

void appendString(QString &out, QStringView value) {
    out += u'"';
    // The text between characters that need escaping goes in as one piece.
    qsizetype from = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (!needsEscape(c.unicode()))
            continue;
        out += value.sliced(from, i - from);
        appendJsonEscape(out, c);
        from = i + 1;
    }
    out += value.sliced(from);
    out += u'"';
}

} // namespace JsonText
