#include "platform/gui/UserInterface.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {
UserInterface realInterface;
UserInterface *installed = nullptr;
} // namespace

UserInterface &UserInterface::current() {
    return installed ? *installed : realInterface;
}

void UserInterface::install(UserInterface *ui) {
    installed = ui;
}

int UserInterface::showModal(QDialog &dialog) {
    return dialog.exec();
}

QMessageBox::StandardButton UserInterface::messageBox(QWidget *parent, QMessageBox::Icon icon,
                                                      const QString &caption, const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString UserInterface::saveFileName(QWidget *parent, const SaveRequest &request) {
    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(request.filters);
    if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.filterIndex));
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool UserInterface::printerSetup(QWidget *parent, QPrinter &printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}
