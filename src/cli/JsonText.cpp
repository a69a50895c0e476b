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

} // namespace

namespace JsonText {

void appendString(QString &out, QStringView value) {
    out += u'"';
    // The text between characters that need escaping goes in as one piece.
    qsizetype from = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c.unicode() >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out += value.sliced(from, i - from);
        appendJsonEscape(out, c);
        from = i + 1;
    }
    out += value.sliced(from);
    out += u'"';
}

} // namespace JsonText
