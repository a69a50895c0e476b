#include "cli/Console.h"

#include "cli/VisibleText.h"

#include "platform/rtl/SafeWrite.h"

#include <QFile>

#include <cstdio>

namespace Console {

QIODevice &out() {
    static QFile file;
    if (!file.isOpen())
        file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                  QFileDevice::DontCloseHandle);
    return file;
}

bool print(const QString &text) {
    return SafeWrite::writeAll(out(),
                               VisibleText::of(text, VisibleText::KeepLinesAndTabs).toUtf8());
}

void error(const QString &message) {
    const QByteArray line = QByteArrayLiteral("jotrix-log: ") +
                            VisibleText::of(message, VisibleText::KeepLinesAndTabs).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace Console
