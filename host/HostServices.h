#pragma once

#include "platform/ota/Services.h"

#include <QList>
#include <QMenuBar>
#include <QPointer>

// The IDE's services object: the open modules and the main menu.
class HostServices
    : public TInterfacedObject<IBorlandIDEServices, IOTAModuleServices, INTAServices> {
public:
    explicit HostServices(QMenuBar *mainMenu);

    int GetModuleCount() override { return int(m_modules.size()); }
    InterfacePtr<IOTAModule> GetModule(int index) override { return m_modules.value(index); }
    QMenuBar *GetMainMenu() override { return m_mainMenu; }

    void addModule(InterfacePtr<IOTAModule> module) { m_modules.append(std::move(module)); }
    void closeAll() { m_modules.clear(); }

private:
    QPointer<QMenuBar> m_mainMenu;
    QList<InterfacePtr<IOTAModule>> m_modules;
};
