/*
 * Shows an exception caught around a window as a critical message box, preferring Exception's own
 * Message() to the locally encoded what().
 */
#include "expert/ModalRun.h"

#include "platform/rtl/Exception.h"

void showExpertError(const std::exception &error) {
    const auto *own = dynamic_cast<const Exception *>(&error);
    const QString text = own ? own->Message() : QString::fromLocal8Bit(error.what());
    UserInterface::current().messageBox(nullptr, QMessageBox::Critical,
                                        QStringLiteral("Jotrix Expert"), text);
}
