#include "HostMainWindow.h"
#include "PackageLoader.h"

#include "platform/gui/UserInterface.h"
#include "platform/rtl/LastResort.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

// The stand-in IDE: opens the files named on its command line and loads the add-in package
// from beside the executable or from the installed package folder.
int run(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("jotrix-ide"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/host/jotrix-ide.svg")));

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
        const QString package = PackageLoader::packageFile(QApplication::applicationDirPath());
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

} // namespace

int main(int argc, char **argv) {
    return runToTheEnd("jotrix-ide", [&] { return run(argc, argv); });
}
