#pragma once

#include "platform/gui/MenuItems.h"
#include "platform/ota/Services.h"

#include <QString>

class QAction;
class QBuffer;
class QMenu;
class QMenuBar;
class QWidget;

// Static wrappers over the host's services. Nothing is cached: every call asks the host again,
// and a host without the service fails with the interface-cast error. Each wrapper locates
// its object, calls the one host operation its name says with its arguments unchanged and
// returns the result; a missing object raises an Exception with a fixed message. Handles
// obtained on the way are released when the call ends, also when an exception passes.
class TOTA {
public:
    TOTA() = delete;

    static InterfacePtr<IOTAServices> GetServices();
    static InterfacePtr<IOTAActionServices> GetActionServices();
    static InterfacePtr<IOTAModuleServices> GetModuleServices();
    static InterfacePtr<IOTADebuggerServices> GetDebuggerServices();
    static InterfacePtr<IOTAMessageServices> GetMessageServices();
    static InterfacePtr<IOTAPackageServices> GetPackageServices();
    static InterfacePtr<IOTAWizardServices> GetWizardServices();
    static InterfacePtr<INTAServices> GetNTAServices();

    // The main menu.
    static QMenuBar *GetMainMenu();
    // The menu bar's list of entries.
    static QWidget *GetMenuItems();
    static TImageList *GetMenuImages();
    // The menu-bar entry whose component name matches, ignoring the case of A to Z; none when
    // no entry does. Submenus are not searched. An empty name finds the first unnamed entry.
    static QAction *FindMenuItem(const QString &name);
    // The item anywhere in the main menu with that command number, submenu or shortcut.
    static QAction *FindMenuItem(quintptr value, TFindItemKind kind);
    static void MenuAdd(QAction *item);
    static void MenuInsert(int position, QAction *item);
    static void MenuDelete(int position);
    static int MenuIndexOf(QAction *item);
    static void MenuRemove(QAction *item);
    // Runs the item with that command number; false when the menu has none.
    static bool DispatchCommand(quint16 command);
    // Tells the submenu of that handle that it is about to open; false when the menu has none.
    static bool DispatchPopup(QMenu *menuHandle);
    // Menus on this platform have no accelerator tables to merge: always raises.
    static void GetOle2AcceleratorTable(void *&accelTable, int &accelCount,
                                        const QList<int> &groups);

    // Locating members: each finds one object or raises its message.
    static InterfacePtr<IOTAModule> GetCurrentModule();
    static InterfacePtr<IOTAProjectGroup> GetProjectGroup();
    static InterfacePtr<IOTAProject> GetActiveProject();
    static InterfacePtr<IOTAProjectBuilder> GetProjectBuilder();
    static InterfacePtr<IOTASourceEditor> GetSourceEditor();
    static InterfacePtr<IOTAFormEditor> GetFormEditor();
    static InterfacePtr<INTAFormEditor> GetNTAFormEditor();
    static InterfacePtr<IFormDesigner> GetFormDesigner();
    static InterfacePtr<IOTAEditor> GetModuleFileEditor(int index);
    static InterfacePtr<IOTAEditView> GetEditView(int index);
    static InterfacePtr<IOTAProcess> GetCurrentProcess();
    static InterfacePtr<IOTAThread> GetCurrentThread();
    static QString GetFileSystem();
    static InterfacePtr<IOTAFileSystem> FindFileSystem(const QString &name);
    static InterfacePtr<IOTAEditReader> CreateReader();
    static InterfacePtr<IOTAEditWriter> CreateWriter();
    static InterfacePtr<IOTAEditWriter> CreateUndoableWriter();
    // The IDE's editor control: "Editor" of the first "EditWindow_…" the application owns.
    static QObject *GetEditor();

    // The source editor's text, as bytes of UTF-8. Each read takes a reader of its own.
    static int GetText(int position, char *buffer, int count);
    // Empties the stream and reads the whole text into it, chunk by chunk.
    static void GetText(QBuffer &stream);
    // Replaces the list with the lines of the whole text.
    static void GetText(QStringList &list);
    static int GetTextLen();
    static void ReplaceText(const char *text);

    // IOTAEditWriter: each call takes a writer of its own (CreateWriter), so a writer always
    // starts at the text's beginning.
    static void CopyTo(int position);
    static void DeleteTo(int position);
    static void Insert(const char *text);
    static int Position();
    static TOTACharPos GetCurrentPos();

