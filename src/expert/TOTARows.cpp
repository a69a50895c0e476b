/*
 * Flattens the host's service, module, project, editor, designer and debugger interfaces into
 * members of one class, so a caller needs no interface pointer of its own. The target is fetched
 * afresh on each call and not kept here, so two calls in a row can reach different objects if the
 * getter's answer changes between them. Arguments, results and reference parameters pass through
 * unchanged, which leaves range checks and failure values to the target. The fetched object is
 * used directly, so a call needs that object to exist.
 */
#include "expert/TOTA.h"

#include <QIODevice>

// Each member: the object of its row, then the one operation of its name.

int TOTA::AddNotifier(const InterfacePtr<IOTAIDENotifier> &notifier) {
    // Several overloads share this name, and the notifier's interface type alone picks the target:
    // here the IDE services, elsewhere a module, thread, process or the debugger. The returned int
    // is the registration's index, which the caller has to keep for RemoveIDENotifier.
    return GetServices()->AddNotifier(notifier);
}

// A remover gets only an int, so overloads could not be told apart; each kind of notifier
// therefore has a remover with a name of its own. An index obtained from another kind's
// AddNotifier must not be passed here.
void TOTA::RemoveIDENotifier(int index) {
    GetServices()->RemoveNotifier(index);
}

QString TOTA::GetBaseRegistryKey() {
    return GetServices()->GetBaseRegistryKey();
}

QString TOTA::GetProductIdentifier() {
    return GetServices()->GetProductIdentifier();
}

QWidget *TOTA::GetParentHandle() {
    return GetServices()->GetParentHandle();
}

InterfacePtr<IOTAEnvironmentOptions> TOTA::GetEnvironmentOptions() {
    return GetServices()->GetEnvironmentOptions();
}

// Picks the file by name through the action services, unlike Close, which takes no name and acts
// on the current module.
bool TOTA::CloseFile(const QString &fileName) {
    return GetActionServices()->CloseFile(fileName);
}

bool TOTA::OpenFile(const QString &fileName) {
    return GetActionServices()->OpenFile(fileName);
}

bool TOTA::OpenProject(const QString &projName, bool newProjGroup) {
    return GetActionServices()->OpenProject(projName, newProjGroup);
}

bool TOTA::ReloadFile(const QString &fileName) {
    return GetActionServices()->ReloadFile(fileName);
}

bool TOTA::SaveFile(const QString &fileName) {
    return GetActionServices()->SaveFile(fileName);
}

void TOTA::AddCustomMessage(const InterfacePtr<IOTACustomMessage> &message) {
    GetMessageServices()->AddCustomMessage(message);
}

void TOTA::AddTitleMessage(const QString &messageStr) {
    GetMessageServices()->AddTitleMessage(messageStr);
}

// Three strings and then two ints stand in a row, so a swapped pair still compiles. The order is
// file, message, prefix, line, column.
void TOTA::AddToolMessage(const QString &fileName, const QString &messageStr,
                          const QString &prefixStr, int lineNumber, int columnNumber) {
    GetMessageServices()->AddToolMessage(fileName, messageStr, prefixStr, lineNumber, columnNumber);
}

void TOTA::ClearAllMessages() {
    GetMessageServices()->ClearAllMessages();
}

void TOTA::ClearCompilerMessages() {
    GetMessageServices()->ClearCompilerMessages();
}

void TOTA::ClearSearchMessages() {
    GetMessageServices()->ClearSearchMessages();
}

void TOTA::ClearToolMessages() {
    GetMessageServices()->ClearToolMessages();
}

int TOTA::GetPackageCount() {
    return GetPackageServices()->GetPackageCount();
}

QString TOTA::GetPackageName(int index) {
    return GetPackageServices()->GetPackageName(index);
}

int TOTA::GetComponentCount(int pkgIndex) {
    return GetPackageServices()->GetComponentCount(pkgIndex);
}

