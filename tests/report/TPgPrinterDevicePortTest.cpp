#include "FastPrinterFixture.h"

#include "platform/desktop/InProcessParallelPorts.h"

#include <QDeadlineTimer>
#include <QThread>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A terminal pair standing in for a printer device such as /dev/usb/lp0: the printer writes
// to the device path, the test reads what arrived at the other end. Raw, so the terminal
// changes no byte.
class DevicePair {
public:
    DevicePair() {
        m_main = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_main < 0 || ::grantpt(m_main) != 0 || ::unlockpt(m_main) != 0)
            return;
        m_path = QString::fromLocal8Bit(::ptsname(m_main));
        // Held open, so the raw mode stays while the printer opens and closes its end.
        m_device = ::open(::ptsname(m_main), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios mode{};
        if (m_device < 0 || ::tcgetattr(m_device, &mode) != 0)
            return;
        ::cfmakeraw(&mode);
        if (::tcsetattr(m_device, TCSANOW, &mode) != 0)
            return;
        ::fcntl(m_main, F_SETFL, O_NONBLOCK);
        m_ready = true;
    }
    ~DevicePair() {
        if (m_device >= 0)
            ::close(m_device);
        if (m_main >= 0)
            ::close(m_main);
    }

    bool isReady() const { return m_ready; }
    const QString &path() const { return m_path; }

    // What has come through, once `size` bytes have or a while has passed.
    QByteArray received(qsizetype size) {
        QByteArray bytes;
        const QDeadlineTimer deadline(5000);
        char buffer[4096];
        while (bytes.size() < size && !deadline.hasExpired()) {
            const ssize_t got = ::read(m_main, buffer, sizeof buffer);
            if (got > 0)
                bytes.append(buffer, got);
            else
                QThread::msleep(5);
        }
        return bytes;
    }

private:
    int m_main = -1;
    int m_device = -1;
    QString m_path;
    bool m_ready = false;
};

class DevicePort : public FastPrinterFixture {
protected:
    void SetUp() override {
        FastPrinterFixture::SetUp();
        if (!m_pair.isReady())
            GTEST_SKIP() << "no terminal pair can be made here to stand in for a device";
        m_printer.SetFastPuerto(m_pair.path());
        m_printer.Commence();
        m_printer.setLineStd(1, 1, QStringLiteral("P1"));
        m_printer.Cuadro(2, 2, 6, 4, Simple);
    }

    const QByteArray m_page =
        epsonPage({"P1 ", bytes({32, 218, 196, 196, 196, 191}), bytes({32, 179, 32, 32, 32, 179}),
                   bytes({32, 192, 196, 196, 196, 217})});
    DevicePair m_pair;
};

// The device gets the bytes as they were made, copies one after another; a device that
// cannot tell its state (a terminal) counts as ready.
TEST_F(DevicePort, ADeviceNamedByItsPathGetsTheBytesUnchanged) {
    m_printer.setCopies(2);
    ASSERT_TRUE(m_printer.ImprimirTodo()) << m_printer.FastError().toStdString();
    EXPECT_EQ(m_pair.received(2 * m_page.size()), m_page + m_page);
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

// A printer device is asked for its state like a parallel port, before and during the page.
TEST_F(DevicePort, APrinterDeviceOffLineIsAskedToRetry) {
    InProcessParallelPorts ports(portFile());
    ports.play({PrinterPortState::OffLine, PrinterPortState::Ready, PrinterPortState::Ready});
    m_ui.answerNextMessage(QMessageBox::Retry);
    ASSERT_TRUE(m_printer.ImprimirTodo());
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages()[0].text,
              "La impresora se encuentra fuera de linea. Solucione el problema y reintente.");
    EXPECT_EQ(ports.questions(), QList<int>({0, 0, 0}));
    EXPECT_EQ(m_pair.received(m_page.size()), m_page);
    // Nothing of the page went to the parallel port's device.
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace
