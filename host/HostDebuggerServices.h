#pragma once

#include "platform/ota/Services.h"

class HostServices;

// The stand-in IDE has no debugger: no process runs under it and no breakpoint is set. Asking
// for one gives none; starting or attaching to a process fails with a message.
class HostDebuggerServices : public TInterfacedObject<IOTADebuggerServices> {
public:
    explicit HostDebuggerServices(HostServices &services);

    int AddNotifier(const InterfacePtr<IOTADebuggerNotifier> &notifier) override;
    void AttachProcess(int pid, const QString &remoteHost) override;
    void CreateProcess(const QString &exeName, const QString &args,
                       const QString &remoteHost) override;
    void EnumerateRunningProcesses(TEnumerateProcessesCallback callback, void *param,
                                   const QString &remoteHost) override;
    int GetAddressBkptCount() override { return 0; }
    InterfacePtr<IOTAAddressBreakpoint> GetAddressBkpt(int) override { return {}; }
    InterfacePtr<IOTAProcess> CurrentProcess() override { return {}; }
    int GetProcessCount() override { return 0; }
    InterfacePtr<IOTAProcess> GetProcess(int) override { return {}; }
    int GetSourceBkptCount() override { return 0; }
    InterfacePtr<IOTASourceBreakpoint> GetSourceBkpt(int) override { return {}; }
    // The debugger's event log is the message view.
    void LogString(const QString &logStr) override;
    InterfacePtr<IOTABreakpoint> NewAddressBreakpoint(quint32, quint32, TOTAAccessType,
                                                      const InterfacePtr<IOTAProcess> &) override;
    InterfacePtr<IOTABreakpoint> NewModuleBreakpoint(const QString &,
                                                     const InterfacePtr<IOTAProcess> &) override;
    InterfacePtr<IOTABreakpoint> NewSourceBreakpoint(const QString &, int,
                                                     const InterfacePtr<IOTAProcess> &) override;
    void RemoveNotifier(int index) override;
    void SetCurrentProcess(const InterfacePtr<IOTAProcess> &process) override;

private:
    [[noreturn]] void noDebugger(const QString &what);

    HostServices &m_services;
    QList<InterfacePtr<IOTADebuggerNotifier>> m_notifiers;
};