    // Properties of the editor control, read by name.
    static int GetCaretX();
    static int GetCaretY();
    static int GetCharXIndex();
    static QString GetLineText();
    static QString GetHotlinkText();
    static int GetLineCount();
    static int GetLinesInWindow();
    static int GetSearchAfter();
    static int GetSearchBegin();
    static int GetTopLine();
    // The identifier (digits, letters A to Z, underscore) under the caret; empty when the
    // caret is on no such character.
    static QString GetWordAtCaret();

    // Component trees: a component's own components first, then each one's, in order.
    static QObject *GetIdeObjectByName(const QString &name);
    static QObject *GetObjectByName(QObject *root, const QString &name);
    static void ScanForComponents(QObject *root, const QString &name, QObject *&found);

    // IOTAServices, through GetServices()
    static int AddNotifier(const InterfacePtr<IOTAIDENotifier> &notifier);
    static void RemoveIDENotifier(int index);
    static QString GetBaseRegistryKey();
    static QString GetProductIdentifier();
    static QWidget *GetParentHandle();
    static InterfacePtr<IOTAEnvironmentOptions> GetEnvironmentOptions();

    // IOTAActionServices, through GetActionServices()
    static bool CloseFile(const QString &fileName);
    static bool OpenFile(const QString &fileName);
    static bool OpenProject(const QString &projName, bool newProjGroup);
    static bool ReloadFile(const QString &fileName);
    static bool SaveFile(const QString &fileName);

    // IOTAMessageServices, through GetMessageServices()
    static void AddCustomMessage(const InterfacePtr<IOTACustomMessage> &message);
    static void AddTitleMessage(const QString &messageStr);
    static void AddToolMessage(const QString &fileName, const QString &messageStr,
                               const QString &prefixStr, int lineNumber, int columnNumber);
    static void ClearAllMessages();
    static void ClearCompilerMessages();
    static void ClearSearchMessages();
    static void ClearToolMessages();

    // IOTAPackageServices, through GetPackageServices()
    static int GetPackageCount();
    static QString GetPackageName(int index);
    static int GetComponentCount(int pkgIndex);
    static QString GetComponentName(int pkgIndex, int compIndex);

    // IOTAWizardServices, through GetWizardServices()
    static int AddWizard(const InterfacePtr<IOTAWizard> &wizard);
    static void RemoveWizard(int index);

    // INTAServices, through GetNTAServices()
    static int AddMasked(const QPixmap &image, const QColor &maskColor);
    static QList<QAction *> GetActionList();
    static TImageList *GetImageList();
    static QToolBar *GetToolBar(const QString &toolBarName);

    // IOTAFileSystem, through FindFileSystem(GetFileSystem())
    static std::unique_ptr<QIODevice> GetFileStream(const QString &fileName, int mode);
    static int FileAge(const QString &fileName);
    static bool RenameFile(const QString &oldName, const QString &newName);
    static bool IsReadonly(const QString &fileName);
    static bool IsFileBased();
    static bool DeleteFile(const QString &fileName);
    static bool FileExists(const QString &fileName);
    static QString GetTempFileName(const QString &fileName);
    static QString GetBackupFileName(const QString &fileName);
    static QString GetIDString();

    // IOTAModule, through GetCurrentModule()
    static int AddNotifier(const InterfacePtr<IOTAModuleNotifier> &notifier);
    static void AddToInterface();
    static bool Close();
    static QString GetFileName();
    static int GetModuleFileCount();
    static int GetOwnerCount();
    static InterfacePtr<IOTAProject> GetOwner(int index);
    static bool HasCoClasses();
    static void RemoveModuleNotifier(int index);
    static bool Save(bool changeName, bool forceSave);
    static void SetFileName(const QString &fileName);
    static void SetFileSystem(const QString &fileSystem);

    // IOTAProjectBuilder, through GetProjectBuilder()
    static bool GetShouldBuild();
    static bool BuildProject(TOTACompileMode compileMode, bool wait);

    // IOTAProject, through GetActiveProject()
    static int GetProjectModuleCount();
    static InterfacePtr<IOTAModuleInfo> GetModuleInfo(int index);
    static InterfacePtr<IOTAProjectOptions> GetProjectOptions();

    // IOTAProjectGroup, through GetProjectGroup()
    static void AddNewProject();
    static void AddExistingProject();
    static int GetProjectCount();
    static InterfacePtr<IOTAProject> GetProject(int index);
    static void RemoveProject(const InterfacePtr<IOTAProject> &project);
    static void SetActiveProject(const InterfacePtr<IOTAProject> &project);