// A two-level lookup: pkgIndex picks the package and compIndex a component within it, so the bound
// for compIndex is GetComponentCount(pkgIndex) and varies by package. With 2 components in package
// 0 and 5 in package 1, (1, 4) is in range and (0, 4) is not.
QString TOTA::GetComponentName(int pkgIndex, int compIndex) {
    return GetPackageServices()->GetComponentName(pkgIndex, compIndex);
}

int TOTA::AddWizard(const InterfacePtr<IOTAWizard> &wizard) {
    return GetWizardServices()->AddWizard(wizard);
}

void TOTA::RemoveWizard(int index) {
    GetWizardServices()->RemoveWizard(index);
}

// The int is the picture's index in the host's image list, the one GetImageList returns, so an
// action can refer to the picture by number.
int TOTA::AddMasked(const QPixmap &image, const QColor &maskColor) {
    return GetNTAServices()->AddMasked(image, maskColor);
}

QList<QAction *> TOTA::GetActionList() {
    return GetNTAServices()->GetActionList();
}

TImageList *TOTA::GetImageList() {
    return GetNTAServices()->GetImageList();
}

QToolBar *TOTA::GetToolBar(const QString &toolBarName) {
    return GetNTAServices()->GetToolBar(toolBarName);
}

// GetFileSystem's result is the key that FindFileSystem turns into the object doing the work. The
// file members down to GetIDString repeat this lookup on each call, so a changed file system takes
// effect at the next call. The stream comes back in a unique_ptr: the caller owns it and decides
// when it is destroyed.
std::unique_ptr<QIODevice> TOTA::GetFileStream(const QString &fileName, int mode) {
    return FindFileSystem(GetFileSystem())->GetFileStream(fileName, mode);
}

int TOTA::FileAge(const QString &fileName) {
    return FindFileSystem(GetFileSystem())->FileAge(fileName);
}

// Both names go to one file system object; there is no separate lookup for the old and the new
// name.
bool TOTA::RenameFile(const QString &oldName, const QString &newName) {
    return FindFileSystem(GetFileSystem())->RenameFile(oldName, newName);
}

bool TOTA::IsReadonly(const QString &fileName) {
    return FindFileSystem(GetFileSystem())->IsReadonly(fileName);
}

bool TOTA::IsFileBased() {
    return FindFileSystem(GetFileSystem())->IsFileBased();
}

// DeleteFile is also a macro in windows.h, as are CreateProcess and GetObject further down. A
// source file that includes that header before the class declaration sees these members under
// suffixed names, which do not link against definitions compiled without it.
bool TOTA::DeleteFile(const QString &fileName) {
    return FindFileSystem(GetFileSystem())->DeleteFile(fileName);
}

bool TOTA::FileExists(const QString &fileName) {
    return FindFileSystem(GetFileSystem())->FileExists(fileName);
}

QString TOTA::GetTempFileName(const QString &fileName) {
    return FindFileSystem(GetFileSystem())->GetTempFileName(fileName);
}

QString TOTA::GetBackupFileName(const QString &fileName) {
    return FindFileSystem(GetFileSystem())->GetBackupFileName(fileName);
}

// The ID is that of the file system, which the member's name alone does not tell.
QString TOTA::GetIDString() {
    return FindFileSystem(GetFileSystem())->GetIDString();
}

int TOTA::AddNotifier(const InterfacePtr<IOTAModuleNotifier> &notifier) {
    return GetCurrentModule()->AddNotifier(notifier);
}

// Without arguments this reaches the current module; the overload with four arguments goes to the
// form designer instead.
void TOTA::AddToInterface() {
    GetCurrentModule()->AddToInterface();
}

bool TOTA::Close() {
    return GetCurrentModule()->Close();
}

// The module's file name. The source and form editors report theirs through GetSourceFileName and
// GetFormFileName.
QString TOTA::GetFileName() {
    return GetCurrentModule()->GetFileName();
}

int TOTA::GetModuleFileCount() {
    return GetCurrentModule()->GetModuleFileCount();
}

