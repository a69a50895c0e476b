/*
 * Plays the whole host with one recorder object per interface: an operation passes its name and
 * arguments to record and returns what that gives. The constructor puts the recorders into
 * m_objects with their interface ids and makes the IBorlandIDEServices one the global
 * BorlandIDEServices, until the destructor restores the previous pointer. From that global a
 * caller asks for a service, which joinedQuery finds among the recorders, and walks on to modules,
 * editors or processes. Where the walk depends on the test's setup, the operation also passes a
 * value from the host's fields to answer.
 */
#include "support/RecordingHost.h"

#include <cstring>

namespace {

// One class per interface: every operation, its bases' included, is recorded and answered.
class RecordedIOTANotifier : public Recorded<IOTANotifier> {
public:
    using Recorded::Recorded;
    // The recorded name is a plain string of the form Interface.Method. The compiler does not
    // check it against the class, so it must be changed by hand along with a renamed class or
    // operation.
    void AfterSave() override { record<void>("IOTANotifier.AfterSave"); }
    void BeforeSave() override { record<void>("IOTANotifier.BeforeSave"); }
    void Destroyed() override { record<void>("IOTANotifier.Destroyed"); }
    void Modified() override { record<void>("IOTANotifier.Modified"); }
};

// Built on the recorder template for its own interface and not on RecordedIOTANotifier, so the
// four notifier operations are written out again. That gives them their own prefix: the same call
// is IOTAIDENotifier.AfterSave here and IOTANotifier.AfterSave there.
class RecordedIOTAIDENotifier : public Recorded<IOTAIDENotifier> {
public:
    using Recorded::Recorded;
    void AfterSave() override { record<void>("IOTAIDENotifier.AfterSave"); }
    void BeforeSave() override { record<void>("IOTAIDENotifier.BeforeSave"); }
    void Destroyed() override { record<void>("IOTAIDENotifier.Destroyed"); }
    void Modified() override { record<void>("IOTAIDENotifier.Modified"); }
};

// The using line takes over the constructors of the base, which is what lets the RecordingHost
// constructor pass the host and a tag although this class declares no constructor.
class RecordedIOTAModuleNotifier : public Recorded<IOTAModuleNotifier> {
public:
    using Recorded::Recorded;
    void AfterSave() override { record<void>("IOTAModuleNotifier.AfterSave"); }
    void BeforeSave() override { record<void>("IOTAModuleNotifier.BeforeSave"); }
    void Destroyed() override { record<void>("IOTAModuleNotifier.Destroyed"); }
    void Modified() override { record<void>("IOTAModuleNotifier.Modified"); }
};

// An operation added to the interface as pure virtual must get an override here as well; otherwise
// the class is abstract and the new expression in the RecordingHost constructor no longer
// compiles.
class RecordedIOTADebuggerNotifier : public Recorded<IOTADebuggerNotifier> {
public:
    using Recorded::Recorded;
    void AfterSave() override { record<void>("IOTADebuggerNotifier.AfterSave"); }
    void BeforeSave() override { record<void>("IOTADebuggerNotifier.BeforeSave"); }
    void Destroyed() override { record<void>("IOTADebuggerNotifier.Destroyed"); }
    void Modified() override { record<void>("IOTADebuggerNotifier.Modified"); }
};

// Each override is tied to the interface by the override keyword, so a changed signature there
// stops the build here instead of leaving a method that nobody calls and that records nothing.
class RecordedIOTAProcessNotifier : public Recorded<IOTAProcessNotifier> {
public:
    using Recorded::Recorded;
    void AfterSave() override { record<void>("IOTAProcessNotifier.AfterSave"); }
    void BeforeSave() override { record<void>("IOTAProcessNotifier.BeforeSave"); }
    void Destroyed() override { record<void>("IOTAProcessNotifier.Destroyed"); }
    void Modified() override { record<void>("IOTAProcessNotifier.Modified"); }
};

// Its operations take no arguments, so the name is all that record receives. The prefix alone
// tells a thread's notification from a process's: IOTAThreadNotifier.Modified against
// IOTAProcessNotifier.Modified.
class RecordedIOTAThreadNotifier : public Recorded<IOTAThreadNotifier> {
public:
    using Recorded::Recorded;
    void AfterSave() override { record<void>("IOTAThreadNotifier.AfterSave"); }
    void BeforeSave() override { record<void>("IOTAThreadNotifier.BeforeSave"); }
    void Destroyed() override { record<void>("IOTAThreadNotifier.Destroyed"); }
    void Modified() override { record<void>("IOTAThreadNotifier.Modified"); }
};

// Keeps no options. A value given to SetOptionValue goes to record and is stored nowhere in this
// class, so a later GetOptionValue of the same name returns what record<QVariant> gives for that
// call.
class RecordedIOTAOptions : public Recorded<IOTAOptions> {
public:
    using Recorded::Recorded;
    QStringList GetOptionNames() override {
        return record<QStringList>("IOTAOptions.GetOptionNames");
    }
    QVariant GetOptionValue(const QString &name) override {
        return record<QVariant>("IOTAOptions.GetOptionValue", name);
    }
    void SetOptionValue(const QString &name, const QVariant &value) override {
        record<void>("IOTAOptions.SetOptionValue", name, value);
    }
};

// Has the same three operations as RecordedIOTAOptions but is a separate object with its own
// interface id, so a read through one is not recorded as a read through the other.
class RecordedIOTAEnvironmentOptions : public Recorded<IOTAEnvironmentOptions> {
public:
    using Recorded::Recorded;
    QStringList GetOptionNames() override {
        return record<QStringList>("IOTAEnvironmentOptions.GetOptionNames");
    }
    QVariant GetOptionValue(const QString &name) override {
        return record<QVariant>("IOTAEnvironmentOptions.GetOptionValue", name);
    }
    void SetOptionValue(const QString &name, const QVariant &value) override {
        record<void>("IOTAEnvironmentOptions.SetOptionValue", name, value);
    }
};

// IOTAProject.GetProjectOptions leads to this interface and has no host field to switch it, so the
// pointer a caller gets there comes from record alone.
class RecordedIOTAProjectOptions : public Recorded<IOTAProjectOptions> {
public:
    using Recorded::Recorded;
    QStringList GetOptionNames() override {
        return record<QStringList>("IOTAProjectOptions.GetOptionNames");
    }
    QVariant GetOptionValue(const QString &name) override {
        return record<QVariant>("IOTAProjectOptions.GetOptionValue", name);
    }
    void SetOptionValue(const QString &name, const QVariant &value) override {
        record<void>("IOTAProjectOptions.SetOptionValue", name, value);
    }
};

// AddNotifier returns an index and RemoveNotifier takes one, but no list of notifiers is kept
// here. The index comes from record<int>, and removal passes on whatever number the caller gives,
// so a test can compare the two.
class RecordedIOTAServices : public Recorded<IOTAServices> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTAIDENotifier> &notifier) override {
        return record<int>("IOTAServices.AddNotifier", notifier);
    }
    void RemoveNotifier(int index) override { record<void>("IOTAServices.RemoveNotifier", index); }
    QString GetBaseRegistryKey() override {
        return record<QString>("IOTAServices.GetBaseRegistryKey");
    }
    QString GetProductIdentifier() override {
        return record<QString>("IOTAServices.GetProductIdentifier");
    }
    // The widget comes back as a plain pointer, so the caller gets no share in its lifetime.
    QWidget *GetParentHandle() override {
        return record<QWidget *>("IOTAServices.GetParentHandle");
    }
    InterfacePtr<IOTAEnvironmentOptions> GetEnvironmentOptions() override {
        return record<InterfacePtr<IOTAEnvironmentOptions>>("IOTAServices.GetEnvironmentOptions");
    }
};

// Opens, closes and saves nothing. The bool that a caller takes for success is what record<bool>
// returns, so code that goes on only after a successful OpenFile depends on that answer and not on
// whether the file exists.
class RecordedIOTAActionServices : public Recorded<IOTAActionServices> {
public:
    using Recorded::Recorded;
    bool CloseFile(const QString &fileName) override {
        return record<bool>("IOTAActionServices.CloseFile", fileName);
    }
    bool OpenFile(const QString &fileName) override {
        return record<bool>("IOTAActionServices.OpenFile", fileName);
    }
    bool OpenProject(const QString &projName, bool newProjGroup) override {
        return record<bool>("IOTAActionServices.OpenProject", projName, newProjGroup);
    }
    bool ReloadFile(const QString &fileName) override {
        return record<bool>("IOTAActionServices.ReloadFile", fileName);
    }
    bool SaveFile(const QString &fileName) override {
        return record<bool>("IOTAActionServices.SaveFile", fileName);
    }
};

