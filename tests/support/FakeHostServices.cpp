/*
 * Keeps a list of fake modules behind the global BorlandIDEServices pointer, so code that asks the
 * host for its open modules gets what the test put there. The constructor installs a Services
 * object and remembers the earlier pointer; the destructor puts that pointer back. The open
 * methods append to the list and closeAll empties it, while operations outside that use give zero,
 * false or nothing. Objects that overlap must be destroyed in reverse order, or a stale pointer is
 * restored.
 */
#include "support/FakeHostServices.h"

#include "platform/ota/Services.h"

#include <QList>

namespace {

// A module of that file name; the rest of what a module is does not matter here.
template <class I> class FakeModuleOf : public TInterfacedObject<I> {
public:
    explicit FakeModuleOf(QString fileName)
        : m_fileName(std::move(fileName)) {}
    QString GetFileName() override { return m_fileName; }

    int AddNotifier(const InterfacePtr<IOTAModuleNotifier> &) override { return 0; }
    void AddToInterface() override {}
    bool Close() override { return false; }
    QString GetFileSystem() override { return {}; }
    int GetModuleFileCount() override { return 0; }
    InterfacePtr<IOTAEditor> GetModuleFileEditor(int) override { return {}; }
    int GetOwnerCount() override { return 0; }
    InterfacePtr<IOTAProject> GetOwner(int) override { return {}; }
    bool HasCoClasses() override { return false; }
    void RemoveNotifier(int) override {}
    bool Save(bool, bool) override { return false; }
    // Changes the name GetFileName returns, unlike SetFileSystem, which drops its value.
    void SetFileName(const QString &fileName) override { m_fileName = fileName; }
    void SetFileSystem(const QString &) override {}

private:
    QString m_fileName;
};

using FakeModule = FakeModuleOf<IOTAModule>;

class FakeProject : public FakeModuleOf<IOTAProject> {
public:
    using FakeModuleOf::FakeModuleOf;
    int GetModuleCount() override { return 0; }
    InterfacePtr<IOTAModuleInfo> GetModule(int) override { return {}; }
    InterfacePtr<IOTAProjectOptions> GetProjectOptions() override { return {}; }
    InterfacePtr<IOTAProjectBuilder> GetProjectBuilder() override { return {}; }
};

// A group keeps its own project list; those projects are not entries of the services' module list,
// where the group counts as one.
class FakeProjectGroup : public FakeModuleOf<IOTAProjectGroup> {
public:
    FakeProjectGroup(QString fileName, QList<InterfacePtr<IOTAProject>> projects, int active)
        : FakeModuleOf(std::move(fileName))
        , m_projects(std::move(projects))
        , m_active(active) {}
    // QList::value gives a null pointer for an index out of range, so an active index of -1 means
    // no active project.
    InterfacePtr<IOTAProject> GetActiveProject() override { return m_projects.value(m_active); }
    int GetProjectCount() override { return int(m_projects.size()); }
    InterfacePtr<IOTAProject> GetProject(int index) override { return m_projects.value(index); }
    void AddNewProject() override {}
    void AddExistingProject() override {}
    void RemoveProject(const InterfacePtr<IOTAProject> &) override {}
    void SetActiveProject(const InterfacePtr<IOTAProject> &) override {}

private:
    QList<InterfacePtr<IOTAProject>> m_projects;
    int m_active;
};

template <class I, class T> InterfacePtr<I> make(T *object) {
    return InterfacePtr<I>(static_cast<I *>(object));
}

} // namespace

class FakeHostServices::Services
    : public TInterfacedObject<IBorlandIDEServices, IOTAModuleServices> {
public:
    int GetModuleCount() override { return int(modules.size()); }
    InterfacePtr<IOTAModule> GetModule(int index) override { return modules.value(index); }

    int AddFileSystem(const InterfacePtr<IOTAFileSystem> &) override { return 0; }
    bool CloseAll() override { return false; }
    InterfacePtr<IOTAModule> CreateModule(const InterfacePtr<IOTACreator> &) override { return {}; }
    // The module opened first counts as the current one; with none open the result is null.
    InterfacePtr<IOTAModule> CurrentModule() override { return modules.value(0); }
    InterfacePtr<IOTAFileSystem> FindFileSystem(const QString &) override { return {}; }
    InterfacePtr<IOTAModule> FindFormModule(const QString &) override { return {}; }
    InterfacePtr<IOTAModule> FindModule(const QString &) override { return {}; }
    void GetNewModuleAndClassName(const QString &, QString &, QString &, QString &) override {}
    void NewModule() override {}
    void RemoveFileSystem(int) override {}
    bool SaveAll() override { return false; }

    QList<InterfacePtr<IOTAModule>> modules;
    IBorlandIDEServices *previous = nullptr;
};

FakeHostServices::FakeHostServices()
    : m_services(new Services) {
    // This reference keeps the object alive until the destructor releases it.
    m_services->AddRef();
    m_services->previous = BorlandIDEServices;
    BorlandIDEServices = m_services;
}

FakeHostServices::~FakeHostServices() {
    // Restored before Release, since previous is read from the object itself.
    BorlandIDEServices = m_services->previous;
    m_services->Release();
}

void FakeHostServices::openProject(const QString &fileName) {
    m_services->modules.append(make<IOTAModule>(new FakeProject(fileName)));
}

void FakeHostServices::openUnit(const QString &fileName) {
    m_services->modules.append(make<IOTAModule>(new FakeModule(fileName)));
}

void FakeHostServices::openProjectGroup(const QString &fileName, const QStringList &projects,
                                        int active) {
    QList<InterfacePtr<IOTAProject>> members;
    for (const QString &project : projects)
        members.append(make<IOTAProject>(new FakeProject(project)));
    // A group of two projects raises GetModuleCount by one, not three.
    m_services->modules.append(
        make<IOTAModule>(new FakeProjectGroup(fileName, std::move(members), active)));
}

void FakeHostServices::closeAll() {
    m_services->modules.clear();
}
