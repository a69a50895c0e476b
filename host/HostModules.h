#pragma once

#include "platform/ota/Services.h"

#include <QList>

// The modules the stand-in IDE has open: plain source files, projects and project groups.

class HostModule : public TInterfacedObject<IOTAModule> {
public:
    explicit HostModule(QString fileName);
    QString GetFileName() override { return m_fileName; }

private:
    QString m_fileName;
};

class HostProject : public TInterfacedObject<IOTAProject> {
public:
    explicit HostProject(QString fileName);
    QString GetFileName() override { return m_fileName; }

private:
    QString m_fileName;
};

class HostProjectGroup : public TInterfacedObject<IOTAProjectGroup> {
public:
    HostProjectGroup(QString fileName, QList<InterfacePtr<IOTAProject>> projects);
    QString GetFileName() override { return m_fileName; }
    // The first project of the group is the active one.
    InterfacePtr<IOTAProject> GetActiveProject() override;
    int GetProjectCount() override { return int(m_projects.size()); }
    InterfacePtr<IOTAProject> GetProject(int index) override { return m_projects.value(index); }

private:
    QString m_fileName;
    QList<InterfacePtr<IOTAProject>> m_projects;
};
