/*
 * Turns raw command-line or piped bytes into a QString, or refuses them with a reason. A character
 * set other than UTF-8 goes through QStringDecoder; everything else is checked as UTF-8 one
 * character at a time before it is converted.
 */
#include "cli/LocalText.h"

#include "platform/rtl/Utf8Text.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <clocale>
#include <langinfo.h>

namespace {

// The locale's character set when it is one other than UTF-8 (or ASCII, which the C locale
// names and UTF-8 reads).
QByteArray otherCodeSet() {
    // Without this call the process stays in the C locale and nl_langinfo would not answer for the
    // user's environment.
    std::setlocale(LC_CTYPE, "");
    const QByteArray name(nl_langinfo(CODESET));
    if (name.isEmpty() || name.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
        name.compare("utf8", Qt::CaseInsensitive) == 0 || name == "ANSI_X3.4-1968")
        return {};
    return name;
}

} // namespace

std::optional<QString> localText(QByteArrayView bytes, QString *error) {
    static const QByteArray codeSet = otherCodeSet();
    if (!codeSet.isEmpty()) {
        QStringDecoder decoder(codeSet.constData());
        // A character set Qt has no decoder for falls through to the UTF-8 check below.
        if (decoder.isValid()) {
            QString text = decoder(bytes);
            if (!decoder.hasError())
                return text;
            *error = QCoreApplication::translate("LocalText", "it is not valid %1")
                         .arg(QLatin1StringView(codeSet));
            return std::nullopt;
        }
    }
    // Empty input skips the loop and gives an empty text, not a refusal.
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = Utf8Text::characterLength(bytes.sliced(at));
        if (length == 0) {
            *error =
                QCoreApplication::translate("LocalText", "it is not valid UTF-8 (byte offset %1)")
                    .arg(at);
            return std::nullopt;
        }
        at += length;
    }
    return QString::fromUtf8(bytes);
}