// The properties of a message are separate calls, each recorded by itself, so the record shows
// which of them a reader of the message asked for.
class RecordedIOTACustomMessage : public Recorded<IOTACustomMessage> {
public:
    using Recorded::Recorded;
    int GetColumnNumber() override { return record<int>("IOTACustomMessage.GetColumnNumber"); }
    QString GetFileName() override { return record<QString>("IOTACustomMessage.GetFileName"); }
    int GetLineNumber() override { return record<int>("IOTACustomMessage.GetLineNumber"); }
    QString GetLineText() override { return record<QString>("IOTACustomMessage.GetLineText"); }
    void ShowHelp() override { record<void>("IOTACustomMessage.ShowHelp"); }
};

// Holds no messages. The four clearing operations differ only in their recorded names, which is
// how a test sees that a caller cleared the tool messages, say, and left the compiler's alone.
class RecordedIOTAMessageServices : public Recorded<IOTAMessageServices> {
public:
    using Recorded::Recorded;
    // Only the pointer goes to record. This override calls none of the message's getters, so to
    // check the text or line of a custom message a test has to ask the message itself.
    void AddCustomMessage(const InterfacePtr<IOTACustomMessage> &message) override {
        record<void>("IOTAMessageServices.AddCustomMessage", message);
    }
    void AddTitleMessage(const QString &messageStr) override {
        record<void>("IOTAMessageServices.AddTitleMessage", messageStr);
    }
    // The three strings have one type and the two numbers another, so the compiler would accept
    // them in a wrong order. They must be passed on in the order of the signature: file, message,
    // prefix, line, column.
    void AddToolMessage(const QString &fileName, const QString &messageStr,
                        const QString &prefixStr, int lineNumber, int columnNumber) override {
        record<void>("IOTAMessageServices.AddToolMessage", fileName, messageStr, prefixStr,
                     lineNumber, columnNumber);
    }
    void ClearAllMessages() override { record<void>("IOTAMessageServices.ClearAllMessages"); }
    void ClearCompilerMessages() override {
        record<void>("IOTAMessageServices.ClearCompilerMessages");
    }
    void ClearSearchMessages() override { record<void>("IOTAMessageServices.ClearSearchMessages"); }
    void ClearToolMessages() override { record<void>("IOTAMessageServices.ClearToolMessages"); }
};

// Counts and names are independent answers. No index is checked against GetPackageCount or
// GetComponentCount, so a caller's loop is bounded by whatever record<int> returned for the count.
class RecordedIOTAPackageServices : public Recorded<IOTAPackageServices> {
public:
    using Recorded::Recorded;
    int GetPackageCount() override { return record<int>("IOTAPackageServices.GetPackageCount"); }
    QString GetPackageName(int index) override {
        return record<QString>("IOTAPackageServices.GetPackageName", index);
    }
    int GetComponentCount(int pkgIndex) override {
        return record<int>("IOTAPackageServices.GetComponentCount", pkgIndex);
    }
    // The package comes before the component, and both are ints: GetComponentName(2, 5) passes 2
    // and then 5.
    QString GetComponentName(int pkgIndex, int compIndex) override {
        return record<QString>("IOTAPackageServices.GetComponentName", pkgIndex, compIndex);
    }
};

// Has the notifier operations beside the wizard's own, all under the wizard's prefix. AfterSave on
// a wizard is therefore recorded as IOTAWizard.AfterSave and cannot be mistaken for a call on a
// notifier object.
class RecordedIOTAWizard : public Recorded<IOTAWizard> {
public:
    using Recorded::Recorded;
    void AfterSave() override { record<void>("IOTAWizard.AfterSave"); }
    void BeforeSave() override { record<void>("IOTAWizard.BeforeSave"); }
    void Destroyed() override { record<void>("IOTAWizard.Destroyed"); }
    void Modified() override { record<void>("IOTAWizard.Modified"); }
    QString GetIDString() override { return record<QString>("IOTAWizard.GetIDString"); }
    QString GetName() override { return record<QString>("IOTAWizard.GetName"); }
    TWizardState GetState() override { return record<TWizardState>("IOTAWizard.GetState"); }
    void Execute() override { record<void>("IOTAWizard.Execute"); }
};

// AddWizard passes the wizard on without calling it: GetIDString, GetName and Execute are not used
// by this override. The index it returns comes from record<int> and is not tied to the one
// RemoveWizard later receives.
class RecordedIOTAWizardServices : public Recorded<IOTAWizardServices> {
public:
    using Recorded::Recorded;
    int AddWizard(const InterfacePtr<IOTAWizard> &wizard) override {
        return record<int>("IOTAWizardServices.AddWizard", wizard);
    }
    void RemoveWizard(int index) override {
        record<void>("IOTAWizardServices.RemoveWizard", index);
    }
};

// One of the services that joinedQuery finds for the services object. The menu bar, the toolbar,
// the image list and the actions are plain pointers, so their types pass no ownership to the
// caller.
class RecordedINTAServices : public Recorded<INTAServices> {
public:
    using Recorded::Recorded;
    // The picture is not put into the list that GetImageList returns; the index that a caller
    // keeps for its action is record's answer.
    int AddMasked(const QPixmap &image, const QColor &maskColor) override {
        return record<int>("INTAServices.AddMasked", image, maskColor);
    }
    QList<QAction *> GetActionList() override {
        return record<QList<QAction *>>("INTAServices.GetActionList");
    }
    TImageList *GetImageList() override {
        return record<TImageList *>("INTAServices.GetImageList");
    }
    QMenuBar *GetMainMenu() override { return record<QMenuBar *>("INTAServices.GetMainMenu"); }
    QToolBar *GetToolBar(const QString &toolBarName) override {
        return record<QToolBar *>("INTAServices.GetToolBar", toolBarName);
    }
};

// Does not touch the disk, and its answers are not linked: a recorded DeleteFile has no effect on
// what FileExists returns afterwards. The module services offer this recorder from FindFileSystem
// while hasFileSystem is set.
class RecordedIOTAFileSystem : public Recorded<IOTAFileSystem> {
public:
    using Recorded::Recorded;
    // The stream comes back in a unique_ptr, so the caller owns it and closes it by letting it go.
    // The type can be moved but not copied, which record<> has to allow for.
    std::unique_ptr<QIODevice> GetFileStream(const QString &fileName, int mode) override {
        return record<std::unique_ptr<QIODevice>>("IOTAFileSystem.GetFileStream", fileName, mode);
    }
    int FileAge(const QString &fileName) override {
        return record<int>("IOTAFileSystem.FileAge", fileName);
    }
    bool RenameFile(const QString &oldName, const QString &newName) override {
        return record<bool>("IOTAFileSystem.RenameFile", oldName, newName);
    }
    bool IsReadonly(const QString &fileName) override {
        return record<bool>("IOTAFileSystem.IsReadonly", fileName);
    }
    bool IsFileBased() override { return record<bool>("IOTAFileSystem.IsFileBased"); }
    bool DeleteFile(const QString &fileName) override {
        return record<bool>("IOTAFileSystem.DeleteFile", fileName);
    }
    bool FileExists(const QString &fileName) override {
        return record<bool>("IOTAFileSystem.FileExists", fileName);
    }
    QString GetTempFileName(const QString &fileName) override {
        return record<QString>("IOTAFileSystem.GetTempFileName", fileName);
    }
    QString GetBackupFileName(const QString &fileName) override {
        return record<QString>("IOTAFileSystem.GetBackupFileName", fileName);
    }
    QString GetIDString() override { return record<QString>("IOTAFileSystem.GetIDString"); }
};

// IOTAModuleServices.CreateModule takes such an object but asks it nothing itself, so passing a
// creator there does not by itself lead to calls of these getters.
class RecordedIOTACreator : public Recorded<IOTACreator> {
public:
    using Recorded::Recorded;
    QString GetCreatorType() override { return record<QString>("IOTACreator.GetCreatorType"); }
    bool GetExisting() override { return record<bool>("IOTACreator.GetExisting"); }
    QString GetFileSystem() override { return record<QString>("IOTACreator.GetFileSystem"); }
    bool GetUnnamed() override { return record<bool>("IOTACreator.GetUnnamed"); }
};

