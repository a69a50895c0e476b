/*
 * Runs TPgPrinter against a print device that records each request and replies from values the
 * test scripts, so text mode, graphic mode and error paths can be checked without a printer or a
 * dialog. The fixture installs the device and builds a one-page report. A test then picks the
 * mode, scripts the replies, prints, and reads back what the device kept.
 */
#include "PrinterErrorOf.h"
#include "report/PgPrintDevice.h"
#include "report/TPgPrinter.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

namespace {

// A device that keeps what the printer asks of it, its port's states given in turn.
class RecordingDevice : public PgPrintDevice {
public:
    // Holds only a reference, so what it was told stays readable in the device after the printer
    // has dropped the port.
    struct Port : PgFastOutput {
        explicit Port(RecordingDevice &device)
            : device(device) {}
        bool tellsState() const override { return true; }
        // Each call uses up one scripted state, and an empty script means ready. With {SinPapel,
        // OffLine} the third call gives Lista. The device's queue is mutable because this method
        // is const.
        TStatus status(bool) const override {
            if (device.states.empty())
                return Lista;
            const TStatus status = device.states.front();
            device.states.pop_front();
            return status;
        }
        // A refused open is not counted, as the && stops before the increment.
        bool open(bool, const QString &) override { return !device.refuseOpen && ++device.opened; }
        bool write(QByteArrayView bytes) override { return device.bytes += bytes, true; }
        bool close() override { return true; }
        bool finish() override { return ++device.finished, true; }
        const QString &errorString() const override { return device.portError; }
        RecordingDevice &device;
    };

    PrinterFacts facts() const override {
        PrinterFacts facts;
        facts.physicalHeight = 11 * PrinterFacts::kUnitsPerInch;
        return facts;
    }
    PgPrintOutcome printPages(const TPgPrinter &, const QString &jobTitle, int first,
                              int last) override {
        printed << QStringLiteral("%1 %2-%3").arg(jobTitle).arg(first).arg(last);
        PgPrintOutcome outcome;
        outcome.kind = PgPrintOutcome::poPrinted;
        outcome.target = QStringLiteral("queue");
        return outcome;
    }
    std::unique_ptr<PgFastOutput> fastPort(const QString &name) override {
        ports << name;
        return std::make_unique<Port>(*this);
    }
    // The answer is the same every time, so with retry set it is the script running out that ends
    // the questions.
    bool askRetry(const QString &text) override {
        questions << text;
        return retry;
    }
    void showError(const QString &text) override { errors << text; }
    void beginBusy() override {}
    void endBusy() override {}

    mutable std::deque<TStatus> states;
    bool retry = false;
    bool refuseOpen = false;
    QStringList ports, printed, questions, errors;
    QByteArray bytes;
    QString portError;
    int opened = 0;
    int finished = 0;
};

// A printer of one page over the recording device, which is put back after the test.
class PrintDevice : public testing::Test {
protected:
    // m_before is declared after device, so the device is fully built when it is installed.
    PrintDevice()
        : m_before(PgPrintDevice::install(&device)) {
        printer.setTitle(QStringLiteral("Informe"));
        printer.setLinesPerPage(64);
        printer.Commence();
        printer.setLineStd(1, 1, QStringLiteral("uno"));
    }
    // The destructor body runs before the members go, so the installed pointer never refers to a
    // destroyed device.
    ~PrintDevice() override { PgPrintDevice::install(m_before); }

    RecordingDevice device;
    TPgPrinter printer;

private:
    PgPrintDevice *m_before;
};

TEST_F(PrintDevice, TheSheetComesFromTheDevice) {
    printer.ReadPrinterFacts();
    EXPECT_DOUBLE_EQ(printer.PageHeightInches(), 11.0);
}

TEST_F(PrintDevice, TextModeWritesThePageToTheDevicesPort) {
    printer.setMode(pmFast);
    printer.SetFastPuerto(QStringLiteral("LPT2"));
    EXPECT_TRUE(printer.ImprimirTodo());
    EXPECT_EQ(device.ports, QStringList{QStringLiteral("LPT2")});
    EXPECT_EQ(device.opened, 1);
    EXPECT_EQ(device.finished, 1);
    EXPECT_TRUE(device.bytes.contains("uno"));
    EXPECT_TRUE(device.questions.isEmpty());
}

TEST_F(PrintDevice, APrinterNotReadyIsAskedAboutThroughTheDevice) {
    printer.setMode(pmFast);
    device.retry = true;
    // Two states not ready bring two questions; the next query finds the script empty and the page
    // goes out.
    device.states = {SinPapel, OffLine};
    EXPECT_TRUE(printer.ImprimirTodo());
    ASSERT_EQ(device.questions.size(), 2);
    EXPECT_TRUE(device.questions.at(0).contains(QStringLiteral("sin papel")));
    EXPECT_TRUE(device.questions.at(1).contains(QStringLiteral("fuera de linea")));

    // The user gives up: nothing is written.
    device.questions.clear();
    // The first print left its bytes here, which would hide whether the second wrote anything.
    device.bytes.clear();
    device.retry = false;
    device.states = {Apagada};
    EXPECT_FALSE(printer.ImprimirTodo());
    EXPECT_EQ(device.questions.size(), 1);
    EXPECT_TRUE(device.bytes.isEmpty());
}

TEST_F(PrintDevice, AFailedTextModePrintIsToldThroughTheDevice) {
    printer.setMode(pmFast);
    device.refuseOpen = true;
    device.portError = QStringLiteral("LPT1: no such device");
    // The failure comes back through printerErrorOf with the port's errorString as its last
    // paragraph; showError is not called.
    const QString error = printerErrorOf([&] { printer.ImprimirTodo(); });
    EXPECT_TRUE(error.endsWith(QStringLiteral("\n\nLPT1: no such device"))) << error.toStdString();
    EXPECT_TRUE(device.errors.isEmpty());
}

TEST_F(PrintDevice, GraphicPrintHandsTheRangeToTheDeviceAndKeepsItsOutcome) {
    printer.setMode(pmWindows);
    EXPECT_TRUE(printer.ImprimirPagina(1));
    // A single page arrives as a range with equal ends, its number already added to the job title.
    EXPECT_EQ(device.printed, QStringList{QStringLiteral("Informe (Página Nº 1) 1-1")});
    EXPECT_EQ(printer.LastPrint().kind, PgPrintOutcome::poPrinted);
    EXPECT_EQ(printer.LastPrint().target, QStringLiteral("queue"));
}

TEST_F(PrintDevice, ErrorsAreToldThroughTheDevice) {
    // The opener is static and outlives this printer, so the earlier one is put back before the
    // check.
    const TPgPrinter::PreviewOpener opener = TPgPrinter::setPreviewOpener({});
    printer.PreviewReal();
    TPgPrinter::setPreviewOpener(opener);
    EXPECT_EQ(device.errors, QStringList{QStringLiteral("La vista previa no está disponible.")});
}

} // namespace
