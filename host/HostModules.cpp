/*
 * Implements the open units, projects and project groups that add-ins reach through interfaces.
 * Closing, finding owners and telling of errors all go back to HostServices, which holds the list
 * of modules. A unit rests on an editor window that can vanish while somebody still holds the
 * module, so its methods test the window before they use it. A project answers from the unit list
 * it was built with, while a group keeps an ordered list of projects and the index of the active
 * one.
 */
#include "HostModules.h"

#include "EditorWindow.h"
#include "HostOptions.h"
#include "HostServices.h"
#include "HostSourceEditor.h"

#include <QFileInfo>

// The list of open modules may release this module during the call, so nothing here reads a member
// afterwards.
template <class I> bool HostModuleBase<I>::Close() {
    return m_services.closeModule(this);
}

// Owners are not stored: they are gathered anew from the open projects, by comparing file names as
// plain text.
template <class I> int HostModuleBase<I>::GetOwnerCount() {
    return int(m_services.ownersOf(m_fileName).size());
}

// An index out of range gives a null project. The list is rebuilt for each call, so an index holds
// just as long as the set of open projects does not change.
template <class I> InterfacePtr<IOTAProject> HostModuleBase<I>::GetOwner(int index) {
    return m_services.ownersOf(m_fileName).value(index);
}

// The bodies above are visible in this file alone, so the template must be instantiated here for
// each interface it serves. A new kind of module needs its own line, or its users fail to link.
template class HostModuleBase<IOTAModule>;
template class HostModuleBase<IOTAProject>;
template class HostModuleBase<IOTAProjectGroup>;

// The window is kept twice: m_window turns null when the window dies, while m_windowObject keeps
// the bare address, which isOf can still compare at that moment.
HostModule::HostModule(HostServices &services, EditorWindow *window)
    : HostModuleBase(services, window->fileName())
    , m_window(window)
    , m_windowObject(window)
    , m_sourceEditor(new HostSourceEditor(window, this)) {}

HostModule::~HostModule() {
    // An add-in may hold the source editor longer than the module. Detaching clears the editor's
    // plain pointer back, which would otherwise dangle.
    m_sourceEditor->detach();
}

// Pass an absolute path: FindModule compares the stored name with an absolute one, so a relative
// name would no longer be found.
void HostModule::SetFileName(const QString &fileName) {
    HostModuleBase::SetFileName(fileName);
    if (m_window)
        m_window->setFileName(fileName);
}

int HostModule::GetModuleFileCount() {
    return m_window ? 1 : 0;
}

InterfacePtr<IOTAEditor> HostModule::GetModuleFileEditor(int index) {
    if (index != 0 || !m_window)
        return {};
    return InterfacePtr<IOTAEditor>(m_sourceEditor.get());
}

bool HostModule::Save(bool, bool forceSave) {
    if (!m_window)
        return false;
    // An unchanged unit counts as saved unless forced. The window test has to come first, because
    // GetModified throws once the window is gone.
    if (!forceSave && !m_sourceEditor->GetModified())
        return true;
    QString error;
    if (!m_window->save(&error)) {
        services().tell(error);
        return false;
    }
    return true;
}

namespace {

// A unit of a project, whether open or not.
class HostModuleInfo : public TInterfacedObject<IOTAModuleInfo> {
public:
    HostModuleInfo(HostServices &services, QString fileName)
        : m_services(services)
        , m_fileName(std::move(fileName)) {}

    // Only the last suffix is cut: "Main.Data.pas" gives "Main.Data".
    QString GetName() override { return QFileInfo(m_fileName).completeBaseName(); }
    QString GetFileName() override { return m_fileName; }
    QString GetFormName() override { return {}; } // the stand-in designs no forms
    InterfacePtr<IOTAModule> OpenModule() override { return m_services.openModule(m_fileName); }

private:
    // A plain reference that keeps nothing alive: an info must not be used after the services
    // object is gone.
    HostServices &m_services;
    QString m_fileName;
};

// The stand-in compiles nothing: a build tells so in the message view and fails.
class HostProjectBuilder : public TInterfacedObject<IOTAProjectBuilder> {
public:
    HostProjectBuilder(HostServices &services, QString fileName)
        : m_services(services)
        , m_fileName(std::move(fileName)) {}

    bool GetShouldBuild() override { return false; }
    bool BuildProject(TOTACompileMode, bool) override {
        m_services.tell(
            QStringLiteral("Cannot build %1: this IDE has no compiler").arg(m_fileName));
        return false;
    }

private:
    HostServices &m_services;
    QString m_fileName;
};

} // namespace

// The output folder is taken from GetFileName because fileName has already been moved into the
// base class by then.
HostProject::HostProject(HostServices &services, QString fileName, QStringList units)
    : HostModuleBase(services, std::move(fileName))
    , m_units(std::move(units))
    , m_options(new HostOptions<IOTAProjectOptions>(
          {{QStringLiteral("OutputDir"), QFileInfo(GetFileName()).absolutePath()}})) {}

InterfacePtr<IOTAModuleInfo> HostProject::GetModule(int index) {
    // The check is needed because at() must not be called with an index out of range, unlike
    // value().
    if (index < 0 || index >= m_units.size())
        return {};
    return InterfacePtr<IOTAModuleInfo>(new HostModuleInfo(services(), m_units.at(index)));
}

InterfacePtr<IOTAProjectBuilder> HostProject::GetProjectBuilder() {
    return InterfacePtr<IOTAProjectBuilder>(new HostProjectBuilder(services(), GetFileName()));
}

HostProjectGroup::HostProjectGroup(HostServices &services, QString fileName,
                                   QList<InterfacePtr<IOTAProject>> projects)
    : HostModuleBase(services, std::move(fileName))
    , m_projects(std::move(projects)) {}

void HostProjectGroup::AddNewProject() {
    throw Exception(QStringLiteral("This IDE cannot create projects"));
}

void HostProjectGroup::AddExistingProject() {
    throw Exception(QStringLiteral("This IDE cannot add projects to a group"));
}

// Gives null once the last project has been removed, since value() tolerates the index 0 of an
// empty list.
InterfacePtr<IOTAProject> HostProjectGroup::GetActiveProject() {
    return m_projects.value(m_active);
}

// Compares object addresses, so another object for the same project file does not match.
qsizetype HostProjectGroup::indexOf(const InterfacePtr<IOTAProject> &project) const {
    for (qsizetype i = 0; i < m_projects.size(); ++i) {
        if (m_projects[i].get() == project.get())
            return i;
    }
    return -1;
}

void HostProjectGroup::RemoveProject(const InterfacePtr<IOTAProject> &project) {
    const qsizetype index = indexOf(project);
    if (index < 0)
        return;
    m_projects.removeAt(index);
    // Keeps the same project active when an earlier one goes: with index 2 active, removing 0
    // leaves 1. Removing the active project at 2 also leaves 1, the project before it; removing it
    // at 0 leaves 0, so the next one takes over.
    if (m_active >= index && m_active > 0)
        --m_active;
}

void HostProjectGroup::SetActiveProject(const InterfacePtr<IOTAProject> &project) {
    const qsizetype index = indexOf(project);
    if (index >= 0)
        m_active = index;
}
