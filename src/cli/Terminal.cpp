/*
 * Measures the terminal behind standard output and shows long text there through a pager run as a
 * child process. page() takes its height from the caller, and where no pager runs it writes the
 * text directly.
 */
#include "cli/Terminal.h"

#include "cli/Console.h"
#include "platform/rtl/SafeWrite.h"

#include <QProcess>

#include <sys/ioctl.h>
#include <unistd.h>

namespace Terminal {

std::optional<Size> standardOutput() {
    if (!::isatty(STDOUT_FILENO))
        return std::nullopt;
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return Size{80, 24};
    return Size{size.ws_col, size.ws_row == 0 ? 24 : size.ws_row};
}

bool page(const QByteArray &text, const Size &size) {
    const QString pager = qEnvironmentVariableIsSet("PAGER") ? qEnvironmentVariable("PAGER")
                                                             : QStringLiteral("less -FRX");
    QStringList command = QProcess::splitCommand(pager);
    // Line feeds are counted, not wrapped lines: with 24 rows, 23 of them go straight out and 24
    // start the pager.
    if (text.count('\n') < size.rows || command.isEmpty() || command.first() == u"cat")
        return SafeWrite::writeAll(Console::out(), text);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ManagedInputChannel);
    const QString program = command.takeFirst();
    process.start(program, command);
    if (!process.waitForStarted())
        return SafeWrite::writeAll(Console::out(), text);
    process.write(text);
    // Ends the pager's input once the text is sent; a pager that reads to the end would otherwise
    // keep the wait below from returning.
    process.closeWriteChannel();
    // The user reads at leisure: no time limit. Quitting the pager early is no failure.
    process.waitForFinished(-1);
    return true;
}

} // namespace Terminal
