#include "cli/VisibleText.h"

namespace VisibleText {

namespace {

// The length of the code a character shows as; 0 for one shown as itself.
qsizetype codeLength(char16_t c, LineBreaks lineBreaks) {
    if (c < 0x20)
        return (c == u'\n' || c == u'\t') && lineBreaks == KeepLinesAndTabs ? 0 : 4; // \x1b
    if (c == 0x7F)
        return 4;
    if ((c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
        return 6; // \u202e
    return 0;
}

} // namespace

void append(QString &out, QStringView text, LineBreaks lineBreaks) {
    // The text between characters shown by their code goes in as one piece.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const qsizetype length = codeLength(c, lineBreaks);
        if (length == 0)
            continue;
        out += text.sliced(from, i - from);
        out += length == 4 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                           : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        from = i + 1;
    }
    out += text.sliced(from);
}

QString of(QStringView text, LineBreaks lineBreaks) {
    QString out;
    append(out, text, lineBreaks);
    return out;
}

qsizetype size(QStringView text) {
    qsizetype size = text.size();
    for (const QChar c : text) {
        if (const qsizetype length = codeLength(c.unicode(), EscapeAll))
            size += length - 1;
    }
    return size;
}

} // namespace VisibleText
