/*
 * Declares the abstract interfaces through which an add-in drives a debugger. IOTADebuggerServices
 * is the entry: it hands out processes and breakpoints, a process hands out its threads, and a
 * thread gives its call stack and evaluates expressions. Objects travel as InterfacePtr, so a
 * result keeps its own reference until it is dropped. Base links each interface to its parent, and
 * queries by IID follow that link.
 */
#pragma once

#include "platform/ota/Notifiers.h"
#include "platform/ota/OtaTypes.h"

// The debugger's services, processes, threads and breakpoints.

// A breakpoint.
class IOTABreakpoint : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{5949F163-3066-5894-A82E-778613C0C2C7}");
    virtual bool GetEnabled() = 0;
    virtual void SetEnabled(bool value) = 0;
};

// A breakpoint on a line of source.
class IOTASourceBreakpoint : public IOTABreakpoint {
public:
    using Base = IOTABreakpoint;
    // A query for this IID matches at the first step of findInterface. One for IOTABreakpoint's
    // IID fails here, moves on to Base and matches there, so Base must name the direct parent.
    static constexpr TGUID IID = TGUID::parse("{8F816372-1E74-5EA2-9165-1858C3FEDAD0}");
    virtual QString GetFileName() = 0;
    virtual int GetLineNumber() = 0;
};

// A breakpoint on an address.
class IOTAAddressBreakpoint : public IOTABreakpoint {
public:
    using Base = IOTABreakpoint;
    static constexpr TGUID IID = TGUID::parse("{B3E58767-334B-56FD-896A-6918B00F6023}");
    virtual quint32 GetAddress() = 0;
};

// A thread of a debuggee process.
class IOTAThread : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{92A585F8-52DC-50F4-90DA-052CA06DF1AC}");
    // Keep the returned int, as RemoveNotifier takes an index and not the notifier. A new
    // TInterfacedObject starts at count 0: the InterfacePtr constructor raises it to 1, whereas
    // adopt would leave it at 0, and the later release would reach -1 and never free it.
    virtual int AddNotifier(const InterfacePtr<IOTAThreadNotifier> &notifier) = 0;
    // The text goes into the caller's resultStr, whose capacity is resultStrSize. The non-const
    // reference parameters are outputs too, so check the returned TOTAEvaluateResult before
    // relying on them.
    virtual TOTAEvaluateResult Evaluate(const QString &exprStr, char *resultStr,
                                        quint32 resultStrSize, bool &canModify,
                                        bool allowSideEffects, const char *formatSpecifiers,
                                        quint32 &resultAddr, quint32 &resultSize,
                                        quint32 &resultVal) = 0;
    // Here resultSize is an input, the capacity of resultStr, while in Evaluate the parameter of
    // that name is an output. The call names no expression, only the new value.
    virtual TOTAEvaluateResult Modify(const QString &valueStr, char *resultStr, quint32 resultSize,
                                      int &resultVal) = 0;
    virtual int GetCallCount() = 0;
    virtual QString GetCallHeader(int index) = 0;
    virtual void GetCallPos(int index, QString &fileName, int &lineNum) = 0;
    virtual QString GetCurrentFile() = 0;
    virtual int GetCurrentLine() = 0;
    virtual TContext GetContext() = 0;
    virtual quintptr GetHandle() = 0;
    virtual quint32 GetOSThreadID() = 0;
    virtual TOTAThreadState GetState() = 0;
    virtual void RemoveNotifier(int index) = 0;
};

// A process under the debugger.
class IOTAProcess : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{1E6DB680-1DFD-5F92-918C-EFABE3CAC2AF}");
    virtual int AddNotifier(const InterfacePtr<IOTAProcessNotifier> &notifier) = 0;
    virtual InterfacePtr<IOTAThread> CurrentThread() = 0;
    virtual int GetThreadCount() = 0;
    virtual InterfacePtr<IOTAThread> GetThread(int index) = 0;
    virtual quint32 GetProcessId() = 0;
    virtual void Pause() = 0;
    // The buffer is untyped and its size is not passed separately, so it must have room for count
    // bytes.
    virtual int ReadProcessMemory(quint32 address, int count, void *buffer) = 0;
    virtual void RemoveNotifier(int index) = 0;
    virtual void Run(TOTARunMode runMode) = 0;
    virtual void SetCurrentThread(const InterfacePtr<IOTAThread> &thread) = 0;
    virtual void Terminate() = 0;
    virtual int WriteProcessMemory(quint32 address, int count, const void *buffer) = 0;
};

// The IDE's debugger: processes and breakpoints.
class IOTADebuggerServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{0E3B9D7A-E119-11D1-AB0C-00C04FB16FB3}");
    virtual int AddNotifier(const InterfacePtr<IOTADebuggerNotifier> &notifier) = 0;
    virtual void AttachProcess(int pid, const QString &remoteHost) = 0;
    virtual void CreateProcess(const QString &exeName, const QString &args,
                               const QString &remoteHost) = 0;
    virtual void EnumerateRunningProcesses(TEnumerateProcessesCallback callback, void *param,
                                           const QString &remoteHost) = 0;
    // Address and source breakpoints are counted and indexed apart, so an index is valid only with
    // the getter that belongs to its count.
    virtual int GetAddressBkptCount() = 0;
    virtual InterfacePtr<IOTAAddressBreakpoint> GetAddressBkpt(int index) = 0;
    virtual InterfacePtr<IOTAProcess> CurrentProcess() = 0;
    virtual int GetProcessCount() = 0;
    virtual InterfacePtr<IOTAProcess> GetProcess(int index) = 0;
    virtual int GetSourceBkptCount() = 0;
    virtual InterfacePtr<IOTASourceBreakpoint> GetSourceBkpt(int index) = 0;
    virtual void LogString(const QString &logStr) = 0;
    virtual InterfacePtr<IOTABreakpoint>
    NewAddressBreakpoint(quint32 address, quint32 length, TOTAAccessType accessType,
                         const InterfacePtr<IOTAProcess> &process) = 0;
    virtual InterfacePtr<IOTABreakpoint>
    NewModuleBreakpoint(const QString &moduleName, const InterfacePtr<IOTAProcess> &process) = 0;
    // The result has the general type. To read its file and line, ask Supports for
    // IOTASourceBreakpoint and test the pointer, which is empty when the object does not answer.
    virtual InterfacePtr<IOTABreakpoint>
    NewSourceBreakpoint(const QString &fileName, int lineNumber,
                        const InterfacePtr<IOTAProcess> &process) = 0;
    virtual void RemoveNotifier(int index) = 0;
    virtual void SetCurrentProcess(const InterfacePtr<IOTAProcess> &process) = 0;
};
