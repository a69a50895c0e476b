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
    // Found by its backslash, which few texts hold: an entry of one line is handed back
    // shared, not copied.
    qsizetype at = stored.indexOf(u'\\');
    while (at >= 0 && (at + 1 == stored.size() || stored[at + 1] != u'r'))
        at = stored.indexOf(u'\\', at + 1);
    return at < 0 ? stored : flatten(QStringView(stored));
}

QString EntryText::flatten(QStringView stored) {
    const qsizetype size = stored.size();
    const QChar *in = stored.data();
    QString flat(size, Qt::Uninitialized);
    QChar *out = flat.data();
    for (qsizetype i = 0; i < size; ++i) {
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