int TOTA::GetOwnerCount() {
    return GetCurrentModule()->GetOwnerCount();
}

InterfacePtr<IOTAProject> TOTA::GetOwner(int index) {
    return GetCurrentModule()->GetOwner(index);
}

bool TOTA::HasCoClasses() {
    return GetCurrentModule()->HasCoClasses();
}

void TOTA::RemoveModuleNotifier(int index) {
    GetCurrentModule()->RemoveNotifier(index);
}

// Two bools side by side, so a swap still compiles: Save(false, true) means changeName off and
// forceSave on. The outcome is reported only by the returned bool, so a caller that ignores it
// cannot tell a failed save.
bool TOTA::Save(bool changeName, bool forceSave) {
    return GetCurrentModule()->Save(changeName, forceSave);
}

void TOTA::SetFileName(const QString &fileName) {
    GetCurrentModule()->SetFileName(fileName);
}

// Changes the setting of the current module only; the list of available file systems is changed by
// AddFileSystem and RemoveFileSystem, which go to the module services.
void TOTA::SetFileSystem(const QString &fileSystem) {
    GetCurrentModule()->SetFileSystem(fileSystem);
}

bool TOTA::GetShouldBuild() {
    return GetProjectBuilder()->GetShouldBuild();
}

bool TOTA::BuildProject(TOTACompileMode compileMode, bool wait) {
    return GetProjectBuilder()->BuildProject(compileMode, wait);
}

// Counts the modules of the active project, whereas GetModuleCount asks the module services. The
// two totals are separate, so this one bounds the index for GetModuleInfo and the other the index
// for GetModule.
int TOTA::GetProjectModuleCount() {
    return GetActiveProject()->GetModuleCount();
}

// Forwards to the project's GetModule under another name, because GetModule(int) already stands
// for the module services and a different return type cannot make an overload. The result is an
// IOTAModuleInfo, not the IOTAModule that GetModule gives.
InterfacePtr<IOTAModuleInfo> TOTA::GetModuleInfo(int index) {
    return GetActiveProject()->GetModule(index);
}

InterfacePtr<IOTAProjectOptions> TOTA::GetProjectOptions() {
    return GetActiveProject()->GetProjectOptions();
}

void TOTA::AddNewProject() {
    GetProjectGroup()->AddNewProject();
}

void TOTA::AddExistingProject() {
    GetProjectGroup()->AddExistingProject();
}

int TOTA::GetProjectCount() {
    return GetProjectGroup()->GetProjectCount();
}

InterfacePtr<IOTAProject> TOTA::GetProject(int index) {
    return GetProjectGroup()->GetProject(index);
}

// The project is identified by its interface pointer, not by an index, so a caller holding only a
// position fetches it with GetProject first.
void TOTA::RemoveProject(const InterfacePtr<IOTAProject> &project) {
    GetProjectGroup()->RemoveProject(project);
}

// Members that go through GetActiveProject, such as GetModuleInfo and GetProjectOptions, may
// answer for another project after this, so indexes and counts read earlier should be read again.
void TOTA::SetActiveProject(const InterfacePtr<IOTAProject> &project) {
    GetProjectGroup()->SetActiveProject(project);
}

// The returned int is what RemoveFileSystem takes, so it has to be kept for as long as the
// registration lasts.
int TOTA::AddFileSystem(const InterfacePtr<IOTAFileSystem> &fileSystem) {
    return GetModuleServices()->AddFileSystem(fileSystem);
}

bool TOTA::CloseAll() {
    return GetModuleServices()->CloseAll();
}

InterfacePtr<IOTAModule> TOTA::CreateModule(const InterfacePtr<IOTACreator> &creator) {
    return GetModuleServices()->CreateModule(creator);
}

InterfacePtr<IOTAModule> TOTA::FindFormModule(const QString &formName) {
    return GetModuleServices()->FindFormModule(formName);
}

InterfacePtr<IOTAModule> TOTA::FindModule(const QString &fileName) {
    return GetModuleServices()->FindModule(fileName);
}

