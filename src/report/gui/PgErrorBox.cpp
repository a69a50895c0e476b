/*
 * Shows an error text in a critical message box over the active window, through the current
 * UserInterface.
 */
#include "report/gui/PgErrorBox.h"

#include "platform/gui/UserInterface.h"

#include <QApplication>
#include <QCoreApplication>

void ShowPgError(const QString &text) {
    UserInterface::current().messageBox(QApplication::activeWindow(), QMessageBox::Critical,
                                        QCoreApplication::translate("PgErrorBox", "Error"), text);
}
