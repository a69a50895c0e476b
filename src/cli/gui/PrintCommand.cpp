/*
 * Runs the print command: it reads the options, answers the two listings, or sends the log report
 * to a text-mode port. Checks that need no log come first, then the log is opened, and only then
 * is the report run. Problems met during the run reach stderr through a ConsoleUserInterface,
 * whose count of failures sets the exit status.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/gui/ConsoleUserInterface.h"
#include "cli/gui/DrawingCommands.h"
#include "cli/ReviewedLog.h"
#include "platform/desktop/PrinterQueues.h"
#include "report/EPrinterError.h"
#include "report/gui/PgFastPort.h"
#include "report/PgPrintDevice.h"
#include "report/TPgPrinter.h"
#include "review/report/LogReportRun.h"

#include <QCoreApplication>

namespace {

// One printer name a line, as a bare PORT takes it.
int listPrinters() {
    QString error;
    // No value means the queues could not be read, which is an error; an empty list is a success
    // with no names to print.
    const std::optional<QList<PrinterQueues::Queue>> queues = PrinterQueues::list(&error);
    if (!queues) {
        Console::error(QCoreApplication::translate("PrintCommand", "print: ") + error);
        return esError;
    }
    QString out;
    for (const PrinterQueues::Queue &queue : *queues)
        out += queue.name + u'\n';
    Console::print(out);
    return esDone;
}

// A bare name that became a file for want of a print service to look it up in: say so, or the
// user looks for the print in a queue.
void noteFileForWantOfService(const QString &port) {
    // An empty answer means there is nothing to tell, and the command goes on either way: this is
    // a note, not a failure.
    const QString why = PgFastPort::fileForWantOfService(port);
    if (!why.isEmpty())
        Console::error(QCoreApplication::translate(
                           "PrintCommand",
                           "print: %1 So \"%2\" is written to a file of that name in the current "
                           "folder.")
                           .arg(why, port));
}

} // namespace

int printCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("print"), QStringLiteral("LOG... --text-printer PORT"),
        QCoreApplication::translate(
            "PrintCommand", "Prints the log report through the text-mode printer: plain text lines "
                            "with the printer model's escape sequences and code page 437 line "
                            "drawing, straight to PORT. LPT1 to LPT9 are the machine's parallel "
                            "ports, whose printer is asked for its state before and during each "
                            "page; a name with a slash is a file or device written as it is "
                            "(/dev/usb/lp0); a bare name is the CUPS printer of that name, which "
                            "gets the bytes raw in one job, else a file in the current folder."));
    commandLine.addLogArgument(CommandLine::ReadOnly);
    const QString portOption = QStringLiteral("text-printer");
    const QString modelOption = QStringLiteral("model");
    const QString listOption = QStringLiteral("list-models");
    const QString printersOption = QStringLiteral("list-printers");
    commandLine.parser.addOptions({
        {portOption,
         QCoreApplication::translate("PrintCommand",
                                     "The port: LPT1, a CUPS printer, a device or a file."),
         QStringLiteral("PORT")},
        {modelOption,
         QCoreApplication::translate(
             "PrintCommand", "The printer model, by its name as --list-models shows it (default: "
                             "EPSON FX/LX/LQ)."),
         QStringLiteral("NAME")},
        {listOption,
         QCoreApplication::translate("PrintCommand", "Lists the printer models and exits.")},
        {printersOption,
         QCoreApplication::translate(
             "PrintCommand", "Lists the CUPS printers a bare PORT can name, one a line, and "
                             "exits.")},
    });
    ReviewedLog::addOptions(commandLine);
    // Looked for in the raw arguments because parse() has to be told beforehand how many logs are
    // required: none for a listing, one for a print.
    const bool listing = arguments.contains(QStringLiteral("--list-models")) ||
                         arguments.contains(QStringLiteral("--list-printers"));
    if (const auto status = commandLine.parse(arguments, listing ? 0 : 1, CommandLine::manyLogs))
        return *status;
    QStringList models;
    TPgPrinter::GetModelos(models);
    // The listings come before the check for a port and before any log is opened, so they need
    // neither. When both are asked for, the models are listed and the printers are not.
    if (commandLine.isSet(listOption)) {
        Console::print(models.join(u'\n') + u'\n');
        return esDone;
    }
    if (commandLine.isSet(printersOption))
        return listPrinters();
    if (!commandLine.isSet(portOption))
        return commandLine.usageError(
            QCoreApplication::translate("PrintCommand", "--text-printer is required"));
    // The default name is taken from the printer table by its constant and then passes the same
    // check as a typed one. That comparison is exact, letter case included, and a mistyped name
    // ends the command before the log is read.
    const QString model = commandLine.isSet(modelOption) ? commandLine.value(modelOption)
                                                         : TPgPrinter::GetModeloRealName(Epson_FX);
    if (!models.contains(model))
        return commandLine.usageError(
            QCoreApplication::translate("PrintCommand",
                                        "unknown printer model \"%1\" (see --list-models)")
                .arg(model));
    ReviewedLog log;
    if (const auto status = log.open(commandLine))
        return *status;
    // Has to exist before the run, so that message boxes become lines on stderr, and to live until
    // its count is read in the last line.
    ConsoleUserInterface ui;
    const LogReportHeading heading = log.reportHeading();
    const QList<ExportRow> rows = log.grid().shownCells();
    const QString port = commandLine.value(portOption);
    // Told before the run, so the user knows where the output goes even if the printing then
    // fails.
    noteFileForWantOfService(port);
    // Only a printer error is caught here; an exception of another type leaves the command.
    try {
        LogReportRun(heading, rows).executeFast(port, model);
    } catch (const EPrinterError &error) {
        // Told as the message box would tell it, on stderr.
        PgPrintDevice::current().showError(error.Message());
    }
    // A warning is counted as well as an error, so a run that ended without an exception can still
    // hand esError to finish().
    return log.finish(ui.failures() == 0 ? esDone : esError);
}
