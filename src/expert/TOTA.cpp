/*
 * Locates the host's objects by walking down from its services: BorlandIDEServices is cast to one
 * service, which leads to a module, project group or process, and from there to an editor, project
 * or thread. The members call one another for these steps, so the first link that is missing
 * decides which message the caller gets. Null results are turned into exceptions by found() and
 * sorry(), which is why a located object can be dereferenced in the same expression.
 */
#include "expert/TOTA.h"

namespace {

template <class I> InterfacePtr<I> service() {
    return InterfaceCast<I>(BorlandIDEServices);
}

// Being noreturn, it can end a function whose loop found nothing, as in GetProjectGroup and
// fileEditor, with no return statement after it.
[[noreturn]] void sorry(const char *message) {
    throw Exception(QLatin1String(message));
}

template <class T> T found(T object, const char *message) {
    if (!object)
        sorry(message);
    return object;
}

} // namespace

InterfacePtr<IOTAServices> TOTA::GetServices() {
    return service<IOTAServices>();
}

InterfacePtr<IOTAActionServices> TOTA::GetActionServices() {
    return service<IOTAActionServices>();
}

InterfacePtr<IOTAModuleServices> TOTA::GetModuleServices() {
    return service<IOTAModuleServices>();
}

InterfacePtr<IOTADebuggerServices> TOTA::GetDebuggerServices() {
    return service<IOTADebuggerServices>();
}

InterfacePtr<IOTAMessageServices> TOTA::GetMessageServices() {
    return service<IOTAMessageServices>();
}

InterfacePtr<IOTAPackageServices> TOTA::GetPackageServices() {
    return service<IOTAPackageServices>();
}

InterfacePtr<IOTAWizardServices> TOTA::GetWizardServices() {
    return service<IOTAWizardServices>();
}

InterfacePtr<INTAServices> TOTA::GetNTAServices() {
    return service<INTAServices>();
}

InterfacePtr<IOTAModule> TOTA::GetCurrentModule() {
    return found(GetModuleServices()->CurrentModule(), "Sorry, no Module available");
}

// The group is itself one of the host's modules, so they are asked for the interface in turn; with
// the group second of three, the loop ends at i = 1.
InterfacePtr<IOTAProjectGroup> TOTA::GetProjectGroup() {
    const InterfacePtr<IOTAModuleServices> modules = GetModuleServices();
    const int count = modules->GetModuleCount();
    for (int i = 0; i < count; ++i) {
        if (auto group = Supports<IOTAProjectGroup>(modules->GetModule(i)))
            return group;
    }
    sorry("Sorry, no ProjectGroup available");
}

InterfacePtr<IOTAProject> TOTA::GetActiveProject() {
    return found(GetProjectGroup()->GetActiveProject(), "Sorry, no Project available");
}

// A project without a builder would otherwise fail later, inside the member that uses it.
InterfacePtr<IOTAProjectBuilder> TOTA::GetProjectBuilder() {
    return found(GetActiveProject()->GetProjectBuilder(), "Sorry, no ProjectBuilder available");
}

namespace {

// The current module's first file editor that answers I.
template <class I> InterfacePtr<I> fileEditor(const char *noneMessage) {
    // Held for the whole search, so the file count and the indices belong to one module, even
    // though GetCurrentModule asks the host anew each time.
    const InterfacePtr<IOTAModule> module = TOTA::GetCurrentModule();
    const int count = module->GetModuleFileCount();
    for (int i = 0; i < count; ++i) {
        const InterfacePtr<IOTAEditor> editor =
            found(module->GetModuleFileEditor(i), "Sorry, no ModuleFileEditor available");
        if (auto answer = Supports<I>(editor))
            return answer;
    }
    sorry(noneMessage);
}

} // namespace

InterfacePtr<IOTASourceEditor> TOTA::GetSourceEditor() {
    if (GetCurrentModule()->GetModuleFileCount() == 0)
        sorry("Sorry, no file module available");
    return fileEditor<IOTASourceEditor>("Sorry, no SourceEditor available");
}

// Needs no check for zero files: the loop in fileEditor then runs zero times and the form editor
// message is raised.
InterfacePtr<IOTAFormEditor> TOTA::GetFormEditor() {
    return fileEditor<IOTAFormEditor>("Sorry, no FormEditor available");
}

InterfacePtr<INTAFormEditor> TOTA::GetNTAFormEditor() {
    return InterfaceCast<INTAFormEditor>(GetFormEditor().get());
}

InterfacePtr<IFormDesigner> TOTA::GetFormDesigner() {
    return found(GetNTAFormEditor()->GetFormDesigner(), "Sorry, no FormDesigner available");
}

InterfacePtr<IOTAEditor> TOTA::GetModuleFileEditor(int index) {
    if (GetCurrentModule()->GetModuleFileCount() == 0)
        sorry("Sorry, no file module available");
    return GetCurrentModule()->GetModuleFileEditor(index);
}

// The count is taken through GetSourceEditor too, so a module without a source editor raises that
// message before this one.
InterfacePtr<IOTAEditView> TOTA::GetEditView(int index) {
    if (GetEditViewCount() == 0)
        sorry("Sorry, no EditView available");
    return GetSourceEditor()->GetEditView(index);
}

InterfacePtr<IOTAProcess> TOTA::GetCurrentProcess() {
    return found(GetDebuggerServices()->CurrentProcess(), "Sorry, no process available");
}

InterfacePtr<IOTAThread> TOTA::GetCurrentThread() {
    return found(GetCurrentProcess()->CurrentThread(), "Sorry, no thread available");
}

// An empty name raises here, so wrappers that pass the result on to FindFileSystem never look up
// an empty one.
QString TOTA::GetFileSystem() {
    const QString name = GetCurrentModule()->GetFileSystem();
    if (name.isEmpty())
        sorry("Sorry, no alternative FileSystem is associated");
    return name;
}

InterfacePtr<IOTAFileSystem> TOTA::FindFileSystem(const QString &name) {
    return found(GetModuleServices()->FindFileSystem(name),
                 "Sorry, the desired file system does not exist");
}

InterfacePtr<IOTAEditReader> TOTA::CreateReader() {
    return found(GetSourceEditor()->CreateReader(), "Sorry, creation of reader failed");
}

InterfacePtr<IOTAEditWriter> TOTA::CreateWriter() {
    return found(GetSourceEditor()->CreateWriter(), "Sorry, creation of writer failed");
}

InterfacePtr<IOTAEditWriter> TOTA::CreateUndoableWriter() {
    return found(GetSourceEditor()->CreateUndoableWriter(),
                 "Sorry, creation of undoable writer failed");
}