int TOTA::GetModuleCount() {
    return GetModuleServices()->GetModuleCount();
}

InterfacePtr<IOTAModule> TOTA::GetModule(int index) {
    return GetModuleServices()->GetModule(index);
}

// Only prefix is an input. The other three are references through which the generated names come
// back, so the caller supplies three strings and reads them after the call.
void TOTA::GetNewModuleAndClassName(const QString &prefix, QString &unitIdent, QString &className,
                                    QString &fileName) {
    GetModuleServices()->GetNewModuleAndClassName(prefix, unitIdent, className, fileName);
}

void TOTA::NewModule() {
    GetModuleServices()->NewModule();
}

void TOTA::RemoveFileSystem(int index) {
    GetModuleServices()->RemoveFileSystem(index);
}

bool TOTA::SaveAll() {
    return GetModuleServices()->SaveAll();
}

TOTAEditPos TOTA::GetCursorPos() {
    // The position and conversion members down to SameView are tied to view 0, even when
    // GetEditViewCount reports more. With 2 views on the buffer, the second one's cursor and
    // scroll position are neither read nor moved from here.
    return GetEditView(0)->GetCursorPos();
}

void TOTA::SetCursorPos(const TOTAEditPos &value) {
    GetEditView(0)->SetCursorPos(value);
}

TOTAEditPos TOTA::GetTopPos() {
    return GetEditView(0)->GetTopPos();
}

void TOTA::SetTopPos(const TOTAEditPos &value) {
    GetEditView(0)->SetTopPos(value);
}

QSize TOTA::GetViewSize() {
    return GetEditView(0)->GetViewSize();
}

// Turns a linear offset in the buffer into a line and character index; CharPosToPos goes the other
// way.
TOTACharPos TOTA::PosToCharPos(int pos) {
    return GetEditView(0)->PosToCharPos(pos);
}

int TOTA::CharPosToPos(const TOTACharPos &charPos) {
    return GetEditView(0)->CharPosToPos(charPos);
}

// The bool chooses the direction: true reads editPos and fills charPos, false reads charPos and
// fills editPos. Both are plain references because either can be the output. Edit columns count
// from 1 and character indexes from 0, so without tabs column 5 matches index 4.
void TOTA::ConvertPos(bool edPosToCharPos, TOTAEditPos &editPos, TOTACharPos &charPos) {
    GetEditView(0)->ConvertPos(edPosToCharPos, editPos, charPos);
}

// The answer comes back through element and lineFlag; there is no return value to signal a
// position that has no attribute.
void TOTA::GetAttributeAtPos(const TOTAEditPos &editPos, bool includeMargin, int &element,
                             int &lineFlag) {
    GetEditView(0)->GetAttributeAtPos(editPos, includeMargin, element, lineFlag);
}

bool TOTA::SameView(const InterfacePtr<IOTAEditView> &editView) {
    return GetEditView(0)->SameView(editView);
}

// The source and form editors both accept an IOTANotifier, so overloads of AddNotifier would
// collide; the target is put in the name instead. RemoveSourceNotifier takes the index returned
// here, and RemoveFormNotifier the one from AddFormNotifier.
int TOTA::AddSourceNotifier(const InterfacePtr<IOTANotifier> &notifier) {
    return GetSourceEditor()->AddNotifier(notifier);
}

QString TOTA::GetSourceFileName() {
    return GetSourceEditor()->GetFileName();
}

bool TOTA::GetSourceModified() {
    return GetSourceEditor()->GetModified();
}

InterfacePtr<IOTAModule> TOTA::GetSourceModule() {
    return GetSourceEditor()->GetModule();
}

bool TOTA::MarkSourceModified() {
    return GetSourceEditor()->MarkModified();
}

void TOTA::RemoveSourceNotifier(int index) {
    GetSourceEditor()->RemoveNotifier(index);
}

void TOTA::SourceEditorShow() {
    GetSourceEditor()->Show();
}

