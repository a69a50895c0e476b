#include "review/LogReport.h"

#include "platform/gui/UserInterface.h"
#include "review/TfrmReviewLog.h"

// Temporary: the report layout over the report engine replaces this.
void printLogReport(TfrmReviewLog &window, bool) {
    UserInterface::current().messageBox(&window, QMessageBox::Information,
                                        QStringLiteral("Jotrix Expert"),
                                        QStringLiteral("Not available yet"));
}
