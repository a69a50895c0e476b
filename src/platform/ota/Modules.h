/*
 * Declares the interfaces for the files and projects open in the IDE. IOTAModuleServices is the
 * entry: it finds, creates and lists modules, and a module leads to its editors and to the
 * projects that own it. Projects and project groups are modules themselves, so a query on a module
 * tells which kind it is. IOTACreator and IOTAFileSystem work the other way, as objects that are
 * passed in to the services.
 */
#pragma once

#include "platform/ota/Notifiers.h"
#include "platform/ota/Options.h"
#include "platform/ota/OtaTypes.h"

// Modules, projects, project groups and their file systems.

// Where the files of a module live, when not plainly on disk.
class IOTAFileSystem : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{8BC68DB8-565E-58B6-BD0D-C6B1770B7F0D}");
    // The stream is not reference-counted: the unique_ptr makes the caller its sole owner, and it
    // closes when that pointer goes. Test it for null before use.
    virtual std::unique_ptr<QIODevice> GetFileStream(const QString &fileName, int mode) = 0;
    virtual int FileAge(const QString &fileName) = 0;
    virtual bool RenameFile(const QString &oldName, const QString &newName) = 0;
    virtual bool IsReadonly(const QString &fileName) = 0;
    virtual bool IsFileBased() = 0;
    virtual bool DeleteFile(const QString &fileName) = 0;
    virtual bool FileExists(const QString &fileName) = 0;
    virtual QString GetTempFileName(const QString &fileName) = 0;
    virtual QString GetBackupFileName(const QString &fileName) = 0;
    virtual QString GetIDString() = 0;
};

// Describes a module to be created.
class IOTACreator : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{3C6EE867-EC46-569B-989D-96E553A5E092}");
    virtual QString GetCreatorType() = 0;
    virtual bool GetExisting() = 0;
    // A file system is referred to by a string here and in IOTAModule. FindFileSystem is the call
    // that turns a name into the interface.
    virtual QString GetFileSystem() = 0;
    virtual bool GetUnnamed() = 0;
};

// A file or set of files open in the IDE: a unit, a project, a project group.
class IOTAModule : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{31F9E088-7ABE-418E-A1BD-3226387C35D9}");
    virtual int AddNotifier(const InterfacePtr<IOTAModuleNotifier> &notifier) = 0;
    virtual void AddToInterface() = 0;
    virtual bool Close() = 0;
    // The module's file: full path with folder and extension.
    virtual QString GetFileName() = 0;
    virtual QString GetFileSystem() = 0;
    virtual int GetModuleFileCount() = 0;
    // The result has the general editor type. Supports with IOTASourceEditor or IOTAFormEditor
    // narrows it, and an empty result means the editor is of another kind.
    virtual InterfacePtr<IOTAEditor> GetModuleFileEditor(int index) = 0;
    virtual int GetOwnerCount() = 0;
    // A module can have several owners, hence the count and index. If a project and its module
    // each stored an InterfacePtr to the other, neither count could reach 0 and both would stay
    // alive.
    virtual InterfacePtr<IOTAProject> GetOwner(int index) = 0;
    virtual bool HasCoClasses() = 0;
    virtual void RemoveNotifier(int index) = 0;
    virtual bool Save(bool changeName, bool forceSave) = 0;
    virtual void SetFileName(const QString &fileName) = 0;
    virtual void SetFileSystem(const QString &fileSystem) = 0;
};

// A unit of a project, open or not.
class IOTAModuleInfo : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{D73D3B0A-CD18-5840-B72F-46D9CDE42C96}");
    virtual QString GetName() = 0;
    virtual QString GetFileName() = 0;
    virtual QString GetFormName() = 0;
    // The info object is not a module and cannot be used as one. This call is the way from a
    // project's entry to its IOTAModule.
    virtual InterfacePtr<IOTAModule> OpenModule() = 0;
};

// Compiles a project.
class IOTAProjectBuilder : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{65092C0A-285C-5EEF-8907-D1C4445481CE}");
    virtual bool GetShouldBuild() = 0;
    virtual bool BuildProject(TOTACompileMode compileMode, bool wait) = 0;
};

// A project module.
class IOTAProject : public IOTAModule {
public:
    using Base = IOTAModule;
    // A query on a project tries this IID, then IOTAModule's, then IInterface's. InterfacePtr has
    // no conversion between types, so to pass a project where a module pointer is wanted, use
    // Supports with IOTAModule or build a new InterfacePtr from get().
    static constexpr TGUID IID = TGUID::parse("{06C88136-F367-4D47-B8B4-CCACB3D7439A}");
    virtual int GetModuleCount() = 0;
    virtual InterfacePtr<IOTAModuleInfo> GetModule(int index) = 0;
    virtual InterfacePtr<IOTAProjectOptions> GetProjectOptions() = 0;
    virtual InterfacePtr<IOTAProjectBuilder> GetProjectBuilder() = 0;
};

// A project group module.
class IOTAProjectGroup : public IOTAModule {
public:
    using Base = IOTAModule;
    static constexpr TGUID IID = TGUID::parse("{F17A7BCB-E07D-11D1-AB0B-00C04FB16FB3}");
    virtual void AddNewProject() = 0;
    virtual void AddExistingProject() = 0;
    virtual InterfacePtr<IOTAProject> GetActiveProject() = 0;
    virtual int GetProjectCount() = 0;
    virtual InterfacePtr<IOTAProject> GetProject(int index) = 0;
    virtual void RemoveProject(const InterfacePtr<IOTAProject> &project) = 0;
    virtual void SetActiveProject(const InterfacePtr<IOTAProject> &project) = 0;
};

// The modules open in the IDE.
class IOTAModuleServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{F17A7BCD-E07D-11D1-AB0B-00C04FB16FB3}");
    // Keep the returned int, since RemoveFileSystem takes an index and not the interface.
    virtual int AddFileSystem(const InterfacePtr<IOTAFileSystem> &fileSystem) = 0;
    virtual bool CloseAll() = 0;
    virtual InterfacePtr<IOTAModule> CreateModule(const InterfacePtr<IOTACreator> &creator) = 0;
    virtual InterfacePtr<IOTAModule> CurrentModule() = 0;
    virtual InterfacePtr<IOTAFileSystem> FindFileSystem(const QString &name) = 0;
    virtual InterfacePtr<IOTAModule> FindFormModule(const QString &formName) = 0;
    virtual InterfacePtr<IOTAModule> FindModule(const QString &fileName) = 0;
    virtual int GetModuleCount() = 0;
    // Every module open in the host, by index from 0.
    virtual InterfacePtr<IOTAModule> GetModule(int index) = 0;
    // Only prefix is an input. The three names come back through the references, so the caller
    // needs a variable for each.
    virtual void GetNewModuleAndClassName(const QString &prefix, QString &unitIdent,
                                          QString &className, QString &fileName) = 0;
    virtual void NewModule() = 0;
    virtual void RemoveFileSystem(int index) = 0;
    virtual bool SaveAll() = 0;
};
