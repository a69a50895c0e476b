#include "platform/desktop/CupsConnection.h"
#include "platform/desktop/PrinterDevice.h"
#include "platform/gui/UserInterface.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cups/cups.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A print service that takes connections and never answers them.
class HungService {
public:
    explicit HungService(const QString &path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(),
                    std::min(size_t(name.size()), sizeof address.sun_path - 1));
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_listener, 64);
        m_thread = std::thread([this] {
            for (int held; (held = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
                m_held.push_back(held);
        });
    }
    ~HungService() {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
        for (int held : m_held)
            ::close(held);
    }

private:
    int m_listener = -1;
    std::vector<int> m_held;
    std::thread m_thread;
};

// Closes every window the print path opens as soon as it is up: the figure is the time from
// the click to a dialog the user can use, and back.
void openPrintDialog(benchmark::State &state, const QString &server) {
    // Each case starts from the user's server, as a process does.
    CupsConnection::divertLibrary(false);
    qputenv("CUPS_SERVER", QFile::encodeName(server));
    cupsSetServer(QFile::encodeName(server).constData());
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start(1);
    for (auto _ : state) {
        QPrinter &printer = PrinterDevice::current();
        benchmark::DoNotOptimize(UserInterface::current().printDialog(nullptr, printer));
    }
}

void BM_PrintDialogWithNoPrintService(benchmark::State &state) {
    const QTemporaryDir dir;
    openPrintDialog(state, dir.filePath(QStringLiteral("none.sock")));
}

void BM_PrintDialogWithAHungPrintService(benchmark::State &state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cups.sock"));
    const HungService service(path);
    openPrintDialog(state, path);
}

} // namespace

BENCHMARK(BM_PrintDialogWithNoPrintService)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PrintDialogWithAHungPrintService)->Unit(benchmark::kMillisecond)->Iterations(3);
