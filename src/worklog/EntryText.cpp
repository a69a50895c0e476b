#include "worklog/EntryText.h"

#include <algorithm>

namespace {

const QLatin1StringView encodedBreak("\\r");

// Where the first encoded line break at or after from starts; -1 when there is none. A plain
// loop: entries are short, and the library's search costs more to start than this to run.
qsizetype encodedBreakAt(QStringView text, qsizetype from) {
    const char16_t *c = text.utf16();
    for (qsizetype i = from; i + 1 < text.size(); ++i) {
        if (c[i] == u'\\' && c[i + 1] == u'r')
            return i;
    }
    return -1;
}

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
    // An entry of one line is handed back shared, not copied.
    return encodedBreakAt(stored, 0) < 0 ? stored : flatten(QStringView(stored));
}

QString EntryText::flatten(QStringView stored) {
    QString flat;
    flattenInto(stored, flat);
    return flat;
}

void EntryText::flattenInto(QStringView stored, QString &flat) {
    flat.resize(stored.size());
    const QChar *in = stored.data();
    QChar *out = flat.data();
    qsizetype from = 0;
    for (qsizetype at; (at = encodedBreakAt(stored, from)) >= 0; from = at + 2) {
        out = std::copy(in + from, in + at, out);
        *out++ = u' ';
    }
    out = std::copy(in + from, in + stored.size(), out);
    flat.truncate(out - flat.constData());
}
