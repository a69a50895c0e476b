#include "HostModules.h"

HostModule::HostModule(QString fileName)
    : m_fileName(std::move(fileName)) {}

HostProject::HostProject(QString fileName)
    : m_fileName(std::move(fileName)) {}

HostProjectGroup::HostProjectGroup(QString fileName, QList<InterfacePtr<IOTAProject>> projects)
    : m_fileName(std::move(fileName))
    , m_projects(std::move(projects)) {}

InterfacePtr<IOTAProject> HostProjectGroup::GetActiveProject() {
    return m_projects.value(0);
}
