#include "cli/gui/DrawingCommands.h"

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/gui/PdfFile.h"
#include "cli/PdfReports.h"
#include "platform/rtl/Translations.h"

#include <QApplication>
#include <QCoreApplication>

// jotrix-log hands over a command that draws here, with its whole command line. Nothing is
// ever shown, so the GUI application runs on the offscreen platform.
extern "C" Q_DECL_EXPORT int jotrixLogDraw(int argc, char **argv, const char *version) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("jotrix-log"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(version));
    installTranslations();
    pdfReports() = {printLogReportToPdf, printSummaryToPdf};

    const QString command = arguments.value(1);
    if (command == u"print")
        return printCommand(arguments.mid(2));
    if (command == u"export")
        return exportCommand(arguments.mid(2));
    if (command == u"summary")
        return summaryCommand(arguments.mid(2));
    Console::error(
        QCoreApplication::translate("DrawingCommands", "\"%1\" draws nothing").arg(command));
    return esError;
}