int TOTA::GetEditViewCount() {
    return GetSourceEditor()->GetEditViewCount();
}

int TOTA::GetLinesInBuffer() {
    return GetSourceEditor()->GetLinesInBuffer();
}

TOTASyntaxHighlighter TOTA::SetSyntaxHighlighter(TOTASyntaxHighlighter syntaxHighlighter) {
    return GetSourceEditor()->SetSyntaxHighlighter(syntaxHighlighter);
}

// The position just past the block, not its last character: a block covering indexes 2 to 4 of a
// line starts at 2 and has 5 here, so its length is 5 - 2 = 3.
TOTACharPos TOTA::GetBlockAfter() {
    return GetSourceEditor()->GetBlockAfter();
}

TOTACharPos TOTA::GetBlockStart() {
    return GetSourceEditor()->GetBlockStart();
}

TOTABlockType TOTA::GetBlockType() {
    return GetSourceEditor()->GetBlockType();
}

bool TOTA::GetBlockVisible() {
    return GetSourceEditor()->GetBlockVisible();
}

// Start, end, type and visibility are set by four separate calls, so a caller that moves a whole
// block passes through intermediate states the editor can already see.
void TOTA::SetBlockAfter(const TOTACharPos &value) {
    GetSourceEditor()->SetBlockAfter(value);
}

void TOTA::SetBlockStart(const TOTACharPos &value) {
    GetSourceEditor()->SetBlockStart(value);
}

void TOTA::SetBlockType(TOTABlockType value) {
    GetSourceEditor()->SetBlockType(value);
}

void TOTA::SetBlockVisible(bool value) {
    GetSourceEditor()->SetBlockVisible(value);
}

int TOTA::AddFormNotifier(const InterfacePtr<IOTANotifier> &notifier) {
    return GetFormEditor()->AddNotifier(notifier);
}

QString TOTA::GetFormFileName() {
    return GetFormEditor()->GetFileName();
}

bool TOTA::GetFormModified() {
    return GetFormEditor()->GetModified();
}

InterfacePtr<IOTAModule> TOTA::GetFormModule() {
    return GetFormEditor()->GetModule();
}

bool TOTA::MarkFormModified() {
    return GetFormEditor()->MarkModified();
}

void TOTA::RemoveFormNotifier(int index) {
    GetFormEditor()->RemoveNotifier(index);
}

void TOTA::FormEditorShow() {
    GetFormEditor()->Show();
}

InterfacePtr<IOTAComponent> TOTA::GetRootComponent() {
    return GetFormEditor()->GetRootComponent();
}

InterfacePtr<IOTAComponent> TOTA::FindComponent(const QString &name) {
    return GetFormEditor()->FindComponent(name);
}

// The handle is an untyped pointer, so the compiler cannot catch a wrong one; it has to be a
// component handle that belongs to this form editor.
InterfacePtr<IOTAComponent> TOTA::GetComponentFromHandle(void *componentHandle) {
    return GetFormEditor()->GetComponentFromHandle(componentHandle);
}

int TOTA::GetSelCount() {
    return GetFormEditor()->GetSelCount();
}

InterfacePtr<IOTAComponent> TOTA::GetSelComponent(int index) {
    return GetFormEditor()->GetSelComponent(index);
}

InterfacePtr<IOTAComponent> TOTA::GetCreateParent() {
    return GetFormEditor()->GetCreateParent();
}

// One of two CreateComponent overloads, chosen by the first argument. This one takes a container
// and a type name and yields an interface; the designer's takes a QMetaObject and a QObject parent
// and yields the object itself.
InterfacePtr<IOTAComponent> TOTA::CreateComponent(const InterfacePtr<IOTAComponent> &container,
                                                  const QString &typeName, int x, int y, int w,
                                                  int h) {
    return GetFormEditor()->CreateComponent(container, typeName, x, y, w, h);
}

// The stream stays the caller's and receives the resource data. GetNTAFormResource does the same
// through the NTA form editor.
void TOTA::GetFormResource(QIODevice *stream) {
    GetFormEditor()->GetFormResource(stream);
}

