#pragma once

#include "platform/ota/Services.h"

#include <QList>
#include <QPointer>

class EditorWindow;
class HostMainWindow;
class QMenuBar;

// The IDE's services object: the open modules and the main menu itself, and through it every
// other service of the IDE.
class HostServices
    : public TInterfacedObject<IBorlandIDEServices, IOTAModuleServices, INTAServices> {
public:
    explicit HostServices(HostMainWindow &window);
    ~HostServices() override;

    bool QueryInterface(const TGUID &iid, void **object) override;

    int AddFileSystem(const InterfacePtr<IOTAFileSystem> &fileSystem) override;
    bool CloseAll() override;
    // The stand-in creates no modules of an add-in's description.
    InterfacePtr<IOTAModule> CreateModule(const InterfacePtr<IOTACreator> &creator) override;
    // The unit whose editor is in front; else the first module open.
    InterfacePtr<IOTAModule> CurrentModule() override;
    InterfacePtr<IOTAFileSystem> FindFileSystem(const QString &name) override;
    InterfacePtr<IOTAModule> FindFormModule(const QString &formName) override;
    InterfacePtr<IOTAModule> FindModule(const QString &fileName) override;
    int GetModuleCount() override { return int(m_modules.size()); }
    InterfacePtr<IOTAModule> GetModule(int index) override { return m_modules.value(index); }
    // A unit name, form class name and file name that no open module uses.
    void GetNewModuleAndClassName(const QString &prefix, QString &unitIdent, QString &className,
                                  QString &fileName) override;
    // New units come from the IDE's own dialogs, which the stand-in does not have.
    void NewModule() override;
    void RemoveFileSystem(int index) override;
    bool SaveAll() override;

    int AddMasked(const QPixmap &image, const QColor &maskColor) override;
    QList<QAction *> GetActionList() override;
    TImageList *GetImageList() override;
    QMenuBar *GetMainMenu() override;
    QToolBar *GetToolBar(const QString &toolBarName) override;

    void addModule(InterfacePtr<IOTAModule> module) { m_modules.append(std::move(module)); }
    void closeAll() { m_modules.clear(); }
    // Closes the module's editor, or everything for a project or group.
    bool closeModule(IOTAModule *module);
    // Called as the window is destroyed, when it is an editor window no more.
    void removeModuleOf(const QObject *window);
    // The open projects that list the file.
    QList<InterfacePtr<IOTAProject>> ownersOf(const QString &fileName) const;
    // The module of the file, opened when it is not open yet; none when it cannot be.
    InterfacePtr<IOTAModule> openModule(const QString &fileName);
    // Tells the user in the message view.
    void tell(const QString &message);
    HostMainWindow &window() const { return m_window; }

private:
    HostMainWindow &m_window;
    QList<InterfacePtr<IOTAModule>> m_modules;
    QList<InterfacePtr<IOTAFileSystem>> m_fileSystems;
    QList<InterfacePtr<IInterface>> m_services; // the other services, each answering its query
};
