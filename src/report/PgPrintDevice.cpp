/*
 * Keeps the one print device that current() hands out and install() swaps. Until a swap, that is a
 * built-in device whose prints fail with a logged message and whose ports refuse to open.
 */
#include "report/PgPrintDevice.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <utility>

namespace {
// The message is built at construction, so errorString() names the port even before open() fails.
class NoFastOutput : public PgFastOutput {
public:
    explicit NoFastOutput(const QString &name)
        : m_error(
              QCoreApplication::translate("PgPrintDevice", "%1: no hay ningún puerto.").arg(name)) {
    }
    bool tellsState() const override { return false; }
    TStatus status(bool) const override { return Lista; }
    bool open(bool, const QString &) override { return false; }
    bool write(QByteArrayView) override { return false; }
    bool close() override { return true; }
    bool finish() override { return true; }
    const QString &errorString() const override { return m_error; }

private:
    QString m_error;
};

// No printer and no user: prints fail, errors go to the log.
class NoPrintDevice : public PgPrintDevice {
public:
    PrinterFacts facts() const override { return {}; }
    PgPrintOutcome printPages(const TPgPrinter &, const QString &, int, int) override {
        showError(QCoreApplication::translate("PgPrintDevice", "No hay ninguna impresora."));
        PgPrintOutcome outcome;
        outcome.kind = PgPrintOutcome::poFailed;
        return outcome;
    }
    std::unique_ptr<PgFastOutput> fastPort(const QString &name) override {
        return std::make_unique<NoFastOutput>(name);
    }
    bool askRetry(const QString &) override { return false; }
    // The fixed "%s" keeps a percent sign in text from being read as a format.
    void showError(const QString &text) override { qWarning("%s", qUtf8Printable(text)); }
    void beginBusy() override {}
    void endBusy() override {}
};

// Returned by reference so that install() can exchange the pointer in place.
PgPrintDevice *&installed() {
    static NoPrintDevice none;
    static PgPrintDevice *device = &none;
    return device;
}
} // namespace

PgPrintDevice &PgPrintDevice::current() {
    return *installed();
}

// Returns the device replaced, at first the static one, which must not be deleted. Ownership of
// device is not taken: it must be non-null and outlive its use through current().
PgPrintDevice *PgPrintDevice::install(PgPrintDevice *device) {
    return std::exchange(installed(), device);
}