    // IOTAModuleServices, through GetModuleServices()
    static int AddFileSystem(const InterfacePtr<IOTAFileSystem> &fileSystem);
    static bool CloseAll();
    static InterfacePtr<IOTAModule> CreateModule(const InterfacePtr<IOTACreator> &creator);
    static InterfacePtr<IOTAModule> FindFormModule(const QString &formName);
    static InterfacePtr<IOTAModule> FindModule(const QString &fileName);
    static int GetModuleCount();
    static InterfacePtr<IOTAModule> GetModule(int index);
    static void GetNewModuleAndClassName(const QString &prefix, QString &unitIdent,
                                         QString &className, QString &fileName);
    static void NewModule();
    static void RemoveFileSystem(int index);
    static bool SaveAll();

    // IOTAEditView, through GetEditView(0)
    static TOTAEditPos GetCursorPos();
    static void SetCursorPos(const TOTAEditPos &value);
    static TOTAEditPos GetTopPos();
    static void SetTopPos(const TOTAEditPos &value);
    static QSize GetViewSize();
    static TOTACharPos PosToCharPos(int pos);
    static int CharPosToPos(const TOTACharPos &charPos);
    static void ConvertPos(bool edPosToCharPos, TOTAEditPos &editPos, TOTACharPos &charPos);
    static void GetAttributeAtPos(const TOTAEditPos &editPos, bool includeMargin, int &element,
                                  int &lineFlag);
    static bool SameView(const InterfacePtr<IOTAEditView> &editView);

    // IOTASourceEditor, through GetSourceEditor()
    static int AddSourceNotifier(const InterfacePtr<IOTANotifier> &notifier);
    static QString GetSourceFileName();
    static bool GetSourceModified();
    static InterfacePtr<IOTAModule> GetSourceModule();
    static bool MarkSourceModified();
    static void RemoveSourceNotifier(int index);
    static void SourceEditorShow();
    static int GetEditViewCount();
    static int GetLinesInBuffer();
    static TOTASyntaxHighlighter SetSyntaxHighlighter(TOTASyntaxHighlighter syntaxHighlighter);
    static TOTACharPos GetBlockAfter();
    static TOTACharPos GetBlockStart();
    static TOTABlockType GetBlockType();
    static bool GetBlockVisible();
    static void SetBlockAfter(const TOTACharPos &value);
    static void SetBlockStart(const TOTACharPos &value);
    static void SetBlockType(TOTABlockType value);
    static void SetBlockVisible(bool value);

    // IOTAFormEditor, through GetFormEditor()
    static int AddFormNotifier(const InterfacePtr<IOTANotifier> &notifier);
    static QString GetFormFileName();
    static bool GetFormModified();
    static InterfacePtr<IOTAModule> GetFormModule();
    static bool MarkFormModified();
    static void RemoveFormNotifier(int index);
    static void FormEditorShow();
    static InterfacePtr<IOTAComponent> GetRootComponent();
    static InterfacePtr<IOTAComponent> FindComponent(const QString &name);
    static InterfacePtr<IOTAComponent> GetComponentFromHandle(void *componentHandle);
    static int GetSelCount();
    static InterfacePtr<IOTAComponent> GetSelComponent(int index);
    static InterfacePtr<IOTAComponent> GetCreateParent();
    static InterfacePtr<IOTAComponent> CreateComponent(const InterfacePtr<IOTAComponent> &container,
                                                       const QString &typeName, int x, int y, int w,
                                                       int h);
    static void GetFormResource(QIODevice *stream);

