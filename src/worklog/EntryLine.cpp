/*
 * Converts an editor line to and from its stored decimal text; one template parses both UTF-16 and
 * byte input.
 */
#include "worklog/EntryLine.h"

#include <climits>

namespace {

template <typename Char> int readLine(const Char *text, qsizetype size) {
    // INT_MAX has ten digits, so the qint64 sum below cannot overflow.
    if (size == 0 || size > 10 || text[0] == '0')
        return 0;
    qint64 line = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = std::make_unsigned_t<Char>(text[i]);
        if (c < '0' || c > '9')
            return 0;
        line = line * 10 + (c - '0');
    }
    // "2147483648" passes the length check but exceeds INT_MAX, so it reads as 0.
    return line <= INT_MAX ? int(line) : 0;
}

} // namespace

namespace EntryLine {

const QString key = QStringLiteral("LINE");

int read(QStringView text) {
    return readLine(text.utf16(), text.size());
}

int read(QByteArrayView text) {
    return readLine(text.data(), text.size());
}

QString text(int line) {
    return line > 0 ? QString::number(line) : QString();
}

} // namespace EntryLine
