/*
 * Copies text while replacing the characters that would act on a terminal with backslash codes.
 * append() asks showsAsItself() about one UTF-16 unit at a time, and the answer can depend on the
 * next unit, so text handed over in pieces must not be cut after a CR or a backslash.
 */
#include "cli/VisibleText.h"

namespace VisibleText {

namespace {

bool isControlOrDirection(char16_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Whether the character at i shows as itself in the form given.
bool showsAsItself(QStringView text, qsizetype i, Form form) {
    const char16_t c = text[i].unicode();
    if (c == u'\\') {
        if (form == Message || form == Layout || i + 1 == text.size())
            return true;
        const char16_t next = text[i + 1].unicode();
        return next != u'\\' && next != u'x' && next != u'u';
    }
    if (!isControlOrDirection(c))
        return true;
    if (form == Layout || form == DataLines) {
        if (c == u'\n' || c == u'\t')
            return true;
        if (form == DataLines && c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            return true;
    }
    return false;
}

} // namespace

void append(QString &out, QStringView text, Form form) {
    // The text between characters shown by their code goes in as one piece.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (showsAsItself(text, i, form))
            continue;
        out += text.sliced(from, i - from);
        const char16_t c = text[i].unicode();
        out += c == u'\\' ? QStringLiteral("\\\\")
               : c < 0x80 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                          : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        from = i + 1;
    }
    out += text.sliced(from);
}

QString of(QStringView text, Form form) {
    QString out;
    append(out, text, form);
    return out;
}

} // namespace VisibleText
