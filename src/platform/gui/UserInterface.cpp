#include "platform/gui/UserInterface.h"

#include "platform/desktop/PrintService.h"
#include "platform/gui/MessageBoxTitle.h"
#include "platform/gui/OwnerWindow.h"
#include "platform/gui/PrinterSetupDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextDocument>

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
    OwnerWindow::name(dialog);
    return dialog.exec();
}

QMessageBox::StandardButton UserInterface::messageBox(QWidget *parent, QMessageBox::Icon icon,
                                                      const QString &caption, const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton,
                                                      const QString &informativeText) {
    QMessageBox box(icon, caption, text, buttons, parent);
    widenForTitle(box);
    // File names and entries can look like markup; they are shown as they are. The box gives
    // its informative line no format of its own, so that one is converted.
    box.setTextFormat(Qt::PlainText);
    if (!informativeText.isEmpty())
        box.setInformativeText(Qt::convertFromPlainText(informativeText, Qt::WhiteSpaceNormal));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    OwnerWindow::name(box);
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
    // The question about replacing a file is this seam's own, so that it shows whole.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    OwnerWindow::name(dialog);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString fileName = dialog.selectedFiles().constFirst();
        if (!QFileInfo::exists(fileName) ||
            messageBox(&dialog, QMessageBox::Warning, request.caption,
                       QCoreApplication::translate("UserInterface",
                                                   "%1 already exists.\nDo you want to replace it?")
                           .arg(QDir::toNativeSeparators(fileName)),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            return {fileName, int(request.filters.indexOf(dialog.selectedNameFilter()))};
    }
}

namespace {
// A print service that does not answer is told before the dialog, which then offers the PDF
// file alone instead of waiting on the service. One that is not there at all is no printer,
// as on a machine that prints to files only.
void checkPrintService(QWidget *parent) {
    QString error;
    if (PrintService::check(&error) == PrintService::Silent)
        UserInterface::current().messageBox(
            parent, QMessageBox::Warning, parent ? parent->window()->windowTitle() : QString(),
            error + QCoreApplication::translate("UserInterface",
                                                "\n\nOnly printing to a PDF file is offered."));
}
} // namespace

bool UserInterface::printerSetup(QWidget *parent, QPrinter &printer) {
    checkPrintService(parent);
    QPrintDialog dialog(&printer, parent);
    makePrinterSetupDialog(dialog);
    OwnerWindow::name(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool UserInterface::printDialog(QWidget *parent, QPrinter &printer) {
    checkPrintService(parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    // The pages exist only once the report is laid out: any range is offered.
    dialog.setMinMax(1, 9999);
    OwnerWindow::name(dialog);
    return dialog.exec() == QDialog::Accepted;
}

namespace {

class DialogProgress : public UserInterface::Progress {
public:
    DialogProgress(QWidget *parent, const QString &caption, const QString &label, int total)
        : m_dialog(label, QCoreApplication::translate("UserInterface", "Cancelar"), 0, total,
                   parent)
        , m_label(label) {
        m_dialog.setWindowTitle(caption);
        // Sized for the longest label it will show.
        m_dialog.setLabelText(label.arg(total).arg(total));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        OwnerWindow::name(m_dialog);
    }

    bool advance(int done) override {
        m_dialog.setLabelText(m_label.arg(done + 1).arg(m_dialog.maximum()));
        // A modal progress dialog answers the window system here, so the window stays alive.
        m_dialog.setValue(done);
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
    QString m_label;
};

} // namespace

std::unique_ptr<UserInterface::Progress>
UserInterface::progress(QWidget *parent, const QString &caption, const QString &label, int total) {
    return std::make_unique<DialogProgress>(parent, caption, label, total);
}

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}
