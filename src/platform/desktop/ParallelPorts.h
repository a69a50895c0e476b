#pragma once

#include <QString>
#include <QStringView>

// What a parallel printer tells its port.
enum class PrinterPortState { Ready, OffLine, PaperOut, PoweredOff, Unknown };

// The parallel ports LPT1 to LPT9 and the state of the printers on them. The real one asks
// the kernel's lp driver (LPTn is /dev/lp(n−1)); tests install one that plays a series of
// states into a file of their own.
class ParallelPorts {
public:
    virtual ~ParallelPorts() = default;

    // The device that the bytes of port LPTn go to.
    virtual QString deviceName(int number) const;
    // The printer's state on LPTn. heldHandle is a descriptor of the port's device that this
    // process holds open, or -1: the driver lets one process open the port at a time. Ready
    // when the device or its status cannot be had, as on systems that report no state.
    virtual PrinterPortState state(int number, int heldHandle);

    // The number n of a port name "LPTn" (any case, n from 1 to 9); 0 for every other name,
    // which is a file, a device or a pipe.
    static int portNumber(QStringView name);
    // The state that a status byte of the LPGETSTATUS request stands for.
    static PrinterPortState stateOfStatus(int lpStatus);

    static ParallelPorts &current();
    // Installs a replacement (tests); nullptr restores the real one. Not owned.
    static void install(ParallelPorts *ports);
};
