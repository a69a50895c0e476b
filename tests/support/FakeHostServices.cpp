#include "support/FakeHostServices.h"

#include "platform/ota/Services.h"

#include <QList>

namespace {

class FakeModule : public TInterfacedObject<IOTAModule> {
public:
    explicit FakeModule(QString fileName)
        : m_fileName(std::move(fileName)) {}
    QString GetFileName() override { return m_fileName; }

private:
    QString m_fileName;
};

class FakeProject : public TInterfacedObject<IOTAProject> {
public:
    explicit FakeProject(QString fileName)
        : m_fileName(std::move(fileName)) {}
    QString GetFileName() override { return m_fileName; }

private:
    QString m_fileName;
};

class FakeProjectGroup : public TInterfacedObject<IOTAProjectGroup> {
public:
    FakeProjectGroup(QString fileName, QList<InterfacePtr<IOTAProject>> projects, int active)
        : m_fileName(std::move(fileName))
        , m_projects(std::move(projects))
        , m_active(active) {}
    QString GetFileName() override { return m_fileName; }
    InterfacePtr<IOTAProject> GetActiveProject() override { return m_projects.value(m_active); }
    int GetProjectCount() override { return int(m_projects.size()); }
    InterfacePtr<IOTAProject> GetProject(int index) override { return m_projects.value(index); }

private:
    QString m_fileName;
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

    QList<InterfacePtr<IOTAModule>> modules;
    IBorlandIDEServices *previous = nullptr;
};

FakeHostServices::FakeHostServices()
    : m_services(new Services) {
    m_services->AddRef();
    m_services->previous = BorlandIDEServices;
    BorlandIDEServices = m_services;
}

FakeHostServices::~FakeHostServices() {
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
    m_services->modules.append(
        make<IOTAModule>(new FakeProjectGroup(fileName, std::move(members), active)));
}

void FakeHostServices::closeAll() {
    m_services->modules.clear();
}