QString TOTA::UniqueName(const QString &baseName) {
    return GetFormDesigner()->UniqueName(baseName);
}

QObject *TOTA::GetRoot() {
    return GetFormDesigner()->GetRoot();
}

TMethod TOTA::CreateMethod(const QString &name, const QMetaType &typeData) {
    return GetFormDesigner()->CreateMethod(name, typeData);
}

QString TOTA::GetMethodName(const TMethod &method) {
    return GetFormDesigner()->GetMethodName(method);
}

// Names are delivered one by one to proc instead of being returned, so a caller who wants a list
// gathers them there. GetComponentNames and GetObjectNames work the same way.
void TOTA::GetMethods(const QMetaType &typeData, const TGetStrProc &proc) {
    GetFormDesigner()->GetMethods(typeData, proc);
}

QString TOTA::GetPrivateDirectory() {
    return GetFormDesigner()->GetPrivateDirectory();
}

// The caller creates the list object and passes it in; the selection is added to it. The const
// applies to the pointer, not to the list behind it.
void TOTA::GetSelections(const InterfacePtr<IDesignerSelections> &list) {
    GetFormDesigner()->GetSelections(list);
}

bool TOTA::MethodExists(const QString &name) {
    return GetFormDesigner()->MethodExists(name);
}

void TOTA::RenameMethod(const QString &curName, const QString &newName) {
    GetFormDesigner()->RenameMethod(curName, newName);
}

void TOTA::SelectComponent(QObject *instance) {
    GetFormDesigner()->SelectComponent(instance);
}

void TOTA::SetSelections(const InterfacePtr<IDesignerSelections> &list) {
    GetFormDesigner()->SetSelections(list);
}

void TOTA::ShowMethod(const QString &name) {
    GetFormDesigner()->ShowMethod(name);
}

void TOTA::GetComponentNames(const QMetaType &typeData, const TGetStrProc &proc) {
    GetFormDesigner()->GetComponentNames(typeData, proc);
}

QObject *TOTA::GetComponent(const QString &name) {
    return GetFormDesigner()->GetComponent(name);
}

QString TOTA::GetNameOfComponent(QObject *component) {
    return GetFormDesigner()->GetNameOfComponent(component);
}

QObject *TOTA::GetObject(const QString &name) {
    return GetFormDesigner()->GetObject(name);
}

QString TOTA::GetObjectName(QObject *instance) {
    return GetFormDesigner()->GetObjectName(instance);
}

void TOTA::GetObjectNames(const QMetaType &typeData, const TGetStrProc &proc) {
    GetFormDesigner()->GetObjectNames(typeData, proc);
}

bool TOTA::MethodFromAncestor(const TMethod &method) {
    return GetFormDesigner()->MethodFromAncestor(method);
}

QObject *TOTA::CreateComponent(const QMetaObject *componentClass, QObject *parent, int left,
                               int top, int width, int height) {
    return GetFormDesigner()->CreateComponent(componentClass, parent, left, top, width, height);
}

bool TOTA::IsComponentLinkable(QObject *component) {
    return GetFormDesigner()->IsComponentLinkable(component);
}

void TOTA::MakeComponentLinkable(QObject *component) {
    GetFormDesigner()->MakeComponentLinkable(component);
}

void TOTA::Revert(QObject *instance, const QMetaProperty &propInfo) {
    GetFormDesigner()->Revert(instance, propInfo);
}

bool TOTA::GetIsDormant() {
    return GetFormDesigner()->GetIsDormant();
}

bool TOTA::HasInterface() {
    return GetFormDesigner()->HasInterface();
}

bool TOTA::HasInterfaceMember(const QString &name) {
    return GetFormDesigner()->HasInterfaceMember(name);
}

void TOTA::AddToInterface(int invKind, const QString &name, quint16 vt, const QString &typeInfo) {
    GetFormDesigner()->AddToInterface(invKind, name, vt, typeInfo);
}

