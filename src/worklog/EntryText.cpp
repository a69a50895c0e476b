#include "worklog/EntryText.h"

#include <algorithm>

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
    // Found by its backslash, which few texts hold: an entry of one line is handed back
    // shared, not copied.
    const qsizetype size = stored.size();
    const QChar *in = stored.constData();
    qsizetype at = stored.indexOf(u'\\');
    while (at >= 0 && (at + 1 == size || in[at + 1] != u'r'))
        at = stored.indexOf(u'\\', at + 1);
    if (at < 0)
        return stored;
    QString flat(size, Qt::Uninitialized);
    QChar *out = std::copy(in, in + at, flat.data());
    for (qsizetype i = at; i < size; ++i) {
        if (in[i] == u'\\' && i + 1 < size && in[i + 1] == u'r') {
            *out++ = u' ';
            ++i;
        } else {
            *out++ = in[i];
        }
    }
    flat.truncate(out - flat.constData());
    return flat;
}
