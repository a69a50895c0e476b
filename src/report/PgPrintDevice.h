#pragma once

#include "platform/rtl/PrinterFacts.h"
#include "report/PgPrintOutcome.h"
#include "report/PgTypes.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

class TPgPrinter;

// A text-mode printer's port for one print: opened for each page, written straight through,
// asked for the printer's state.
class PgFastOutput {
public:
    virtual ~PgFastOutput() = default;
    // Whether the printer can be asked for its state at all; a plain file cannot.
    virtual bool tellsState() const = 0;
    // The printer's state before a page (opened false) or through the open port.
    virtual TStatus status(bool opened) const = 0;
    virtual bool open(bool append, const QString &title) = 0;
    virtual bool write(QByteArrayView bytes) = 0;
    // Ends a page.
    virtual bool close() = 0;
    // Ends the print.
    virtual bool finish() = 0;
    // The port and why its last step failed.
    virtual const QString &errorString() const = 0;
};

// What the printer needs of the desktop: the platform printer, the ports and the user. The
// report's desktop side installs its own; without one there is no printer and no one to ask.
class PgPrintDevice {
public:
    virtual ~PgPrintDevice() = default;

    // The platform printer's sheet now.
    virtual PrinterFacts facts() const = 0;
    // Prints pages first to last of printer on the platform printer as one job, telling the
    // user of a failure.
    virtual PgPrintOutcome printPages(const TPgPrinter &printer, const QString &jobTitle, int first,
                                      int last) = 0;
    // The text-mode port of that name.
    virtual std::unique_ptr<PgFastOutput> fastPort(const QString &name) = 0;
    // Asks the user whether to try again after text; true to try.
    virtual bool askRetry(const QString &text) = 0;
    // Tells the user of an error.
    virtual void showError(const QString &text) = 0;
    // The hourglass while the process is busy.
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;

    static PgPrintDevice &current();
    // Returns the device it replaces, so a caller can put it back.
    static PgPrintDevice *install(PgPrintDevice *device);
};

// The hourglass of the print device while it lives.
class PgBusy {
public:
    PgBusy() { PgPrintDevice::current().beginBusy(); }
    ~PgBusy() { PgPrintDevice::current().endBusy(); }
    PgBusy(const PgBusy &) = delete;
    PgBusy &operator=(const PgBusy &) = delete;
};
