#include "platform/gui/UserInterface.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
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

UserInterface::SaveChoice UserInterface::saveFileName(QWidget *parent, const SaveRequest &request) {
    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    dialog.setNameFilters(request.filters);
    if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.filterIndex));
    dialog.setDefaultSuffix(request.extensions.value(request.filterIndex));
    dialog.selectFile(request.fileName);
    // The name follows the type chosen, so what is confirmed (and asked about when it exists)
    // is what will be written.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const QString extension = request.extensions.value(request.filters.indexOf(filter));
        dialog.setDefaultSuffix(extension);
        const QStringList typed = dialog.selectedFiles();
        if (extension.isEmpty() || typed.isEmpty())
            return;
        const QFileInfo name(typed.constFirst());
        if (!name.fileName().isEmpty() && !name.isDir())
            dialog.selectFile(name.completeBaseName() + u'.' + extension);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(),
            int(request.filters.indexOf(dialog.selectedNameFilter()))};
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
