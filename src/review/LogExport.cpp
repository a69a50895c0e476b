#include "review/LogExport.h"

#include "platform/gui/UserInterface.h"
#include "review/TfrmReviewLog.h"

// Temporary: the text, comma-separated and spreadsheet writers replace this.
void exportLog(TfrmReviewLog &window) {
    UserInterface::current().messageBox(&window, QMessageBox::Information,
                                        QStringLiteral("Jotrix Expert"),
                                        QStringLiteral("Not available yet"));
}
