/*
 * Writes the entries of one or more logs to a file or to stdout in one of five formats.
 * exportCommand() settles the target and the format before it opens the logs, then branches: "-"
 * goes to exportToStandardOutput(), a PDF to pdfReports() and the rest to ExportWriter. When an
 * export has been written, log.finish() has a say in the exit status, and writtenStatus() raises
 * it if entries had to be changed.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/PdfReports.h"
#include "cli/ReviewedLog.h"
#include "platform/rtl/SafeWrite.h"
#include "review/ExportWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <unistd.h>

namespace {

// Compares canonical paths, so a relative path or a symbolic link to the same file is recognised.
// canonicalFilePath() is empty for a missing file, and without the exists() tests two missing
// files would count as the same.
bool sameFile(const QString &a, const QString &b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

// The status of an export written: with problems found when the spreadsheet could not keep
// every entry whole, which is said on stderr.
int writtenStatus(const ReviewedLog &log, const ExportWriter &writer) {
    if (writer.changedEntries() > 0) {
        Console::error(writer.changedEntriesText());
        // The higher status wins: esDone from finish() becomes esFindings, while esError stays
        // esError.
        return std::max(log.finish(esDone), int(esFindings));
    }
    return log.finish(esDone);
}

// The text and the comma-separated file go to stdout as written; a workbook or a PDF only into
// a pipe or a file, never onto a terminal, by way of a file of their own.
int exportToStandardOutput(const ReviewedLog &log, const QString &format) {
    const bool binary = format == u"xls" || format == u"xlsx" || format == u"pdf";
    // Refused before anything is laid out, so the terminal gets only the message.
    if (binary && ::isatty(STDOUT_FILENO)) {
        Console::error(QCoreApplication::translate(
                           "ExportCommand", "export: a %1 file is not written to a terminal; send "
                                            "standard output to a file or a pipe, or name the file "
                                            "with --to")
                           .arg(format == u"pdf" ? QStringLiteral("PDF") : u'.' + format));
        return esError;
    }
    const ExportDetails details = log.exportDetails();
    ExportWriter writer(details);
    // Text and csv need no file in between: the writer works straight on the device.
    if (!binary) {
        if (!(format == u"csv" ? writer.writeCsv(Console::dataOut())
                               : writer.writeText(Console::dataOut()))) {
            // The reason comes from out(), the device that dataOut() either is or writes to.
            Console::error(
                QCoreApplication::translate("ExportCommand", "Cannot write the export: %1")
                    .arg(Console::out().errorString()));
            return esError;
        }
        return log.finish(esDone);
    }
    // Lives until the function returns and then deletes the folder together with the export, so
    // the file has to be read and sent before that.
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("export.") + format);
    const bool written =
        format == u"pdf" ? pdfReports().logReport(log, file)
                         : writer.writeFile(file, format == u"xls" ? efSpreadsheet : efWorkbook);
    if (!written) {
        // The writer takes no part in a PDF, so it has no reason to give for one.
        if (format != u"pdf")
            Console::error(writer.errorString());
        return esError;
    }
    QFile bytes(file);
    // The finished file is read whole into memory and then sent, so a failure while it is being
    // made puts nothing on stdout.
    if (!bytes.open(QIODevice::ReadOnly) || !SafeWrite::writeAll(Console::out(), bytes.readAll())) {
        Console::error(QCoreApplication::translate("ExportCommand", "Cannot write the export: %1")
                           .arg(Console::out().errorString()));
        return esError;
    }
    return writtenStatus(log, writer);
}

} // namespace

int exportCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("export"), QStringLiteral("LOG... --to FILE"),
        QCoreApplication::translate(
            "ExportCommand",
            "Writes the entries as the review's export does: the text report, the "
            "comma-separated file, the spreadsheet or the workbook, or the log "
            "report printed to a PDF file. An existing file is replaced. A "
            "spreadsheet or workbook that could not keep every entry whole (.xls "
            "cells hold 255 Windows-1252 characters, .xlsx cells 32767 characters) "
            "is written, says so on stderr and exits with 1."));
    commandLine.addLogArgument(CommandLine::ReadOnly);
    const QString toOption = QStringLiteral("to");
    const QString formatOption = QStringLiteral("format");
    commandLine.parser.addOptions({
        {toOption,
         QCoreApplication::translate("ExportCommand",
                                     "The file to write; - writes to standard output."),
         QStringLiteral("FILE")},
        {formatOption,
         QCoreApplication::translate(
             "ExportCommand",
             "txt, csv, xls, xlsx or pdf; by default the file name's extension "
             "decides as in the review (.xls, .xlsx, .csv, .pdf, anything else the "
             "text report)."),
         QStringLiteral("FORMAT")},
    });
    ReviewedLog::addOptions(commandLine);
    if (const auto status = commandLine.parse(arguments, 1, CommandLine::manyLogs))
        return *status;
    // parse() does not insist on an option, so a missing --to is caught here.
    if (!commandLine.isSet(toOption))
        return commandLine.usageError(
            QCoreApplication::translate("ExportCommand", "--to is required"));
    const QString fileName = commandLine.value(toOption);
    QString format = commandLine.value(formatOption);
    // PDF is tested by hand because it is no ExportFormat used here. "Report.PDF" gives pdf
    // whatever its case, and "notes.log" falls through to txt, as does "-" when no --format is
    // given.
    if (format.isEmpty())
        format = QStringView(fileName).right(4).compare(u".pdf", Qt::CaseInsensitive) == 0
                     ? QStringLiteral("pdf")
                 : exportFormatOf(fileName) == efSpreadsheet ? QStringLiteral("xls")
                 : exportFormatOf(fileName) == efWorkbook    ? QStringLiteral("xlsx")
                 : exportFormatOf(fileName) == efCsv         ? QStringLiteral("csv")
                                                             : QStringLiteral("txt");
    // Matters for a --format typed by the user, which overrides the extension. The comparison is
    // exact, so "PDF" in capitals is refused, and that happens before any log is opened.
    if (format != u"txt" && format != u"csv" && format != u"xls" && format != u"xlsx" &&
        format != u"pdf")
        return commandLine.usageError(
            QCoreApplication::translate("ExportCommand",
                                        "unknown format \"%1\" (txt, csv, xls, xlsx or pdf)")
                .arg(format));
    ReviewedLog log;
    if (const auto status = log.open(commandLine))
        return *status;
    // Comes ahead of the comparison with the logs, since "-" is not a file name here.
    if (fileName == u"-")
        return exportToStandardOutput(log, format);
    // Every log named is compared, not just the first. The test has to come before the writers,
    // because an export replaces an existing file and would overwrite the entries it was made
    // from.
    if (std::any_of(log.logFiles().cbegin(), log.logFiles().cend(),
                    [&](const QString &logFile) { return sameFile(fileName, logFile); })) {
        Console::error(QCoreApplication::translate("ExportCommand",
                                                   "Cannot export to %1: it is the work log itself")
                           .arg(QDir::toNativeSeparators(fileName)));
        return esError;
    }
    // finish() is called for a failed report too and is handed esError then.
    if (format == u"pdf")
        return log.finish(pdfReports().logReport(log, fileName) ? esDone : esError);

    const ExportDetails details = log.exportDetails();
    ExportWriter writer(details);
    // The format is one of the five known names and pdf has already returned, so the last branch
    // stands for txt alone.
    const ExportFormat chosen = format == u"xls"    ? efSpreadsheet
                                : format == u"xlsx" ? efWorkbook
                                : format == u"csv"  ? efCsv
                                                    : efText;
    if (!writer.writeFile(fileName, chosen)) {
        Console::error(writer.errorString());
        return esError;
    }
    // Asked last, because the writer knows which entries it had to change only once the file is
    // written.
    return writtenStatus(log, writer);
}
