#include "worklog/EntryText.h"

namespace {

const QLatin1StringView encodedBreak("\\r");

} // namespace

QString EntryText::encode(const QString &text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            result += encodedBreak;
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            result += encodedBreak;
        } else {
            result += c;
        }
    }
    return result;
}

QString EntryText::expand(const QString &stored) {
    return QString(stored).replace(encodedBreak, QLatin1StringView("\r\n"));
}

QString EntryText::flatten(const QString &stored) {
    return QString(stored).replace(encodedBreak, QLatin1StringView(" "));
}
