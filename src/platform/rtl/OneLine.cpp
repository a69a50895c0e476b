/*
 * Returns text without breaks as it is, else builds a copy unit by unit: "a", CR LF, CR, "b"
 * becomes "a", two blanks, "b".
 */
#include "platform/rtl/OneLine.h"

QString OneLine(const QString &text) {
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // the LF that follows stands for the pair
        result.append(c == u'\r' || c == u'\n' ? QChar(u' ') : c);
    }
    return result;
}
