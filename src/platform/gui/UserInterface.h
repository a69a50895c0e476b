#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

// What the user sees and answers: modal windows, message boxes and the common dialogs. The
// real one shows them; tests install one that plays the user, so no test waits on a window.
class UserInterface {
public:
    struct SaveRequest {
        QString caption;
        QString fileName;    // proposed name, may hold a folder
        QStringList filters; // "Text file (*.txt)" style, in order
        int filterIndex = 0; // filter chosen at first, 0-based
    };

    virtual ~UserInterface() = default;

    // Shows the dialog modally; returns its result code (QDialog::Accepted or Rejected).
    virtual int showModal(QDialog &dialog);
    virtual QMessageBox::StandardButton
    messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // The chosen file, or an empty text when the user cancelled.
    virtual QString saveFileName(QWidget *parent, const SaveRequest &request);
    // Lets the user pick and set up the printer; false when cancelled.
    virtual bool printerSetup(QWidget *parent, QPrinter &printer);

    static UserInterface &current();
    // Installs a replacement (tests); nullptr restores the real one. Not owned.
    static void install(UserInterface *ui);
};

// Shows the hourglass for the lifetime of the object, on every path out.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
