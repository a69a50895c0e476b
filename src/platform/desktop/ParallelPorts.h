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
    // The state of a printer device named by its path, as a USB printer's /dev/usb/lp0, which
    // answers the same status request. Ready when it cannot be asked (a terminal, a pipe).
    virtual PrinterPortState deviceState(const QString &device, int heldHandle);

    // The number n of a port name "LPTn" (any case, n from 1 to 9); 0 for every other name,
    // which is a file, a device or a pipe.
    static int portNumber(QStringView name);
    // Whether a path names a character device, whose printer may tell its state.
    static bool isDevice(const QString &path);
    // The state that a status byte of the LPGETSTATUS request stands for.
    static PrinterPortState stateOfStatus(int lpStatus);

    static ParallelPorts &current();
    // Installs a replacement (tests); nullptr restores the real one. Not owned.
    static void install(ParallelPorts *ports);
};
