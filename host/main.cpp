#include "HostMainWindow.h"
#include "PackageLoader.h"

#include "platform/gui/UserInterface.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

// The stand-in IDE: opens the files named on its command line and loads the add-in package
// that sits beside the executable.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("jotrix-ide"));

    int result = 0;
    {
        HostMainWindow window;
        PackageLoader packages;
        const QStringList files = QApplication::arguments().mid(1);
        for (const QString &file : files) {
            QString error;
            if (!window.openFile(file, &error))
                UserInterface::current().messageBox(&window, QMessageBox::Critical,
                                                    QStringLiteral("Error"), error);
        }
        window.show();

        QString error;
        const QString package = QDir(QApplication::applicationDirPath())
                                    .absoluteFilePath(QStringLiteral("libjotrix.so"));
        if (!packages.load(package, &error)) {
            std::fprintf(stderr, "jotrix-ide: %s\n", qPrintable(error));
            UserInterface::current().messageBox(&window, QMessageBox::Warning,
                                                QStringLiteral("Package load"), error);
        }
        std::fprintf(stdout, "jotrix-ide: ready\n");
        std::fflush(stdout);
        result = QApplication::exec();
    }
    return result;
}