void TOTA::GetProjectModules(const TGetModuleProc &proc) {
    GetFormDesigner()->GetProjectModules(proc);
}

InterfacePtr<IFormDesigner> TOTA::GetAncestorDesigner() {
    return GetFormDesigner()->GetAncestorDesigner();
}

bool TOTA::IsSourceReadOnly() {
    return GetFormDesigner()->IsSourceReadOnly();
}

void TOTA::GetNTAFormResource(QIODevice *stream) {
    GetNTAFormEditor()->GetFormResource(stream);
}

int TOTA::AddNotifier(const InterfacePtr<IOTAThreadNotifier> &notifier) {
    return GetCurrentThread()->AddNotifier(notifier);
}

// resultStr is the caller's buffer and resultStrSize its capacity, so the two must agree.
// canModify, resultAddr, resultSize and resultVal are outputs; look at the returned
// TOTAEvaluateResult before using them.
TOTAEvaluateResult TOTA::Evaluate(const QString &exprStr, char *resultStr, quint32 resultStrSize,
                                  bool &canModify, bool allowSideEffects,
                                  const char *formatSpecifiers, quint32 &resultAddr,
                                  quint32 &resultSize, quint32 &resultVal) {
    return GetCurrentThread()->Evaluate(exprStr, resultStr, resultStrSize, canModify,
                                        allowSideEffects, formatSpecifiers, resultAddr, resultSize,
                                        resultVal);
}

// Here resultSize is an input, the capacity of resultStr. In Evaluate the parameter of that name
// is an output and the capacity is resultStrSize, so argument lists cannot be copied from one call
// to the other. resultVal is also a signed int here.
TOTAEvaluateResult TOTA::Modify(const QString &valueStr, char *resultStr, quint32 resultSize,
                                int &resultVal) {
    return GetCurrentThread()->Modify(valueStr, resultStr, resultSize, resultVal);
}

int TOTA::GetCallCount() {
    return GetCurrentThread()->GetCallCount();
}

QString TOTA::GetCallHeader(int index) {
    return GetCurrentThread()->GetCallHeader(index);
}

// The index is a position in the call stack, bounded by GetCallCount; file and line come back
// through the two references.
void TOTA::GetCallPos(int index, QString &fileName, int &lineNum) {
    GetCurrentThread()->GetCallPos(index, fileName, lineNum);
}

QString TOTA::GetCurrentFile() {
    return GetCurrentThread()->GetCurrentFile();
}

int TOTA::GetCurrentLine() {
    return GetCurrentThread()->GetCurrentLine();
}

TContext TOTA::GetContext() {
    return GetCurrentThread()->GetContext();
}

quintptr TOTA::GetHandle() {
    return GetCurrentThread()->GetHandle();
}

quint32 TOTA::GetOSThreadID() {
    return GetCurrentThread()->GetOSThreadID();
}

TOTAThreadState TOTA::GetState() {
    return GetCurrentThread()->GetState();
}

void TOTA::RemoveThreadNotifier(int index) {
    GetCurrentThread()->RemoveNotifier(index);
}

int TOTA::AddNotifier(const InterfacePtr<IOTAProcessNotifier> &notifier) {
    return GetCurrentProcess()->AddNotifier(notifier);
}

int TOTA::GetThreadCount() {
    return GetCurrentProcess()->GetThreadCount();
}

InterfacePtr<IOTAThread> TOTA::GetThread(int index) {
    return GetCurrentProcess()->GetThread(index);
}

quint32 TOTA::GetProcessId() {
    return GetCurrentProcess()->GetProcessId();
}

void TOTA::Pause() {
    GetCurrentProcess()->Pause();
}

// The address has 32 bits, so nothing at or above 4 GiB can be named. buffer needs room for count
// bytes, and the returned int should be compared with count before the contents are relied on.
int TOTA::ReadProcessMemory(quint32 address, int count, void *buffer) {
    return GetCurrentProcess()->ReadProcessMemory(address, count, buffer);
}