    // IFormDesigner, through GetFormDesigner()
    static QString UniqueName(const QString &baseName);
    static QObject *GetRoot();
    static TMethod CreateMethod(const QString &name, const QMetaType &typeData);
    static QString GetMethodName(const TMethod &method);
    static void GetMethods(const QMetaType &typeData, const TGetStrProc &proc);
    static QString GetPrivateDirectory();
    static void GetSelections(const InterfacePtr<IDesignerSelections> &list);
    static bool MethodExists(const QString &name);
    static void RenameMethod(const QString &curName, const QString &newName);
    static void SelectComponent(QObject *instance);
    static void SetSelections(const InterfacePtr<IDesignerSelections> &list);
    static void ShowMethod(const QString &name);
    static void GetComponentNames(const QMetaType &typeData, const TGetStrProc &proc);
    static QObject *GetComponent(const QString &name);
    static QString GetNameOfComponent(QObject *component);
    static QObject *GetObject(const QString &name);
    static QString GetObjectName(QObject *instance);
    static void GetObjectNames(const QMetaType &typeData, const TGetStrProc &proc);
    static bool MethodFromAncestor(const TMethod &method);
    static QObject *CreateComponent(const QMetaObject *componentClass, QObject *parent, int left,
                                    int top, int width, int height);
    static bool IsComponentLinkable(QObject *component);
    static void MakeComponentLinkable(QObject *component);
    static void Revert(QObject *instance, const QMetaProperty &propInfo);
    static bool GetIsDormant();
    static bool HasInterface();
    static bool HasInterfaceMember(const QString &name);
    static void AddToInterface(int invKind, const QString &name, quint16 vt,
                               const QString &typeInfo);
    static void GetProjectModules(const TGetModuleProc &proc);
    static InterfacePtr<IFormDesigner> GetAncestorDesigner();
    static bool IsSourceReadOnly();

    // INTAFormEditor, through GetNTAFormEditor()
    static void GetNTAFormResource(QIODevice *stream);

    // IOTAThread, through GetCurrentThread()
    static int AddNotifier(const InterfacePtr<IOTAThreadNotifier> &notifier);
    static TOTAEvaluateResult Evaluate(const QString &exprStr, char *resultStr,
                                       quint32 resultStrSize, bool &canModify,
                                       bool allowSideEffects, const char *formatSpecifiers,
                                       quint32 &resultAddr, quint32 &resultSize,
                                       quint32 &resultVal);
    static TOTAEvaluateResult Modify(const QString &valueStr, char *resultStr, quint32 resultSize,
                                     int &resultVal);
    static int GetCallCount();
    static QString GetCallHeader(int index);
    static void GetCallPos(int index, QString &fileName, int &lineNum);
    static QString GetCurrentFile();
    static int GetCurrentLine();
    static TContext GetContext();
    static quintptr GetHandle();
    static quint32 GetOSThreadID();
    static TOTAThreadState GetState();
    static void RemoveThreadNotifier(int index);

    // IOTAProcess, through GetCurrentProcess()
    static int AddNotifier(const InterfacePtr<IOTAProcessNotifier> &notifier);
    static int GetThreadCount();
    static InterfacePtr<IOTAThread> GetThread(int index);
    static quint32 GetProcessId();
    static void Pause();
    static int ReadProcessMemory(quint32 address, int count, void *buffer);
    static void RemoveProcessNotifier(int index);
    static void Run(TOTARunMode runMode);
    static void SetCurrentThread(const InterfacePtr<IOTAThread> &thread);
    static void Terminate();
    static int WriteProcessMemory(quint32 address, int count, const void *buffer);

    // IOTADebuggerServices, through GetDebuggerServices()
    static int AddNotifier(const InterfacePtr<IOTADebuggerNotifier> &notifier);
    static void AttachProcess(int pid, const QString &remoteHost);
    static void CreateProcess(const QString &exeName, const QString &args,
                              const QString &remoteHost);
    static void EnumerateRunningProcesses(TEnumerateProcessesCallback callback, void *param,
                                          const QString &remoteHost);
    static int GetAddressBkptCount();
    static InterfacePtr<IOTAAddressBreakpoint> GetAddressBkpt(int index);
    static int GetProcessCount();
    static InterfacePtr<IOTAProcess> GetProcess(int index);
    static int GetSourceBkptCount();
    static InterfacePtr<IOTASourceBreakpoint> GetSourceBkpt(int index);
    static void LogString(const QString &logStr);
    static InterfacePtr<IOTABreakpoint>
    NewAddressBreakpoint(quint32 address, quint32 length, TOTAAccessType accessType,
                         const InterfacePtr<IOTAProcess> &process);
    static InterfacePtr<IOTABreakpoint>
    NewModuleBreakpoint(const QString &moduleName, const InterfacePtr<IOTAProcess> &process);
    static InterfacePtr<IOTABreakpoint>
    NewSourceBreakpoint(const QString &fileName, int lineNumber,
                        const InterfacePtr<IOTAProcess> &process);
    static void RemoveDebuggerNotifier(int index);
    static void SetCurrentProcess(const InterfacePtr<IOTAProcess> &process);
};
