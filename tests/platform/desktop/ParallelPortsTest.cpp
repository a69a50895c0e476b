#include "platform/desktop/ParallelPorts.h"
#include "platform/desktop/InProcessParallelPorts.h"

#include <QFile>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <ostream>

// Found by argument lookup, so outside the unnamed namespace.
static void PrintTo(PrinterPortState state, std::ostream *out) {
    static const char *const names[] = {"Ready", "OffLine", "PaperOut", "PoweredOff", "Unknown"};
    *out << names[int(state)];
}

namespace {

// Status bytes of LPGETSTATUS: 0x80 not busy, 0x40 acknowledge high, 0x20 paper out,
// 0x10 selected, 0x08 no fault.
struct StatusCase {
    const char *name;
    int status;
    PrinterPortState state;
};

void PrintTo(const StatusCase &c, std::ostream *os) {
    *os << c.name;
}

class StatusByte : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusByte, GivesTheState) {
    EXPECT_EQ(ParallelPorts::stateOfStatus(GetParam().status), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Bits, StatusByte,
    testing::Values(StatusCase{"SelectedIdle", 0xD8, PrinterPortState::Ready},
                    // Busy with earlier bytes: still takes the page.
                    StatusCase{"SelectedBusy", 0x58, PrinterPortState::Ready},
                    StatusCase{"PaperOut", 0xF8, PrinterPortState::PaperOut},
                    // Many printers raise the fault line and drop select together.
                    StatusCase{"PaperOutWithFault", 0xE0, PrinterPortState::PaperOut},
                    StatusCase{"NotSelected", 0xC8, PrinterPortState::OffLine},
                    StatusCase{"NotSelectedWithFault", 0xC0, PrinterPortState::OffLine},
                    StatusCase{"SelectedWithFault", 0xD0, PrinterPortState::Unknown},
                    // No power: every input line reads low, busy reads as not busy.
                    StatusCase{"AllLinesLow", 0x80, PrinterPortState::PoweredOff},
                    StatusCase{"NothingAtAll", 0x00, PrinterPortState::PoweredOff},
                    // The three low bits are not lines of the port.
                    StatusCase{"OnlyUnusedBits", 0x07, PrinterPortState::PoweredOff}),
    [](const testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

struct NameCase {
    const char *name;
    const char *port;
    int number;
};

void PrintTo(const NameCase &c, std::ostream *os) {
    *os << c.name;
}

class PortName : public testing::TestWithParam<NameCase> {};

TEST_P(PortName, IsAParallelPortOnlyAsLptAndOneDigit) {
    EXPECT_EQ(ParallelPorts::portNumber(QString::fromUtf8(GetParam().port)), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PortName,
    testing::Values(NameCase{"Lpt1", "LPT1", 1}, NameCase{"LowerCase", "lpt2", 2},
                    NameCase{"Lpt9", "LPT9", 9}, NameCase{"PortZero", "LPT0", 0},
                    NameCase{"TwoDigits", "LPT10", 0}, NameCase{"NoDigit", "LPT", 0},
                    NameCase{"WithColon", "LPT1:", 0}, NameCase{"FileStartingLpt", "lpt1.txt", 0},
                    NameCase{"UsbDevice", "/dev/usb/lp0", 0}, NameCase{"Empty", "", 0}),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

TEST(ParallelPorts, LptNIsTheKernelsLpNMinusOne) {
    EXPECT_EQ(ParallelPorts::current().deviceName(1), "/dev/lp0");
    EXPECT_EQ(ParallelPorts::current().deviceName(3), "/dev/lp2");
}

// What is not a printer port answers no status request: the printer counts as ready and the
// write says what is wrong.
TEST(ParallelPorts, AHandleThatIsNoPortIsReady) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    EXPECT_EQ(ParallelPorts::current().state(1, int(file.handle())), PrinterPortState::Ready);
    // A port with no device behind it (LPT9 is /dev/lp8) is asked nothing either.
    if (!QFile::exists(QStringLiteral("/dev/lp8"))) {
        EXPECT_EQ(ParallelPorts::current().state(9, -1), PrinterPortState::Ready);
    }
}

TEST(ParallelPorts, TheInProcessPortsPlayTheirStatesThenReady) {
    {
        InProcessParallelPorts ports(QStringLiteral("printer.out"));
        ports.play({PrinterPortState::OffLine, PrinterPortState::PaperOut});
        ParallelPorts &current = ParallelPorts::current();
        EXPECT_EQ(current.deviceName(2), "printer.out");
        EXPECT_EQ(current.state(2, -1), PrinterPortState::OffLine);
        EXPECT_EQ(current.state(2, -1), PrinterPortState::PaperOut);
        EXPECT_EQ(current.state(1, -1), PrinterPortState::Ready);
        EXPECT_EQ(ports.questions(), QList<int>({2, 2, 1}));
    }
    EXPECT_EQ(ParallelPorts::current().deviceName(1), "/dev/lp0");
}

} // namespace
