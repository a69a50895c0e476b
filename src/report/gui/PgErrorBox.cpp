#include "report/gui/PgErrorBox.h"

#include "platform/gui/UserInterface.h"

#include <QApplication>

void ShowPgError(const QString &text) {
    UserInterface::current().messageBox(QApplication::activeWindow(), QMessageBox::Critical,
                                        QStringLiteral("Error"), text);
}
