/*
 * Starts the program in two stages. A short-lived QCoreApplication serves the requests that need
 * no window and returns their exit status; a plain run goes on to the QApplication, opens the
 * files, loads the package, publishes the desktop service and enters the event loop. Failures to
 * open a file, load the package or publish the service are reported and the start goes on. A usage
 * error exits with 2, a failed request to a running IDE with 1.
 */
#include "DesktopService.h"
#include "HostCommandLine.h"
#include "HostMainWindow.h"
#include "PackageLoader.h"
#include "RunningIde.h"
#include "WindowingStartGuard.h"

#include "platform/gui/UserInterface.h"
#include "platform/rtl/LastResort.h"
#include "platform/rtl/ProgramVersion.h"
#include "platform/rtl/Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>
#include <optional>

namespace {

// Leaves out argv[0], as mid(1) does for the second reading further down.
QStringList argumentsOf(int argc, char **argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The stand-in IDE: opens the files named on its command line and loads the add-in package
// from beside the executable or from the installed package folder.
int run(int argc, char **argv) {
    // Help, the version and the requests to a running IDE are answered before the windowing
    // system starts: they need no display, only the texts in the user's language.
    QByteArray noDisplay;
    {
        // Qt allows one application object at a time, so this one must be gone before the
        // QApplication is made; the block sees to that.
        const QCoreApplication early(argc, argv);
        installTranslations();
        noDisplay =
            QCoreApplication::translate(
                "jotrix-ide", "no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)")
                .toLocal8Bit();
        const HostCommandLine line = HostCommandLine::parse(argumentsOf(argc, argv));
        switch (line.request) {
        case HostCommandLine::Request::Help:
            std::fputs(qPrintable(HostCommandLine::usage()), stdout);
            return 0;
        case HostCommandLine::Request::Version:
            std::fputs(qPrintable(programVersionText("jotrix-ide", JOTRIX_VERSION)), stdout);
            return 0;
        case HostCommandLine::Request::NewEntry:
        case HostCommandLine::Request::Review: {
            QString error;
            if (RunningIde::activateAction(line.request == HostCommandLine::Request::NewEntry
                                               ? QStringLiteral("new-entry")
                                               : QStringLiteral("review"),
                                           &error))
                return 0;
            std::fprintf(stderr, "jotrix-ide: %s\n", qPrintable(error));
            return 1;
        }
        case HostCommandLine::Request::UsageError:
            std::fprintf(stderr, "jotrix-ide: %s\n", qPrintable(line.error));
            return 2;
        // The one request that leaves the switch without returning.
        case HostCommandLine::Request::Run:
            break;
        }
    }

    // Declared outside the guard's block but built inside it: the guard goes at the brace, the
    // application stays until run() returns.
    std::optional<QApplication> application;
    {
        const WindowingStartGuard guard("jotrix-ide", noDisplay);
        application.emplace(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("jotrix-ide"));
    QApplication::setApplicationVersion(QStringLiteral(JOTRIX_VERSION));
    // Installed again, as the first call served the application object that is gone.
    installTranslations();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/host/jotrix-ide.svg")));
    // Wayland compositors and the desktop portal know the application by its desktop entry.
    QGuiApplication::setDesktopFileName(DesktopService::serviceName());
    QString usageError;
    // Read from QApplication this time, which has taken Qt's own options such as -platform out of
    // the list.
    const QStringList files = HostCommandLine::files(QApplication::arguments().mid(1), &usageError);
    if (!usageError.isEmpty()) {
        std::fprintf(stderr, "jotrix-ide: %s\n", qPrintable(usageError));
        return 2;
    }

    int result = 0;
    {
        HostMainWindow window;
        // Declared after the window, so destroyed before it: the experts are released while the
        // window still exists. The service, declared last, goes first.
        PackageLoader packages;
        for (const QString &file : files) {
            QString error;
            if (!window.openFile(file, &error))
                UserInterface::current().messageBox(
                    &window, QMessageBox::Critical,
                    QCoreApplication::translate("jotrix-ide", "Error"), error);
        }
        window.show();

        QString error;
        const QString package = PackageLoader::packageFile(QApplication::applicationDirPath());
        if (!packages.load(package, &error)) {
            std::fprintf(stderr, "jotrix-ide: %s\n", qPrintable(error));
            UserInterface::current().messageBox(
                &window, QMessageBox::Warning,
                QCoreApplication::translate("jotrix-ide", "Package load"), error);
        }
        DesktopService service(window);
        QString serviceError;
        if (!service.publish(&serviceError))
            std::fprintf(stderr, "jotrix-ide: %s\n",
                         qPrintable(QCoreApplication::translate("jotrix-ide",
                                                                "the desktop's actions are off: %1")
                                        .arg(serviceError)));
        // Printed whether or not the package and the service came up. The flush matters when
        // stdout is a pipe, since exec() blocks and the line would stay in the buffer.
        std::fprintf(stdout, "jotrix-ide: ready\n");
        std::fflush(stdout);
        result = QApplication::exec();
    }
    return result;
}

} // namespace

int main(int argc, char **argv) {
    return runToTheEnd("jotrix-ide", [&] { return run(argc, argv); });
}
