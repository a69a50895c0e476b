#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QPrinter;
class QWidget;

// What the user sees and answers: modal windows, message boxes and the common dialogs. The
// real one shows them; tests install one that plays the user, so no test waits on a window.
class UserInterface {
public:
    struct SaveRequest {
        QString caption;
        QString folder;      // where the dialog opens; empty: where the last one did
        QString fileName;    // proposed name, may hold a folder
        QStringList filters; // "Text file (*.txt)" style, in order
        // Per filter, the extension a name takes when that filter is chosen; empty leaves the
        // name as typed.
        QStringList extensions;
        int filterIndex = 0; // filter chosen at first, 0-based
    };
    struct SaveChoice {
        QString fileName;     // empty when the user cancelled
        int filterIndex = -1; // the filter chosen when the name was confirmed
    };

    // A long step's window: how far it got, and Cancel.
    class Progress {
    public:
        virtual ~Progress() = default;
        // Step `done` of the total is under way; false once the user has cancelled.
        virtual bool advance(int done) = 0;
    };

    virtual ~UserInterface() = default;

    // Shows the dialog modally; returns its result code (QDialog::Accepted or Rejected).
    virtual int showModal(QDialog &dialog);
    // Texts are shown as plain text. The informative text, when given, stands under the text.
    virtual QMessageBox::StandardButton
    messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
               const QString &informativeText = QString());
    // The chosen file and filter; an empty name when the user cancelled.
    virtual SaveChoice saveFileName(QWidget *parent, const SaveRequest &request);
    // Lets the user pick and set up the printer, its copies included; false when cancelled.
    // It prints nothing itself, so its accept button says OK.
    virtual bool printerSetup(QWidget *parent, QPrinter &printer);
    // The print dialog of a print about to start: the printer, the copies and the pages; false
    // when cancelled. The range chosen is left on the printer (fromPage, toPage).
    virtual bool printDialog(QWidget *parent, QPrinter &printer);
    // Shows progress over `total` steps once the step takes a while, with a Cancel button. The
    // label's %1 is the step under way (from 1), %2 the total.
    virtual std::unique_ptr<Progress> progress(QWidget *parent, const QString &caption,
                                               const QString &label, int total);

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