// The general editor, with no reader, writer or views. RecordingHost::fileEditor gives it for
// index 0 when hasSourceEditor is false, which lets a test present a module whose first file is
// not source text.
class RecordedIOTAEditor : public Recorded<IOTAEditor> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTANotifier> &notifier) override {
        return record<int>("IOTAEditor.AddNotifier", notifier);
    }
    QString GetFileName() override { return record<QString>("IOTAEditor.GetFileName"); }
    bool GetModified() override { return record<bool>("IOTAEditor.GetModified"); }
    // The way back to the module is answered by record alone; it is not tied to the module from
    // which the caller got this editor.
    InterfacePtr<IOTAModule> GetModule() override {
        return record<InterfacePtr<IOTAModule>>("IOTAEditor.GetModule");
    }
    bool MarkModified() override { return record<bool>("IOTAEditor.MarkModified"); }
    void RemoveNotifier(int index) override { record<void>("IOTAEditor.RemoveNotifier", index); }
    void Show() override { record<void>("IOTAEditor.Show"); }
};

// Its file system, file count and file editors can be set through the host. The other operations,
// GetFileName among them, have only the answer of record.
class RecordedIOTAModule : public Recorded<IOTAModule> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTAModuleNotifier> &notifier) override {
        return record<int>("IOTAModule.AddNotifier", notifier);
    }
    void AddToInterface() override { record<void>("IOTAModule.AddToInterface"); }
    bool Close() override { return record<bool>("IOTAModule.Close"); }
    QString GetFileName() override { return record<QString>("IOTAModule.GetFileName"); }
    // record is an argument of answer, so the call has been recorded by the time answer starts,
    // whichever of the two values it then returns.
    QString GetFileSystem() override {
        return answer(record<QString>("IOTAModule.GetFileSystem"), host().fileSystem);
    }
    // The count is a field of its own and is not derived from the editors. With fileCount 3, a
    // loop over 0, 1 and 2 meets an empty pointer from fileEditor at index 2, a case that a caller
    // can be tested with.
    int GetModuleFileCount() override {
        return answer(record<int>("IOTAModule.GetModuleFileCount"), host().fileCount);
    }
    // The index is used twice, once as a recorded argument and once to choose the editor. C++
    // leaves open which of the two is evaluated first, so neither may rely on the other having
    // run.
    InterfacePtr<IOTAEditor> GetModuleFileEditor(int index) override {
        return answer(record<InterfacePtr<IOTAEditor>>("IOTAModule.GetModuleFileEditor", index),
                      host().fileEditor(index));
    }
    int GetOwnerCount() override { return record<int>("IOTAModule.GetOwnerCount"); }
    InterfacePtr<IOTAProject> GetOwner(int index) override {
        return record<InterfacePtr<IOTAProject>>("IOTAModule.GetOwner", index);
    }
    bool HasCoClasses() override { return record<bool>("IOTAModule.HasCoClasses"); }
    void RemoveNotifier(int index) override { record<void>("IOTAModule.RemoveNotifier", index); }
    bool Save(bool changeName, bool forceSave) override {
        return record<bool>("IOTAModule.Save", changeName, forceSave);
    }
    void SetFileName(const QString &fileName) override {
        record<void>("IOTAModule.SetFileName", fileName);
    }
    // The new value is not written to the host's fileSystem field, so GetFileSystem goes on
    // passing the one that the test set.
    void SetFileSystem(const QString &fileSystem) override {
        record<void>("IOTAModule.SetFileSystem", fileSystem);
    }
};

// OpenModule has the answer of record alone. The hasModule field does not affect it; that field is
// read by IOTAModuleServices.CurrentModule.
class RecordedIOTAModuleInfo : public Recorded<IOTAModuleInfo> {
public:
    using Recorded::Recorded;
    QString GetName() override { return record<QString>("IOTAModuleInfo.GetName"); }
    QString GetFileName() override { return record<QString>("IOTAModuleInfo.GetFileName"); }
    QString GetFormName() override { return record<QString>("IOTAModuleInfo.GetFormName"); }
    InterfacePtr<IOTAModule> OpenModule() override {
        return record<InterfacePtr<IOTAModule>>("IOTAModuleInfo.OpenModule");
    }
};

// Builds nothing. BuildProject returns as soon as the call is recorded, also when wait is true,
// and its success is record's answer. The recorder is reached through
// IOTAProject.GetProjectBuilder.
class RecordedIOTAProjectBuilder : public Recorded<IOTAProjectBuilder> {
public:
    using Recorded::Recorded;
    bool GetShouldBuild() override { return record<bool>("IOTAProjectBuilder.GetShouldBuild"); }
    bool BuildProject(TOTACompileMode compileMode, bool wait) override {
        return record<bool>("IOTAProjectBuilder.BuildProject", compileMode, wait);
    }
};

// Repeats the module operations under its own prefix but, unlike RecordedIOTAModule, passes no
// host values for them: fileSystem, fileCount and fileEditor play no part when the module at hand
// is a project. GetProjectBuilder is the one operation here that uses answer.
class RecordedIOTAProject : public Recorded<IOTAProject> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTAModuleNotifier> &notifier) override {
        return record<int>("IOTAProject.AddNotifier", notifier);
    }
    void AddToInterface() override { record<void>("IOTAProject.AddToInterface"); }
    bool Close() override { return record<bool>("IOTAProject.Close"); }
    QString GetFileName() override { return record<QString>("IOTAProject.GetFileName"); }
    QString GetFileSystem() override { return record<QString>("IOTAProject.GetFileSystem"); }
    int GetModuleFileCount() override { return record<int>("IOTAProject.GetModuleFileCount"); }
    InterfacePtr<IOTAEditor> GetModuleFileEditor(int index) override {
        return record<InterfacePtr<IOTAEditor>>("IOTAProject.GetModuleFileEditor", index);
    }
    int GetOwnerCount() override { return record<int>("IOTAProject.GetOwnerCount"); }
    InterfacePtr<IOTAProject> GetOwner(int index) override {
        return record<InterfacePtr<IOTAProject>>("IOTAProject.GetOwner", index);
    }
    bool HasCoClasses() override { return record<bool>("IOTAProject.HasCoClasses"); }
    void RemoveNotifier(int index) override { record<void>("IOTAProject.RemoveNotifier", index); }
    bool Save(bool changeName, bool forceSave) override {
        return record<bool>("IOTAProject.Save", changeName, forceSave);
    }
    void SetFileName(const QString &fileName) override {
        record<void>("IOTAProject.SetFileName", fileName);
    }
    void SetFileSystem(const QString &fileSystem) override {
        record<void>("IOTAProject.SetFileSystem", fileSystem);
    }
    // Separate from GetModuleFileCount: this one goes with GetModule and its module infos, the
    // other with the editors of the project's own files. Neither limits the index that its partner
    // accepts.
    int GetModuleCount() override { return record<int>("IOTAProject.GetModuleCount"); }
    InterfacePtr<IOTAModuleInfo> GetModule(int index) override {
        return record<InterfacePtr<IOTAModuleInfo>>("IOTAProject.GetModule", index);
    }
    InterfacePtr<IOTAProjectOptions> GetProjectOptions() override {
        return record<InterfacePtr<IOTAProjectOptions>>("IOTAProject.GetProjectOptions");
    }
    // With hasBuilder false a null pointer is passed instead, so that a test can lead a caller
    // down the path of a project that cannot be built. nullptr is converted to the InterfacePtr
    // type of the other branch.
    InterfacePtr<IOTAProjectBuilder> GetProjectBuilder() override {
        return answer(record<InterfacePtr<IOTAProjectBuilder>>("IOTAProject.GetProjectBuilder"),
                      host().hasBuilder ? host().object<IOTAProjectBuilder>() : nullptr);
    }
};

