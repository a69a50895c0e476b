/*
 * Gives the host interface headers a shared vocabulary: names of interfaces and Qt classes, small
 * value structs, enumerations and callback types. The forward declarations let the interfaces
 * refer to one another through pointers and references without their headers including each other
 * in a circle. The structs are plain data with member-by-member equality.
 */
#pragma once

#include "platform/ota/Interface.h"
#include "platform/rtl/TMethod.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// The value types of the host's interfaces, and the interfaces named before they are declared.

class QAction;
class QColor;
class QIODevice;
class QMenuBar;
class QMetaProperty;
class QObject;
class QPixmap;
class QToolBar;
class QWidget;
class TImageList;

// A name alone is enough to declare a pointer or reference; code that calls a method or converts
// to a base class needs the header with the full declaration.
class IOTANotifier;
class IOTAIDENotifier;
class IOTAModuleNotifier;
class IOTADebuggerNotifier;
class IOTAProcessNotifier;
class IOTAThreadNotifier;
class IOTAOptions;
class IOTAEnvironmentOptions;
class IOTAProjectOptions;
class IOTAServices;
class IOTAActionServices;
class IOTACustomMessage;
class IOTAMessageServices;
class IOTAPackageServices;
class IOTAWizard;
class IOTAWizardServices;
class INTAServices;
class IOTAFileSystem;
class IOTACreator;
class IOTAEditor;
class IOTAModule;
class IOTAModuleInfo;
class IOTAProjectBuilder;
class IOTAProject;
class IOTAProjectGroup;
class IOTAModuleServices;
class IOTAEditReader;
class IOTAEditWriter;
class IOTAEditView;
class IOTASourceEditor;
class IOTAComponent;
class IOTAFormEditor;
class IDesignerSelections;
class IFormDesigner;
class INTAFormEditor;
class IOTABreakpoint;
class IOTASourceBreakpoint;
class IOTAAddressBreakpoint;
class IOTAThread;
class IOTAProcess;
class IOTADebuggerServices;

// A place in an editor as the user sees it: column and line, both from 1.
struct TOTAEditPos {
    // With columns and lines counted from 1, the default of 0 and 0 names no place in the text,
    // unlike a default TOTACharPos, whose index 0 is a valid column.
    qint16 Col = 0;
    int Line = 0;
    friend bool operator==(const TOTAEditPos &, const TOTAEditPos &) = default;
};

// A place in an editor's text: character index in the line from 0, line from 1.
struct TOTACharPos {
    qint16 CharIndex = 0;
    int Line = 0;
    friend bool operator==(const TOTACharPos &, const TOTACharPos &) = default;
};

// These enums are unscoped, so their enumerators land in the enclosing namespace; the short
// prefixes keep them apart.
enum TOTACompileMode { cmMake, cmBuild, cmCheck, cmMakeUnit };
enum TOTASyntaxHighlighter { shNone, shQuery, shPascal, shC, shSQL, shIDL };
enum TOTABlockType { btInclusive, btLine, btColumn, btNonInclusive, btUnknown };
enum TOTARunMode { rmRun, rmRunToEntry, rmRunToCursor, rmStepInto, rmStepOver, rmRunToReturn };
enum TOTAEvaluateResult { erOK, erError, erDeferred };
enum TOTAThreadState { tsStopped, tsRunnable, tsBlocked, tsNone };
enum TOTAAccessType { atRead, atWrite, atExecute };
// The values are separate bits, to be combined with |: enabled and checked together give 0x3.
enum TWizardStateMember { wsEnabled = 0x1, wsChecked = 0x2 };
using TWizardState = int; // set of TWizardStateMember

// A debuggee thread's registers.
struct TContext {
    quintptr InstructionPointer = 0;
    quintptr StackPointer = 0;
    friend bool operator==(const TContext &, const TContext &) = default;
};

using TEnumerateProcessesCallback = void (*)(quint32 pid, const QString &name, void *param);
using TGetStrProc = std::function<void(const QString &text)>;
using TGetModuleProc = std::function<void(const QString &fileName, const QString &unitName,
                                          const QString &formName, const QString &designClass)>;
