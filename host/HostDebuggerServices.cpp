/*
 * Answers the debugger interface on behalf of an IDE that cannot debug. Requests to attach, run or
 * set a breakpoint go to noDebugger, which throws an Exception naming the action, while log text
 * is passed on to the services object and notifiers are kept in a list under the index AddNotifier
 * returned.
 */
#include "HostDebuggerServices.h"

#include "HostServices.h"

HostDebuggerServices::HostDebuggerServices(HostServices &services)
    : m_services(services) {}

// Does not return, so the breakpoint methods can end with this call although they have a return
// type. The argument completes the sentence: "run a.exe" becomes "Cannot run a.exe: this IDE has
// no debugger".
void HostDebuggerServices::noDebugger(const QString &what) {
    throw Exception(QStringLiteral("Cannot %1: this IDE has no debugger").arg(what));
}

int HostDebuggerServices::AddNotifier(const InterfacePtr<IOTADebuggerNotifier> &notifier) {
    m_notifiers.append(notifier);
    return int(m_notifiers.size()) - 1;
}

// An index outside the list is ignored. With three notifiers, removing 1 empties that slot, 2
// stays valid, and the next AddNotifier returns 3.
void HostDebuggerServices::RemoveNotifier(int index) {
    if (index >= 0 && index < m_notifiers.size())
        m_notifiers[index] = nullptr; // the other notifiers keep their indexes
}

void HostDebuggerServices::AttachProcess(int pid, const QString &) {
    noDebugger(QStringLiteral("attach to process %1").arg(pid));
}

void HostDebuggerServices::CreateProcess(const QString &exeName, const QString &, const QString &) {
    noDebugger(QStringLiteral("run %1").arg(exeName));
}

// No process can be debugged, so none is offered.
void HostDebuggerServices::EnumerateRunningProcesses(TEnumerateProcessesCallback, void *,
                                                     const QString &) {}

void HostDebuggerServices::LogString(const QString &logStr) {
    m_services.tell(logStr);
}

InterfacePtr<IOTABreakpoint>
HostDebuggerServices::NewAddressBreakpoint(quint32, quint32, TOTAAccessType,
                                           const InterfacePtr<IOTAProcess> &) {
    noDebugger(QStringLiteral("set a breakpoint"));
}

InterfacePtr<IOTABreakpoint>
HostDebuggerServices::NewModuleBreakpoint(const QString &, const InterfacePtr<IOTAProcess> &) {
    noDebugger(QStringLiteral("set a breakpoint"));
}

InterfacePtr<IOTABreakpoint>
HostDebuggerServices::NewSourceBreakpoint(const QString &, int, const InterfacePtr<IOTAProcess> &) {
    noDebugger(QStringLiteral("set a breakpoint"));
}

// Null is accepted, as it agrees with CurrentProcess, which returns null.
void HostDebuggerServices::SetCurrentProcess(const InterfacePtr<IOTAProcess> &process) {
    if (process)
        noDebugger(QStringLiteral("debug a process"));
}