// IOTAModuleServices.GetModule offers this recorder when hasProjectGroup is set, typed as a plain
// IOTAModule; a caller has to ask it for the group interface to reach the projects. Its inherited
// module operations use no host fields.
class RecordedIOTAProjectGroup : public Recorded<IOTAProjectGroup> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTAModuleNotifier> &notifier) override {
        return record<int>("IOTAProjectGroup.AddNotifier", notifier);
    }
    void AddToInterface() override { record<void>("IOTAProjectGroup.AddToInterface"); }
    bool Close() override { return record<bool>("IOTAProjectGroup.Close"); }
    QString GetFileName() override { return record<QString>("IOTAProjectGroup.GetFileName"); }
    QString GetFileSystem() override { return record<QString>("IOTAProjectGroup.GetFileSystem"); }
    int GetModuleFileCount() override { return record<int>("IOTAProjectGroup.GetModuleFileCount"); }
    InterfacePtr<IOTAEditor> GetModuleFileEditor(int index) override {
        return record<InterfacePtr<IOTAEditor>>("IOTAProjectGroup.GetModuleFileEditor", index);
    }
    int GetOwnerCount() override { return record<int>("IOTAProjectGroup.GetOwnerCount"); }
    InterfacePtr<IOTAProject> GetOwner(int index) override {
        return record<InterfacePtr<IOTAProject>>("IOTAProjectGroup.GetOwner", index);
    }
    bool HasCoClasses() override { return record<bool>("IOTAProjectGroup.HasCoClasses"); }
    void RemoveNotifier(int index) override {
        record<void>("IOTAProjectGroup.RemoveNotifier", index);
    }
    bool Save(bool changeName, bool forceSave) override {
        return record<bool>("IOTAProjectGroup.Save", changeName, forceSave);
    }
    void SetFileName(const QString &fileName) override {
        record<void>("IOTAProjectGroup.SetFileName", fileName);
    }
    void SetFileSystem(const QString &fileSystem) override {
        record<void>("IOTAProjectGroup.SetFileSystem", fileSystem);
    }
    void AddNewProject() override { record<void>("IOTAProjectGroup.AddNewProject"); }
    void AddExistingProject() override { record<void>("IOTAProjectGroup.AddExistingProject"); }
    // Governed by hasProject alone. An earlier SetActiveProject has no effect, since that override
    // stores nothing, and GetProjectCount is not consulted either, so a group may report projects
    // and still have no active one.
    InterfacePtr<IOTAProject> GetActiveProject() override {
        return answer(record<InterfacePtr<IOTAProject>>("IOTAProjectGroup.GetActiveProject"),
                      host().hasProject ? host().object<IOTAProject>() : nullptr);
    }
    int GetProjectCount() override { return record<int>("IOTAProjectGroup.GetProjectCount"); }
    // Unlike GetActiveProject it has no host field behind it. The index is recorded, and the
    // project comes from record.
    InterfacePtr<IOTAProject> GetProject(int index) override {
        return record<InterfacePtr<IOTAProject>>("IOTAProjectGroup.GetProject", index);
    }
    void RemoveProject(const InterfacePtr<IOTAProject> &project) override {
        record<void>("IOTAProjectGroup.RemoveProject", project);
    }
    void SetActiveProject(const InterfacePtr<IOTAProject> &project) override {
        record<void>("IOTAProjectGroup.SetActiveProject", project);
    }
};

// Two operations lead from here to a module by different fields: CurrentModule looks at hasModule
// and GetModule at hasProjectGroup. CloseAll and SaveAll are recorded but change neither, so the
// same modules are offered after a CloseAll.
class RecordedIOTAModuleServices : public Recorded<IOTAModuleServices> {
public:
    using Recorded::Recorded;
    int AddFileSystem(const InterfacePtr<IOTAFileSystem> &fileSystem) override {
        return record<int>("IOTAModuleServices.AddFileSystem", fileSystem);
    }
    bool CloseAll() override { return record<bool>("IOTAModuleServices.CloseAll"); }
    InterfacePtr<IOTAModule> CreateModule(const InterfacePtr<IOTACreator> &creator) override {
        return record<InterfacePtr<IOTAModule>>("IOTAModuleServices.CreateModule", creator);
    }
    InterfacePtr<IOTAModule> CurrentModule() override {
        return answer(record<InterfacePtr<IOTAModule>>("IOTAModuleServices.CurrentModule"),
                      host().hasModule ? host().object<IOTAModule>() : nullptr);
    }
    // The name is recorded but not compared with anything: while hasFileSystem is set the same
    // recorder is offered for every name, and while it is not set a null pointer is.
    InterfacePtr<IOTAFileSystem> FindFileSystem(const QString &name) override {
        return answer(
            record<InterfacePtr<IOTAFileSystem>>("IOTAModuleServices.FindFileSystem", name),
            host().hasFileSystem ? host().object<IOTAFileSystem>() : nullptr);
    }
    InterfacePtr<IOTAModule> FindFormModule(const QString &formName) override {
        return record<InterfacePtr<IOTAModule>>("IOTAModuleServices.FindFormModule", formName);
    }
    InterfacePtr<IOTAModule> FindModule(const QString &fileName) override {
        return record<InterfacePtr<IOTAModule>>("IOTAModuleServices.FindModule", fileName);
    }
    int GetModuleCount() override { return record<int>("IOTAModuleServices.GetModuleCount"); }
    // The index does not influence the choice. With hasProjectGroup the group is offered,
    // otherwise the plain module, even when hasModule is false. The group is converted through its
    // raw pointer because both branches must have the type InterfacePtr<IOTAModule>.
    InterfacePtr<IOTAModule> GetModule(int index) override {
        return answer(record<InterfacePtr<IOTAModule>>("IOTAModuleServices.GetModule", index),
                      host().hasProjectGroup
                          ? InterfacePtr<IOTAModule>(host().object<IOTAProjectGroup>().get())
                          : host().object<IOTAModule>());
    }
    // unitIdent, className and fileName are references meant for results, but this override
    // assigns none of them; they go to record together with the prefix.
    void GetNewModuleAndClassName(const QString &prefix, QString &unitIdent, QString &className,
                                  QString &fileName) override {
        record<void>("IOTAModuleServices.GetNewModuleAndClassName", prefix, unitIdent, className,
                     fileName);
    }
    void NewModule() override { record<void>("IOTAModuleServices.NewModule"); }
    void RemoveFileSystem(int index) override {
        record<void>("IOTAModuleServices.RemoveFileSystem", index);
    }
    bool SaveAll() override { return record<bool>("IOTAModuleServices.SaveAll"); }
};

// The one recorder that gives out content held by the host: its text comes from the host's text
// field through RecordingHost::readText.
class RecordedIOTAEditReader : public Recorded<IOTAEditReader> {
public:
    using Recorded::Recorded;
    // readText copies into the buffer while the arguments of answer are evaluated, so the buffer
    // is written even if answer then returns another count. record gets the address, and whether
    // the copy has happened by then is left open by C++.
    int GetText(int position, char *buffer, int count) override {
        return answer(record<int>("IOTAEditReader.GetText", position, buffer, count),
                      host().readText(position, buffer, count));
    }
};

// Keeps neither text nor position. CopyTo, DeleteTo and Insert do not change what an
// IOTAEditReader reads afterwards, so a test checks an edit by the sequence of recorded calls and
// not by reading the text again.
class RecordedIOTAEditWriter : public Recorded<IOTAEditWriter> {
public:
    using Recorded::Recorded;
    void CopyTo(int position) override { record<void>("IOTAEditWriter.CopyTo", position); }
    void DeleteTo(int position) override { record<void>("IOTAEditWriter.DeleteTo", position); }
    void Insert(const char *text) override { record<void>("IOTAEditWriter.Insert", text); }
    int Position() override { return record<int>("IOTAEditWriter.Position"); }
    TOTACharPos GetCurrentPos() override {
        return record<TOTACharPos>("IOTAEditWriter.GetCurrentPos");
    }
};

// Views use two kinds of position, TOTAEditPos and TOTACharPos, and nothing is computed between
// them here. PosToCharPos followed by CharPosToPos need not lead back to the first number, since
// each is answered by itself.
class RecordedIOTAEditView : public Recorded<IOTAEditView> {
public:
    using Recorded::Recorded;
    TOTAEditPos GetCursorPos() override { return record<TOTAEditPos>("IOTAEditView.GetCursorPos"); }
    void SetCursorPos(const TOTAEditPos &value) override {
        record<void>("IOTAEditView.SetCursorPos", value);
    }
    TOTAEditPos GetTopPos() override { return record<TOTAEditPos>("IOTAEditView.GetTopPos"); }
    void SetTopPos(const TOTAEditPos &value) override {
        record<void>("IOTAEditView.SetTopPos", value);
    }
    QSize GetViewSize() override { return record<QSize>("IOTAEditView.GetViewSize"); }
    TOTACharPos PosToCharPos(int pos) override {
        return record<TOTACharPos>("IOTAEditView.PosToCharPos", pos);
    }
    int CharPosToPos(const TOTACharPos &charPos) override {
        return record<int>("IOTAEditView.CharPosToPos", charPos);
    }
    // Either position could be the result, depending on the flag, so both are references. Whatever
    // the flag says, this override assigns neither.
    void ConvertPos(bool edPosToCharPos, TOTAEditPos &editPos, TOTACharPos &charPos) override {
        record<void>("IOTAEditView.ConvertPos", edPosToCharPos, editPos, charPos);
    }
    void GetAttributeAtPos(const TOTAEditPos &editPos, bool includeMargin, int &element,
                           int &lineFlag) override {
        record<void>("IOTAEditView.GetAttributeAtPos", editPos, includeMargin, element, lineFlag);
    }
    // Does not compare the pointers: a view asked about itself also gets just the answer of
    // record<bool>.
    bool SameView(const InterfacePtr<IOTAEditView> &editView) override {
        return record<bool>("IOTAEditView.SameView", editView);
    }
};

// The editor that fileEditor gives for index 0 while hasSourceEditor is true. Its readers and
// writers depend on makesReadersAndWriters and its view count on viewCount; everything else, the
// file name included, is left to record.
class RecordedIOTASourceEditor : public Recorded<IOTASourceEditor> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTANotifier> &notifier) override {
        return record<int>("IOTASourceEditor.AddNotifier", notifier);
    }
    QString GetFileName() override { return record<QString>("IOTASourceEditor.GetFileName"); }
    bool GetModified() override { return record<bool>("IOTASourceEditor.GetModified"); }
    InterfacePtr<IOTAModule> GetModule() override {
        return record<InterfacePtr<IOTAModule>>("IOTASourceEditor.GetModule");
    }
    bool MarkModified() override { return record<bool>("IOTASourceEditor.MarkModified"); }
    void RemoveNotifier(int index) override {
        record<void>("IOTASourceEditor.RemoveNotifier", index);
    }
    void Show() override { record<void>("IOTASourceEditor.Show"); }
    // One flag governs the reader and both kinds of writer, so it cannot turn off writing alone.
    // Repeated calls are offered the host's one reader recorder, which works because GetText is
    // told its position each time and keeps none.
    InterfacePtr<IOTAEditReader> CreateReader() override {
        return answer(record<InterfacePtr<IOTAEditReader>>("IOTASourceEditor.CreateReader"),
                      host().makesReadersAndWriters ? host().object<IOTAEditReader>() : nullptr);
    }
    InterfacePtr<IOTAEditWriter> CreateWriter() override {
        return answer(record<InterfacePtr<IOTAEditWriter>>("IOTASourceEditor.CreateWriter"),
                      host().makesReadersAndWriters ? host().object<IOTAEditWriter>() : nullptr);
    }
    // Offers the same writer recorder as CreateWriter. The edits that follow are recorded alike in
    // both cases, so only this entry, set against IOTASourceEditor.CreateWriter, tells which kind
    // of writer the caller asked for.
    InterfacePtr<IOTAEditWriter> CreateUndoableWriter() override {
        return answer(record<InterfacePtr<IOTAEditWriter>>("IOTASourceEditor.CreateUndoableWriter"),
                      host().makesReadersAndWriters ? host().object<IOTAEditWriter>() : nullptr);
    }
    // The count can be set while the views cannot: with viewCount 1 a caller goes on to
    // GetEditView(0), whose pointer comes from record.
    int GetEditViewCount() override {
        return answer(record<int>("IOTASourceEditor.GetEditViewCount"), host().viewCount);
    }
    InterfacePtr<IOTAEditView> GetEditView(int index) override {
        return record<InterfacePtr<IOTAEditView>>("IOTASourceEditor.GetEditView", index);
    }
    int GetLinesInBuffer() override { return record<int>("IOTASourceEditor.GetLinesInBuffer"); }
    // A setter with a result. What comes back is record's answer and not the highlighter of an
    // earlier call, because none is kept.
    TOTASyntaxHighlighter SetSyntaxHighlighter(TOTASyntaxHighlighter syntaxHighlighter) override {
        return record<TOTASyntaxHighlighter>("IOTASourceEditor.SetSyntaxHighlighter",
                                             syntaxHighlighter);
    }
    // Start, end, type and visibility of the block are separate properties, and none is stored
    // here. Setting a block shows up as separate entries, in the order in which the caller set
    // them.
    TOTACharPos GetBlockAfter() override {
        return record<TOTACharPos>("IOTASourceEditor.GetBlockAfter");
    }
    TOTACharPos GetBlockStart() override {
        return record<TOTACharPos>("IOTASourceEditor.GetBlockStart");
    }
    TOTABlockType GetBlockType() override {
        return record<TOTABlockType>("IOTASourceEditor.GetBlockType");
    }
    bool GetBlockVisible() override { return record<bool>("IOTASourceEditor.GetBlockVisible"); }
    void SetBlockAfter(const TOTACharPos &value) override {
        record<void>("IOTASourceEditor.SetBlockAfter", value);
    }
    void SetBlockStart(const TOTACharPos &value) override {
        record<void>("IOTASourceEditor.SetBlockStart", value);
    }
    void SetBlockType(TOTABlockType value) override {
        record<void>("IOTASourceEditor.SetBlockType", value);
    }
    void SetBlockVisible(bool value) override {
        record<void>("IOTASourceEditor.SetBlockVisible", value);
    }
};

// GetComponentHandle gives a QObject pointer, and the form editor's GetComponentFromHandle takes a
// void pointer, but no lookup joins the two: a handle taken here does not by itself lead back to
// this component.
class RecordedIOTAComponent : public Recorded<IOTAComponent> {
public:
    using Recorded::Recorded;
    QString GetComponentType() override {
        return record<QString>("IOTAComponent.GetComponentType");
    }
    QObject *GetComponentHandle() override {
        return record<QObject *>("IOTAComponent.GetComponentHandle");
    }
};

// The editor that fileEditor gives for index 1. joinedQuery also lets it be asked for
// INTAFormEditor, which is a recorder of its own, so what is done on the designer side appears
// under that other prefix.
class RecordedIOTAFormEditor : public Recorded<IOTAFormEditor> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTANotifier> &notifier) override {
        return record<int>("IOTAFormEditor.AddNotifier", notifier);
    }
    QString GetFileName() override { return record<QString>("IOTAFormEditor.GetFileName"); }
    bool GetModified() override { return record<bool>("IOTAFormEditor.GetModified"); }
    InterfacePtr<IOTAModule> GetModule() override {
        return record<InterfacePtr<IOTAModule>>("IOTAFormEditor.GetModule");
    }
    bool MarkModified() override { return record<bool>("IOTAFormEditor.MarkModified"); }
    void RemoveNotifier(int index) override {
        record<void>("IOTAFormEditor.RemoveNotifier", index);
    }
    void Show() override { record<void>("IOTAFormEditor.Show"); }
    InterfacePtr<IOTAComponent> GetRootComponent() override {
        return record<InterfacePtr<IOTAComponent>>("IOTAFormEditor.GetRootComponent");
    }
    InterfacePtr<IOTAComponent> FindComponent(const QString &name) override {
        return record<InterfacePtr<IOTAComponent>>("IOTAFormEditor.FindComponent", name);
    }
    InterfacePtr<IOTAComponent> GetComponentFromHandle(void *componentHandle) override {
        return record<InterfacePtr<IOTAComponent>>("IOTAFormEditor.GetComponentFromHandle",
                                                   componentHandle);
    }
    int GetSelCount() override { return record<int>("IOTAFormEditor.GetSelCount"); }
    InterfacePtr<IOTAComponent> GetSelComponent(int index) override {
        return record<InterfacePtr<IOTAComponent>>("IOTAFormEditor.GetSelComponent", index);
    }
    InterfacePtr<IOTAComponent> GetCreateParent() override {
        return record<InterfacePtr<IOTAComponent>>("IOTAFormEditor.GetCreateParent");
    }
    // The four ints must keep the order of the signature, since a swap would still compile. A
    // component at 8, 16 that is 75 wide and 25 high reaches record as 8, 16, 75, 25 after its
    // container and type.
    InterfacePtr<IOTAComponent> CreateComponent(const InterfacePtr<IOTAComponent> &container,
                                                const QString &typeName, int x, int y, int w,
                                                int h) override {
        return record<InterfacePtr<IOTAComponent>>("IOTAFormEditor.CreateComponent", container,
                                                   typeName, x, y, w, h);
    }
    // Writes nothing to the stream itself, it only passes the pointer on. INTAFormEditor has an
    // operation of the same name, and the prefix tells which of them a caller used.
    void GetFormResource(QIODevice *stream) override {
        record<void>("IOTAFormEditor.GetFormResource", stream);
    }
};

// Add does not keep the item, so Count and Get do not follow from earlier calls of Add. A test
// that needs a real selection has to provide its own list.
class RecordedIDesignerSelections : public Recorded<IDesignerSelections> {
public:
    using Recorded::Recorded;
    int Add(QObject *item) override { return record<int>("IDesignerSelections.Add", item); }
    int Count() override { return record<int>("IDesignerSelections.Count"); }
    QObject *Get(int index) override { return record<QObject *>("IDesignerSelections.Get", index); }
};

// Reached by asking a form editor for INTAFormEditor and calling GetFormDesigner. There is no form
// behind it: a method created or renamed here is recorded and leaves no trace in later answers of
// MethodExists or GetMethodName.
class RecordedIFormDesigner : public Recorded<IFormDesigner> {
public:
    using Recorded::Recorded;
    QString UniqueName(const QString &baseName) override {
        return record<QString>("IFormDesigner.UniqueName", baseName);
    }
    QObject *GetRoot() override { return record<QObject *>("IFormDesigner.GetRoot"); }
    TMethod CreateMethod(const QString &name, const QMetaType &typeData) override {
        return record<TMethod>("IFormDesigner.CreateMethod", name, typeData);
    }
    QString GetMethodName(const TMethod &method) override {
        return record<QString>("IFormDesigner.GetMethodName", method);
    }
    // proc is passed to record and not called by this override. The same holds for
    // GetComponentNames, GetObjectNames and GetProjectModules, so a caller that collects names
    // through its callback gets none from this class itself.
    void GetMethods(const QMetaType &typeData, const TGetStrProc &proc) override {
        record<void>("IFormDesigner.GetMethods", typeData, proc);
    }
    QString GetPrivateDirectory() override {
        return record<QString>("IFormDesigner.GetPrivateDirectory");
    }
    void GetSelections(const InterfacePtr<IDesignerSelections> &list) override {
        record<void>("IFormDesigner.GetSelections", list);
    }
    bool MethodExists(const QString &name) override {
        return record<bool>("IFormDesigner.MethodExists", name);
    }
    void RenameMethod(const QString &curName, const QString &newName) override {
        record<void>("IFormDesigner.RenameMethod", curName, newName);
    }
    void SelectComponent(QObject *instance) override {
        record<void>("IFormDesigner.SelectComponent", instance);
    }
    void SetSelections(const InterfacePtr<IDesignerSelections> &list) override {
        record<void>("IFormDesigner.SetSelections", list);
    }
    void ShowMethod(const QString &name) override {
        record<void>("IFormDesigner.ShowMethod", name);
    }
    void GetComponentNames(const QMetaType &typeData, const TGetStrProc &proc) override {
        record<void>("IFormDesigner.GetComponentNames", typeData, proc);
    }
    QObject *GetComponent(const QString &name) override {
        return record<QObject *>("IFormDesigner.GetComponent", name);
    }
    // The reverse of GetComponent, with GetObject and GetObjectName as a second such pair. The
    // pairs have separate entries, and no table of names stands behind them, so a name and its
    // object need not match across calls.
    QString GetNameOfComponent(QObject *component) override {
        return record<QString>("IFormDesigner.GetNameOfComponent", component);
    }
    QObject *GetObject(const QString &name) override {
        return record<QObject *>("IFormDesigner.GetObject", name);
    }
    QString GetObjectName(QObject *instance) override {
        return record<QString>("IFormDesigner.GetObjectName", instance);
    }
    void GetObjectNames(const QMetaType &typeData, const TGetStrProc &proc) override {
        record<void>("IFormDesigner.GetObjectNames", typeData, proc);
    }
    bool MethodFromAncestor(const TMethod &method) override {
        return record<bool>("IFormDesigner.MethodFromAncestor", method);
    }
    // Creates no instance and gives parent no child. The pointer returned is record's answer, and
    // the class is passed on as its QMetaObject, from which its name can be read.
    QObject *CreateComponent(const QMetaObject *componentClass, QObject *parent, int left, int top,
                             int width, int height) override {
        return record<QObject *>("IFormDesigner.CreateComponent", componentClass, parent, left, top,
                                 width, height);
    }
    bool IsComponentLinkable(QObject *component) override {
        return record<bool>("IFormDesigner.IsComponentLinkable", component);
    }
    void MakeComponentLinkable(QObject *component) override {
        record<void>("IFormDesigner.MakeComponentLinkable", component);
    }
    void Revert(QObject *instance, const QMetaProperty &propInfo) override {
        record<void>("IFormDesigner.Revert", instance, propInfo);
    }
    bool GetIsDormant() override { return record<bool>("IFormDesigner.GetIsDormant"); }
    bool HasInterface() override { return record<bool>("IFormDesigner.HasInterface"); }
    bool HasInterfaceMember(const QString &name) override {
        return record<bool>("IFormDesigner.HasInterfaceMember", name);
    }
    void AddToInterface(int invKind, const QString &name, quint16 vt,
                        const QString &typeInfo) override {
        record<void>("IFormDesigner.AddToInterface", invKind, name, vt, typeInfo);
    }
    void GetProjectModules(const TGetModuleProc &proc) override {
        record<void>("IFormDesigner.GetProjectModules", proc);
    }
    InterfacePtr<IFormDesigner> GetAncestorDesigner() override {
        return record<InterfacePtr<IFormDesigner>>("IFormDesigner.GetAncestorDesigner");
    }
    bool IsSourceReadOnly() override { return record<bool>("IFormDesigner.IsSourceReadOnly"); }
};

// A test has two ways to play a form without a designer: list INTAFormEditor::IID in
// refusedServices, so that joinedQuery turns the request down, or leave hasDesigner false, so that
// the interface is there but a null designer is passed to answer.
class RecordedINTAFormEditor : public Recorded<INTAFormEditor> {
public:
    using Recorded::Recorded;
    InterfacePtr<IFormDesigner> GetFormDesigner() override {
        return answer(record<InterfacePtr<IFormDesigner>>("INTAFormEditor.GetFormDesigner"),
                      host().hasDesigner ? host().object<IFormDesigner>() : nullptr);
    }
    void GetFormResource(QIODevice *stream) override {
        record<void>("INTAFormEditor.GetFormResource", stream);
    }
};

// The state is not kept: after SetEnabled(false), GetEnabled returns what record<bool> gives. The
// switch itself is checked through the recorded argument.
class RecordedIOTABreakpoint : public Recorded<IOTABreakpoint> {
public:
    using Recorded::Recorded;
    bool GetEnabled() override { return record<bool>("IOTABreakpoint.GetEnabled"); }
    void SetEnabled(bool value) override { record<void>("IOTABreakpoint.SetEnabled", value); }
};

// The debugger services return this interface from GetSourceBkpt, but the general IOTABreakpoint
// from NewSourceBreakpoint. Nothing here joins the two, so creating a breakpoint does not make it
// appear in the indexed list.
class RecordedIOTASourceBreakpoint : public Recorded<IOTASourceBreakpoint> {
public:
    using Recorded::Recorded;
    bool GetEnabled() override { return record<bool>("IOTASourceBreakpoint.GetEnabled"); }
    void SetEnabled(bool value) override { record<void>("IOTASourceBreakpoint.SetEnabled", value); }
    QString GetFileName() override { return record<QString>("IOTASourceBreakpoint.GetFileName"); }
    int GetLineNumber() override { return record<int>("IOTASourceBreakpoint.GetLineNumber"); }
};

// Addresses are quint32 here, as they are in NewAddressBreakpoint and ReadProcessMemory, so the
// largest that can be passed is 0xFFFFFFFF, or 4294967295.
class RecordedIOTAAddressBreakpoint : public Recorded<IOTAAddressBreakpoint> {
public:
    using Recorded::Recorded;
    bool GetEnabled() override { return record<bool>("IOTAAddressBreakpoint.GetEnabled"); }
    void SetEnabled(bool value) override {
        record<void>("IOTAAddressBreakpoint.SetEnabled", value);
    }
    quint32 GetAddress() override { return record<quint32>("IOTAAddressBreakpoint.GetAddress"); }
};