void TOTA::RemoveProcessNotifier(int index) {
    GetCurrentProcess()->RemoveNotifier(index);
}

void TOTA::Run(TOTARunMode runMode) {
    GetCurrentProcess()->Run(runMode);
}

// Goes to the process, since threads belong to one; SetCurrentProcess goes to the debugger
// services. To switch both, select the process first and then its thread.
void TOTA::SetCurrentThread(const InterfacePtr<IOTAThread> &thread) {
    GetCurrentProcess()->SetCurrentThread(thread);
}

void TOTA::Terminate() {
    GetCurrentProcess()->Terminate();
}

int TOTA::WriteProcessMemory(quint32 address, int count, const void *buffer) {
    return GetCurrentProcess()->WriteProcessMemory(address, count, buffer);
}

int TOTA::AddNotifier(const InterfacePtr<IOTADebuggerNotifier> &notifier) {
    return GetDebuggerServices()->AddNotifier(notifier);
}

void TOTA::AttachProcess(int pid, const QString &remoteHost) {
    GetDebuggerServices()->AttachProcess(pid, remoteHost);
}

void TOTA::CreateProcess(const QString &exeName, const QString &args, const QString &remoteHost) {
    GetDebuggerServices()->CreateProcess(exeName, args, remoteHost);
}

// param is passed along untouched for the callback's own use, so whatever it points to must stay
// alive while the enumeration runs.
void TOTA::EnumerateRunningProcesses(TEnumerateProcessesCallback callback, void *param,
                                     const QString &remoteHost) {
    GetDebuggerServices()->EnumerateRunningProcesses(callback, param, remoteHost);
}

int TOTA::GetAddressBkptCount() {
    return GetDebuggerServices()->GetAddressBkptCount();
}

InterfacePtr<IOTAAddressBreakpoint> TOTA::GetAddressBkpt(int index) {
    return GetDebuggerServices()->GetAddressBkpt(index);
}

int TOTA::GetProcessCount() {
    return GetDebuggerServices()->GetProcessCount();
}

InterfacePtr<IOTAProcess> TOTA::GetProcess(int index) {
    return GetDebuggerServices()->GetProcess(index);
}

int TOTA::GetSourceBkptCount() {
    return GetDebuggerServices()->GetSourceBkptCount();
}

InterfacePtr<IOTASourceBreakpoint> TOTA::GetSourceBkpt(int index) {
    return GetDebuggerServices()->GetSourceBkpt(index);
}

void TOTA::LogString(const QString &logStr) {
    GetDebuggerServices()->LogString(logStr);
}

// Creation yields the general IOTABreakpoint, while GetAddressBkpt yields an
// IOTAAddressBreakpoint; GetSourceBkpt and NewSourceBreakpoint differ in the same way.
InterfacePtr<IOTABreakpoint> TOTA::NewAddressBreakpoint(quint32 address, quint32 length,
                                                        TOTAAccessType accessType,
                                                        const InterfacePtr<IOTAProcess> &process) {
    return GetDebuggerServices()->NewAddressBreakpoint(address, length, accessType, process);
}

InterfacePtr<IOTABreakpoint> TOTA::NewModuleBreakpoint(const QString &moduleName,
                                                       const InterfacePtr<IOTAProcess> &process) {
    return GetDebuggerServices()->NewModuleBreakpoint(moduleName, process);
}

InterfacePtr<IOTABreakpoint> TOTA::NewSourceBreakpoint(const QString &fileName, int lineNumber,
                                                       const InterfacePtr<IOTAProcess> &process) {
    return GetDebuggerServices()->NewSourceBreakpoint(fileName, lineNumber, process);
}

void TOTA::RemoveDebuggerNotifier(int index) {
    GetDebuggerServices()->RemoveNotifier(index);
}

void TOTA::SetCurrentProcess(const InterfacePtr<IOTAProcess> &process) {
    GetDebuggerServices()->SetCurrentProcess(process);
}
