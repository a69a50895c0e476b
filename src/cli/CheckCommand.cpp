/*
 * Collects the findings for one existing log, then prints them under a line that names the
 * encoding. The text goes out in pieces of about 1 MiB, each finding prefixed with the log's path,
 * and the count of findings picks the exit status.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/LogFindings.h"
#include "cli/LogTarget.h"
#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QDir>

int checkCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("check"), QStringLiteral("LOG"),
        QCoreApplication::translate(
            "CheckCommand",
            "Reads the whole log and reports, one line each, what the add-in would "
            "show oddly or work around: LOGCOUNT missing, damaged or below the "
            "highest entry number, entry sections with missing keys, dates and times "
            "that do not convert in the current locale or were written under another "
            "locale (a DATE that disagrees with the entry's MOMENT), with their "
            "counts, a LINE that is no line number, sections that stand twice, "
            "lines that are not INI syntax. The first line names the encoding found. "
            "Exits with 1 when "
            "anything is reported. Never writes."));
    commandLine.addLogArgument();
    if (const auto status = commandLine.parse(arguments, 1, 1))
        return *status;
    const std::optional<LogTarget> target = LogTarget::existing(commandLine.positional().at(0));
    if (!target)
        return esError;
    try {
        const LogFindings findings = logFindings(target->logFile);
        const QString name = QDir::toNativeSeparators(target->logFile);
        // Not printed yet: it goes out with the first piece, or by itself after the loops when
        // there are no findings.
        QString report = QCoreApplication::translate("CheckCommand", "%1: encoding %2\n")
                             .arg(name, IniDocument::encodingName(findings.encoding));
        // In pieces, so that a finding for every entry of a long log is never held twice.
        constexpr qsizetype kPiece = 1 << 20;
        for (const QByteArrayView lines : findings.lines) {
            for (qsizetype begin = 0; begin < lines.size();) {
                // Extends the piece to the end of a line, so neither a finding nor a UTF-8
                // sequence is cut. Each block must end in a newline: the search starts at the last
                // byte at the latest and has to find one. For a block of 300 bytes it starts at
                // 299, finds the newline there and takes bytes 0 to 298.
                const qsizetype end =
                    lines.indexOf('\n', std::min(begin + kPiece, lines.size() - 1));
                for (const QString &finding :
                     QString::fromUtf8(lines.sliced(begin, end - begin)).split(u'\n'))
                    report += name + QLatin1StringView(": ") + finding + u'\n';
                Console::print(report);
                report.clear();
                // Skips the newline, which sliced() left out as well; with it, split() would yield
                // an empty last finding.
                begin = end + 1;
            }
        }
        if (!report.isEmpty())
            Console::print(report);
        return findings.count == 0 ? esDone : esFindings;
    } catch (const Exception &e) {
        Console::error(e.Message());
        return esError;
    }
}