// Offered by IOTAProcess.CurrentThread while hasThread is set. The call stack is not modelled:
// GetCallCount puts no limit on the indexes that GetCallHeader and GetCallPos accept.
class RecordedIOTAThread : public Recorded<IOTAThread> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTAThreadNotifier> &notifier) override {
        return record<int>("IOTAThread.AddNotifier", notifier);
    }
    // Evaluates nothing. The results would come back in resultStr and the four reference
    // parameters, none of which is assigned here, so after the call a caller finds its own
    // starting values there unless record changed them.
    TOTAEvaluateResult Evaluate(const QString &exprStr, char *resultStr, quint32 resultStrSize,
                                bool &canModify, bool allowSideEffects,
                                const char *formatSpecifiers, quint32 &resultAddr,
                                quint32 &resultSize, quint32 &resultVal) override {
        return record<TOTAEvaluateResult>("IOTAThread.Evaluate", exprStr, resultStr, resultStrSize,
                                          canModify, allowSideEffects, formatSpecifiers, resultAddr,
                                          resultSize, resultVal);
    }
    // Mind the names shared with Evaluate: resultSize is passed by value here, in the place where
    // Evaluate has resultStrSize, while the resultSize there is a result. resultVal is an int here
    // and a quint32 there.
    TOTAEvaluateResult Modify(const QString &valueStr, char *resultStr, quint32 resultSize,
                              int &resultVal) override {
        return record<TOTAEvaluateResult>("IOTAThread.Modify", valueStr, resultStr, resultSize,
                                          resultVal);
    }
    int GetCallCount() override { return record<int>("IOTAThread.GetCallCount"); }
    QString GetCallHeader(int index) override {
        return record<QString>("IOTAThread.GetCallHeader", index);
    }
    void GetCallPos(int index, QString &fileName, int &lineNum) override {
        record<void>("IOTAThread.GetCallPos", index, fileName, lineNum);
    }
    QString GetCurrentFile() override { return record<QString>("IOTAThread.GetCurrentFile"); }
    int GetCurrentLine() override { return record<int>("IOTAThread.GetCurrentLine"); }
    TContext GetContext() override { return record<TContext>("IOTAThread.GetContext"); }
    quintptr GetHandle() override { return record<quintptr>("IOTAThread.GetHandle"); }
    quint32 GetOSThreadID() override { return record<quint32>("IOTAThread.GetOSThreadID"); }
    TOTAThreadState GetState() override { return record<TOTAThreadState>("IOTAThread.GetState"); }
    void RemoveNotifier(int index) override { record<void>("IOTAThread.RemoveNotifier", index); }
};

// The step between the debugger services and a thread: CurrentProcess offers this recorder under
// hasProcess, and CurrentThread goes on under hasThread. A test can so stop a caller at either
// step.
class RecordedIOTAProcess : public Recorded<IOTAProcess> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTAProcessNotifier> &notifier) override {
        return record<int>("IOTAProcess.AddNotifier", notifier);
    }
    // An earlier SetCurrentThread has no influence, since that override stores nothing; the choice
    // is between the one thread recorder and null.
    InterfacePtr<IOTAThread> CurrentThread() override {
        return answer(record<InterfacePtr<IOTAThread>>("IOTAProcess.CurrentThread"),
                      host().hasThread ? host().object<IOTAThread>() : nullptr);
    }
    int GetThreadCount() override { return record<int>("IOTAProcess.GetThreadCount"); }
    InterfacePtr<IOTAThread> GetThread(int index) override {
        return record<InterfacePtr<IOTAThread>>("IOTAProcess.GetThread", index);
    }
    quint32 GetProcessId() override { return record<quint32>("IOTAProcess.GetProcessId"); }
    void Pause() override { record<void>("IOTAProcess.Pause"); }
    // Copies no memory. record gets the address of the buffer and supplies the int returned, so
    // that number does not show that this override put any bytes into the buffer.
    int ReadProcessMemory(quint32 address, int count, void *buffer) override {
        return record<int>("IOTAProcess.ReadProcessMemory", address, count, buffer);
    }
    void RemoveNotifier(int index) override { record<void>("IOTAProcess.RemoveNotifier", index); }
    void Run(TOTARunMode runMode) override { record<void>("IOTAProcess.Run", runMode); }
    void SetCurrentThread(const InterfacePtr<IOTAThread> &thread) override {
        record<void>("IOTAProcess.SetCurrentThread", thread);
    }
    // Ends nothing, and hasProcess stays as it was, so CurrentProcess goes on offering this
    // process after a recorded Terminate.
    void Terminate() override { record<void>("IOTAProcess.Terminate"); }
    int WriteProcessMemory(quint32 address, int count, const void *buffer) override {
        return record<int>("IOTAProcess.WriteProcessMemory", address, count, buffer);
    }
};

// Attaching to or creating a process is recorded and starts none. Whether there is a current
// process is decided by hasProcess and not by an earlier CreateProcess or SetCurrentProcess.
class RecordedIOTADebuggerServices : public Recorded<IOTADebuggerServices> {
public:
    using Recorded::Recorded;
    int AddNotifier(const InterfacePtr<IOTADebuggerNotifier> &notifier) override {
        return record<int>("IOTADebuggerServices.AddNotifier", notifier);
    }
    void AttachProcess(int pid, const QString &remoteHost) override {
        record<void>("IOTADebuggerServices.AttachProcess", pid, remoteHost);
    }
    void CreateProcess(const QString &exeName, const QString &args,
                       const QString &remoteHost) override {
        record<void>("IOTADebuggerServices.CreateProcess", exeName, args, remoteHost);
    }
    // The callback is passed on and not called here, so this override itself reports no running
    // process to the caller.
    void EnumerateRunningProcesses(TEnumerateProcessesCallback callback, void *param,
                                   const QString &remoteHost) override {
        record<void>("IOTADebuggerServices.EnumerateRunningProcesses", callback, param, remoteHost);
    }
    int GetAddressBkptCount() override {
        return record<int>("IOTADebuggerServices.GetAddressBkptCount");
    }
    InterfacePtr<IOTAAddressBreakpoint> GetAddressBkpt(int index) override {
        return record<InterfacePtr<IOTAAddressBreakpoint>>("IOTADebuggerServices.GetAddressBkpt",
                                                           index);
    }
    InterfacePtr<IOTAProcess> CurrentProcess() override {
        return answer(record<InterfacePtr<IOTAProcess>>("IOTADebuggerServices.CurrentProcess"),
                      host().hasProcess ? host().object<IOTAProcess>() : nullptr);
    }
    int GetProcessCount() override { return record<int>("IOTADebuggerServices.GetProcessCount"); }
    InterfacePtr<IOTAProcess> GetProcess(int index) override {
        return record<InterfacePtr<IOTAProcess>>("IOTADebuggerServices.GetProcess", index);
    }
    int GetSourceBkptCount() override {
        return record<int>("IOTADebuggerServices.GetSourceBkptCount");
    }
    InterfacePtr<IOTASourceBreakpoint> GetSourceBkpt(int index) override {
        return record<InterfacePtr<IOTASourceBreakpoint>>("IOTADebuggerServices.GetSourceBkpt",
                                                          index);
    }
    void LogString(const QString &logStr) override {
        record<void>("IOTADebuggerServices.LogString", logStr);
    }
    // The three operations that create breakpoints all return the general IOTABreakpoint and
    // record the process as their last argument. address and length have the same type, so their
    // order matters: the address comes first.
    InterfacePtr<IOTABreakpoint>
    NewAddressBreakpoint(quint32 address, quint32 length, TOTAAccessType accessType,
                         const InterfacePtr<IOTAProcess> &process) override {
        return record<InterfacePtr<IOTABreakpoint>>("IOTADebuggerServices.NewAddressBreakpoint",
                                                    address, length, accessType, process);
    }
    InterfacePtr<IOTABreakpoint>
    NewModuleBreakpoint(const QString &moduleName,
                        const InterfacePtr<IOTAProcess> &process) override {
        return record<InterfacePtr<IOTABreakpoint>>("IOTADebuggerServices.NewModuleBreakpoint",
                                                    moduleName, process);
    }
    InterfacePtr<IOTABreakpoint>
    NewSourceBreakpoint(const QString &fileName, int lineNumber,
                        const InterfacePtr<IOTAProcess> &process) override {
        return record<InterfacePtr<IOTABreakpoint>>("IOTADebuggerServices.NewSourceBreakpoint",
                                                    fileName, lineNumber, process);
    }
    void RemoveNotifier(int index) override {
        record<void>("IOTADebuggerServices.RemoveNotifier", index);
    }
    void SetCurrentProcess(const InterfacePtr<IOTAProcess> &process) override {
        record<void>("IOTADebuggerServices.SetCurrentProcess", process);
    }
};

// Adds no operation of its own. Its worth lies in being the object behind the global and in its
// tag, for which joinedQuery has the list of services that it answers for.
class RecordedIBorlandIDEServices : public Recorded<IBorlandIDEServices> {
public:
    using Recorded::Recorded;
};

} // namespace

