#include "platform/desktop/ParallelPorts.h"

#include <QFile>

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
ParallelPorts realPorts;
ParallelPorts *installed = nullptr;
} // namespace

ParallelPorts &ParallelPorts::current() {
    return installed ? *installed : realPorts;
}

void ParallelPorts::install(ParallelPorts *ports) {
    installed = ports;
}

int ParallelPorts::portNumber(QStringView name) {
    if (name.size() != 4 || !name.startsWith(u"LPT", Qt::CaseInsensitive))
        return 0;
    const QChar digit = name[3];
    return digit >= u'1' && digit <= u'9' ? digit.unicode() - u'0' : 0;
}

QString ParallelPorts::deviceName(int number) const {
    return QStringLiteral("/dev/lp%1").arg(number - 1);
}

// The status byte holds the port's input lines (linux/lp.h):
//   LP_POUTPA  0x20 set     paper out
//   LP_PSELECD 0x10 set     the printer is selected (on line)
//   LP_PERRORP 0x08 clear   the printer signals a fault
//   LP_PACK    0x40 clear   acknowledge; a powered printer holds it high between bytes
//   LP_PBUSY   0x80         busy; a busy printer takes the bytes later, so it counts as ready
// A printer without power drives none of its lines: fault, select, paper out and acknowledge
// all read low.
PrinterPortState ParallelPorts::stateOfStatus(int lpStatus) {
    if ((lpStatus & (LP_PACK | LP_POUTPA | LP_PSELECD | LP_PERRORP)) == 0)
        return PrinterPortState::PoweredOff;
    if (lpStatus & LP_POUTPA)
        return PrinterPortState::PaperOut;
    if (!(lpStatus & LP_PSELECD))
        return PrinterPortState::OffLine;
    if (!(lpStatus & LP_PERRORP))
        return PrinterPortState::Unknown;
    return PrinterPortState::Ready;
}

namespace {
// A missing device, one that refuses to open (busy, no right to it) and a failing request all
// give Ready: the page is then written and the write tells what is wrong.
PrinterPortState askDevice(const QByteArray &device, int heldHandle) {
    int handle = heldHandle;
    if (handle < 0) {
        // O_NONBLOCK opens the port for requests even when the driver refuses to print.
        handle = ::open(device.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0)
            return PrinterPortState::Ready;
    }
    int status = 0;
    const int result = ::ioctl(handle, LPGETSTATUS, &status);
    if (handle != heldHandle)
        ::close(handle);
    return result < 0 ? PrinterPortState::Ready : ParallelPorts::stateOfStatus(status);
}
} // namespace

PrinterPortState ParallelPorts::state(int number, int heldHandle) {
    return askDevice(deviceName(number).toLocal8Bit(), heldHandle);
}

PrinterPortState ParallelPorts::deviceState(const QString &device, int heldHandle) {
    return askDevice(QFile::encodeName(device), heldHandle);
}

bool ParallelPorts::isDevice(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}
