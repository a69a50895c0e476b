#pragma once

#include "platform/gui/UserInterface.h"

// What the subsystems would show in a window goes to stderr instead, and nothing waits for an
// answer: a command runs without anyone at the screen.
class ConsoleUserInterface : public UserInterface {
public:
    // In place of the real one while it lives.
    ConsoleUserInterface() { install(this); }
    ~ConsoleUserInterface() override { install(nullptr); }
    ConsoleUserInterface(const ConsoleUserInterface &) = delete;
    ConsoleUserInterface &operator=(const ConsoleUserInterface &) = delete;

    int showModal(QDialog &dialog) override;
    // The text on stderr; answered with Cancel or No where offered, else OK.
    QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString &informativeText) override;
    SaveChoice saveFileName(QWidget *parent, const SaveRequest &request) override;
    // The printer as the command set it up.
    bool printerSetup(QWidget *parent, QPrinter &printer) override;
    // No window shows how far a print is: nobody would see it, and drawing it costs time.
    std::unique_ptr<Progress> progress(QWidget *parent, const QString &caption,
                                       const QString &label, int total) override;

    // Warnings and errors told so far.
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};