// The template argument of each add is the interface and not the recorder class, so the entry gets
// the interface's id. An interface left out here has no entry in m_objects, and joinedQuery then
// finds nothing for it, even if its id is in the joined list.
RecordingHost::RecordingHost() {
    // The second argument is the recorder's tag. For this recorder and for IOTAFormEditor it must
    // be spelled as the key in joinedQuery.
    add<IBorlandIDEServices>(new RecordedIBorlandIDEServices(*this, "IBorlandIDEServices"));
    add<IOTANotifier>(new RecordedIOTANotifier(*this, "IOTANotifier"));
    add<IOTAIDENotifier>(new RecordedIOTAIDENotifier(*this, "IOTAIDENotifier"));
    add<IOTAModuleNotifier>(new RecordedIOTAModuleNotifier(*this, "IOTAModuleNotifier"));
    add<IOTADebuggerNotifier>(new RecordedIOTADebuggerNotifier(*this, "IOTADebuggerNotifier"));
    add<IOTAProcessNotifier>(new RecordedIOTAProcessNotifier(*this, "IOTAProcessNotifier"));
    add<IOTAThreadNotifier>(new RecordedIOTAThreadNotifier(*this, "IOTAThreadNotifier"));
    add<IOTAOptions>(new RecordedIOTAOptions(*this, "IOTAOptions"));
    add<IOTAEnvironmentOptions>(
        new RecordedIOTAEnvironmentOptions(*this, "IOTAEnvironmentOptions"));
    add<IOTAProjectOptions>(new RecordedIOTAProjectOptions(*this, "IOTAProjectOptions"));
    add<IOTAServices>(new RecordedIOTAServices(*this, "IOTAServices"));
    add<IOTAActionServices>(new RecordedIOTAActionServices(*this, "IOTAActionServices"));
    add<IOTACustomMessage>(new RecordedIOTACustomMessage(*this, "IOTACustomMessage"));
    add<IOTAMessageServices>(new RecordedIOTAMessageServices(*this, "IOTAMessageServices"));
    add<IOTAPackageServices>(new RecordedIOTAPackageServices(*this, "IOTAPackageServices"));
    add<IOTAWizard>(new RecordedIOTAWizard(*this, "IOTAWizard"));
    add<IOTAWizardServices>(new RecordedIOTAWizardServices(*this, "IOTAWizardServices"));
    add<INTAServices>(new RecordedINTAServices(*this, "INTAServices"));
    add<IOTAFileSystem>(new RecordedIOTAFileSystem(*this, "IOTAFileSystem"));
    add<IOTACreator>(new RecordedIOTACreator(*this, "IOTACreator"));
    add<IOTAEditor>(new RecordedIOTAEditor(*this, "IOTAEditor"));
    add<IOTAModule>(new RecordedIOTAModule(*this, "IOTAModule"));
    add<IOTAModuleInfo>(new RecordedIOTAModuleInfo(*this, "IOTAModuleInfo"));
    add<IOTAProjectBuilder>(new RecordedIOTAProjectBuilder(*this, "IOTAProjectBuilder"));
    add<IOTAProject>(new RecordedIOTAProject(*this, "IOTAProject"));
    add<IOTAProjectGroup>(new RecordedIOTAProjectGroup(*this, "IOTAProjectGroup"));
    add<IOTAModuleServices>(new RecordedIOTAModuleServices(*this, "IOTAModuleServices"));
    add<IOTAEditReader>(new RecordedIOTAEditReader(*this, "IOTAEditReader"));
    add<IOTAEditWriter>(new RecordedIOTAEditWriter(*this, "IOTAEditWriter"));
    add<IOTAEditView>(new RecordedIOTAEditView(*this, "IOTAEditView"));
    add<IOTASourceEditor>(new RecordedIOTASourceEditor(*this, "IOTASourceEditor"));
    add<IOTAComponent>(new RecordedIOTAComponent(*this, "IOTAComponent"));
    add<IOTAFormEditor>(new RecordedIOTAFormEditor(*this, "IOTAFormEditor"));
    add<IDesignerSelections>(new RecordedIDesignerSelections(*this, "IDesignerSelections"));
    add<IFormDesigner>(new RecordedIFormDesigner(*this, "IFormDesigner"));
    add<INTAFormEditor>(new RecordedINTAFormEditor(*this, "INTAFormEditor"));
    add<IOTABreakpoint>(new RecordedIOTABreakpoint(*this, "IOTABreakpoint"));
    add<IOTASourceBreakpoint>(new RecordedIOTASourceBreakpoint(*this, "IOTASourceBreakpoint"));
    add<IOTAAddressBreakpoint>(new RecordedIOTAAddressBreakpoint(*this, "IOTAAddressBreakpoint"));
    add<IOTAThread>(new RecordedIOTAThread(*this, "IOTAThread"));
    add<IOTAProcess>(new RecordedIOTAProcess(*this, "IOTAProcess"));
    add<IOTADebuggerServices>(new RecordedIOTADebuggerServices(*this, "IOTADebuggerServices"));
    // Taken after the last add, so that it covers the references which the list itself holds. An
    // add placed below this line would not be part of that number.
    m_ownReferences = m_references;
    // Hosts that overlap must end in reverse order. With A made first and B second, B has saved
    // the pointer to A's object; if A ended first, the end of B would put that pointer back
    // although its object is gone.
    m_previous = BorlandIDEServices;
    // The pointer from object() is a temporary that ends with this line. The entry in m_objects
    // remains and goes on holding the recorder, so the global is valid while the list is.
    BorlandIDEServices = object<IBorlandIDEServices>().get();
}

// The order matters. The global goes back first, so that it does not point to a recorder that is
// being removed. Then the list drops its pointers, while the objects they refer to still exist,
// and only after that are the objects in m_owned deleted.
RecordingHost::~RecordingHost() {
    BorlandIDEServices = m_previous;
    m_objects.clear();
    qDeleteAll(m_owned);
}

// The conversion to IInterface gives all entries one type, so that one list can hold them. The id
// beside it is what finds an entry again, since the static type is lost.
template <class I> void RecordingHost::add(I *object) {
    m_objects.append({I::IID, InterfacePtr<IInterface>(static_cast<IInterface *>(object))});
}

// Chooses the editor that a module shows for one of its files. fileEditorsMissing comes before
// everything else and makes every index empty, whatever fileCount says. Otherwise 0 is the source
// or general editor, 1 the form editor, and any other index, a negative one included, gives an
// empty pointer.
InterfacePtr<IOTAEditor> RecordingHost::fileEditor(int index) const {
    if (fileEditorsMissing)
        return {};
    // The source editor is converted to IOTAEditor through its raw pointer, because both branches
    // need one type. A caller that wants to read text has to ask the result for IOTASourceEditor
    // again.
    if (index == 0)
        return hasSourceEditor ? InterfacePtr<IOTAEditor>(object<IOTASourceEditor>().get())
                               : object<IOTAEditor>();
    if (index == 1)
        return InterfacePtr<IOTAEditor>(object<IOTAFormEditor>().get());
    return {};
}

// Gives a piece of the host's text. A position outside the text, its end included, and a count of
// 0 or less return 0 and leave the buffer alone, so a caller reading in a loop stops at the end.
// No terminating zero is written.
int RecordingHost::readText(int position, char *buffer, int count) const {
    if (position < 0 || position >= text.size() || count <= 0)
        return 0;
    // With a text of size 10, position 7 and count 16, the smaller of 16 and 3 is taken, so 3 are
    // copied; the next read at 10 gives 0. The result is not above count, so it fits an int.
    const int n = int(qMin<qsizetype>(count, text.size() - position));
    std::memcpy(buffer, text.constData() + position, size_t(n));
    return n;
}

// The services object answers for every service; a form editor also for its designer side.
bool RecordingHost::joinedQuery(const QString &tag, const TGUID &iid, void **object) const {
    // Built at the first call and then kept. A tag that is not a key yields an empty list, so the
    // check below turns its requests down.
    static const QHash<QString, QList<TGUID>> joined{
        {QStringLiteral("IBorlandIDEServices"),
         {IOTAServices::IID, IOTAActionServices::IID, IOTAModuleServices::IID,
          IOTADebuggerServices::IID, IOTAMessageServices::IID, IOTAPackageServices::IID,
          IOTAWizardServices::IID, INTAServices::IID}},
        {QStringLiteral("IOTAFormEditor"), {INTAFormEditor::IID}},
    };
    // A refused id counts for both tags, so refusedServices can take away a single service as well
    // as the designer side of a form editor.
    if (!joined.value(tag).contains(iid) || refusedServices.contains(iid))
        return false;
    // The request goes on to the recorder that has this id, so the caller gets that object and its
    // calls are recorded under its own name. Asking the services object for IOTAModuleServices,
    // for example, leads to the RecordedIOTAModuleServices entry. Filling in object is left to
    // that recorder's QueryInterface.
    for (const auto &entry : m_objects) {
        if (entry.first == iid)
            return entry.second->QueryInterface(iid, object);
    }
    // Reached when the id is in the joined list but no recorder was added for it; object is then
    // left as it was.
    return false;
}
