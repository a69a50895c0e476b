/*
 * Routes what the commands print: messages go to stderr and are flushed at once, text goes to one
 * shared stdout device opened on first use. Data for a terminal passes through a second shared
 * device on top of that one, and finish() has to close it after the last write.
 */
#include "cli/Console.h"

#include "cli/VisibleOutput.h"
#include "cli/VisibleText.h"

#include "platform/rtl/SafeWrite.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace Console {

namespace {

void writeError(const QByteArray &line) {
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

QIODevice &out() {
    static QFile file;
    // Tried again on a later call if the open failed. DontCloseHandle leaves the descriptor open
    // when the static QFile is destroyed.
    if (!file.isOpen())
        file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                  QFileDevice::DontCloseHandle);
    return file;
}

namespace {

VisibleOutput &visibleOutput() {
    static VisibleOutput visible(out());
    return visible;
}

} // namespace

QIODevice &dataOut() {
    if (!::isatty(STDOUT_FILENO))
        return out();
    return visibleOutput();
}

void finish() {
    // The same test as in dataOut(), so a run into a pipe or a file never builds the second
    // device.
    if (::isatty(STDOUT_FILENO))
        visibleOutput().close();
}

bool print(const QString &text) {
    return SafeWrite::writeAll(out(), VisibleText::of(text, VisibleText::Layout).toUtf8());
}

void error(const QString &message) {
    writeError(QByteArrayLiteral("jotrix-log: ") +
               VisibleText::of(message, VisibleText::Message).toUtf8() + '\n');
}

void errorHint(const QString &line) {
    writeError(VisibleText::of(line, VisibleText::Message).toUtf8() + '\n');
}

} // namespace Console
