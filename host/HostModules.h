#pragma once

#include "platform/ota/Services.h"

#include <QList>
#include <QPointer>

class EditorWindow;
class HostServices;
class HostSourceEditor;

// The modules the stand-in IDE has open: units, projects and project groups. What they share:
// the file name, the file system, the notifiers and the projects that list the file.
template <class I> class HostModuleBase : public TInterfacedObject<I> {
public:
    HostModuleBase(HostServices &services, QString fileName)
        : m_services(services)
        , m_fileName(std::move(fileName)) {}

    int AddNotifier(const InterfacePtr<IOTAModuleNotifier> &notifier) override {
        m_notifiers.append(notifier);
        return int(m_notifiers.size()) - 1;
    }
    void RemoveNotifier(int index) override {
        if (index >= 0 && index < m_notifiers.size())
            m_notifiers[index] = nullptr; // the other notifiers keep their indexes
    }
    // The stand-in keeps no type libraries: there is no interface to add to.
    void AddToInterface() override {}
    bool HasCoClasses() override { return false; }
    bool Close() override;
    QString GetFileName() override { return m_fileName; }
    void SetFileName(const QString &fileName) override { m_fileName = fileName; }
    QString GetFileSystem() override { return m_fileSystem; }
    void SetFileSystem(const QString &fileSystem) override { m_fileSystem = fileSystem; }
    // Projects and groups show no source of their own.
    int GetModuleFileCount() override { return 0; }
    InterfacePtr<IOTAEditor> GetModuleFileEditor(int) override { return {}; }
    int GetOwnerCount() override;
    InterfacePtr<IOTAProject> GetOwner(int index) override;
    // Nothing of a project or group changes in the stand-in, so there is nothing to write.
    bool Save(bool, bool) override { return true; }

protected:
    HostServices &services() const { return m_services; }

private:
    HostServices &m_services;
    QString m_fileName;
    QString m_fileSystem;
    QList<InterfacePtr<IOTAModuleNotifier>> m_notifiers;
};

// A unit, shown in an editor window.
class HostModule : public HostModuleBase<IOTAModule> {
public:
    HostModule(HostServices &services, EditorWindow *window);
    ~HostModule() override;

    void SetFileName(const QString &fileName) override;
    int GetModuleFileCount() override;
    InterfacePtr<IOTAEditor> GetModuleFileEditor(int index) override;
    // Writes the editor's text when it changed or when forced; false when it cannot.
    bool Save(bool changeName, bool forceSave) override;

    EditorWindow *window() const { return m_window; }
    // Whether the module is that window's, told without reading the window as an editor
    // window: a window being destroyed is one no longer.
    bool isOf(const QObject *window) const { return m_windowObject == window; }

private:
    QPointer<EditorWindow> m_window;
    const QObject *m_windowObject;
    InterfacePtr<HostSourceEditor> m_sourceEditor;
};

class HostProject : public HostModuleBase<IOTAProject> {
public:
    HostProject(HostServices &services, QString fileName, QStringList units);

    int GetModuleCount() override { return int(m_units.size()); }
    InterfacePtr<IOTAModuleInfo> GetModule(int index) override;
    InterfacePtr<IOTAProjectOptions> GetProjectOptions() override { return m_options; }
    InterfacePtr<IOTAProjectBuilder> GetProjectBuilder() override;

    const QStringList &units() const { return m_units; }

private:
    QStringList m_units;
    InterfacePtr<IOTAProjectOptions> m_options;
};

class HostProjectGroup : public HostModuleBase<IOTAProjectGroup> {
public:
    HostProjectGroup(HostServices &services, QString fileName,
                     QList<InterfacePtr<IOTAProject>> projects);

    // New projects come from the IDE's own dialogs, which the stand-in does not have.
    void AddNewProject() override;
    void AddExistingProject() override;
    // The first project of the group is active until another is made so.
    InterfacePtr<IOTAProject> GetActiveProject() override;
    int GetProjectCount() override { return int(m_projects.size()); }
    InterfacePtr<IOTAProject> GetProject(int index) override { return m_projects.value(index); }
    void RemoveProject(const InterfacePtr<IOTAProject> &project) override;
    // Only a project of the group can become active.
    void SetActiveProject(const InterfacePtr<IOTAProject> &project) override;

private:
    qsizetype indexOf(const InterfacePtr<IOTAProject> &project) const;

    QList<InterfacePtr<IOTAProject>> m_projects;
    qsizetype m_active = 0;
};
