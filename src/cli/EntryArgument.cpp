/*
 * Turns a typed argument into an entry's text or number and returns nothing for input it cannot
 * use. Text from stdin passes through localText() before its trailing line breaks are cut; text
 * given directly is returned untouched.
 */
#include "cli/EntryArgument.h"

#include "cli/LocalText.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

std::optional<QString> entryArgument(const QString &argument, QString *error) {
    if (argument != u"-")
        return argument;
    QFile in;
    if (!in.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        *error =
            QCoreApplication::translate("EntryArgument", "Cannot read the entry from stdin: %1")
                .arg(in.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = in.readAll();
    // readAll() hands over whatever arrived before a failure, so only error() tells a broken read
    // from the end of the input.
    if (in.error() != QFileDevice::NoError) {
        *error =
            QCoreApplication::translate("EntryArgument", "Cannot read the entry from stdin: %1")
                .arg(in.errorString());
        return std::nullopt;
    }
    QString cause;
    std::optional<QString> read = localText(bytes, &cause);
    if (!read) {
        *error =
            QCoreApplication::translate("EntryArgument", "Cannot take the entry from stdin: %1")
                .arg(cause);
        return std::nullopt;
    }
    QString text = std::move(*read);
    // Cuts all trailing breaks: "a\r\n\n" becomes "a". Input of line breaks alone becomes an empty
    // text, which is still a value.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

std::optional<int> entryNumberArgument(const QString &argument) {
    // Stricter than toInt(), which would accept "+7" and " 7". The test of the first character
    // refuses "0" and "007".
    if (argument.isEmpty() || argument.front() == u'0' ||
        !std::all_of(argument.begin(), argument.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    // Digits alone can still overflow: for "2147483648" toInt() clears ok.
    bool ok = false;
    const int number = argument.toInt(&ok);
    return ok && number > 0 ? std::optional<int>(number) : std::nullopt;
}
