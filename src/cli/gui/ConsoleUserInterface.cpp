#include "cli/gui/ConsoleUserInterface.h"

#include "cli/Console.h"

#include <QDialog>

int ConsoleUserInterface::showModal(QDialog &) {
    return QDialog::Rejected;
}

QMessageBox::StandardButton ConsoleUserInterface::messageBox(QWidget *, QMessageBox::Icon icon,
                                                             const QString &, const QString &text,
                                                             QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton,
                                                             const QString &) {
    if (icon == QMessageBox::Critical || icon == QMessageBox::Warning)
        ++m_failures;
    Console::error(QString(text).replace(u'\n', u' '));
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::No}) {
        if (buttons.testFlag(answer))
            return answer;
    }
    return QMessageBox::Ok;
}

UserInterface::SaveChoice ConsoleUserInterface::saveFileName(QWidget *, const SaveRequest &) {
    return {};
}

bool ConsoleUserInterface::printerSetup(QWidget *, QPrinter &) {
    return true;
}

std::unique_ptr<UserInterface::Progress> ConsoleUserInterface::progress(QWidget *, const QString &,
                                                                        const QString &, int) {
    struct Unseen : Progress {
        bool advance(int) override { return true; }
    };
    return std::make_unique<Unseen>();
}
