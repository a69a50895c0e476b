#pragma once

#include "platform/ota/Services.h"

#include <QPointer>
#include <QWidget>

// General facts of the IDE: where its settings live, what it is, its main window and its
// environment options; and the add-ins' IDE notifiers.
class HostIdeServices : public TInterfacedObject<IOTAServices> {
public:
    explicit HostIdeServices(QWidget *mainWindow);

    int AddNotifier(const InterfacePtr<IOTAIDENotifier> &notifier) override;
    void RemoveNotifier(int index) override;
    // The registry key, under HKEY_CURRENT_USER of the registry store, of the IDE's settings.
    QString GetBaseRegistryKey() override;
    QString GetProductIdentifier() override;
    QWidget *GetParentHandle() override { return m_mainWindow; }
    InterfacePtr<IOTAEnvironmentOptions> GetEnvironmentOptions() override { return m_options; }

private:
    QPointer<QWidget> m_mainWindow;
    QList<InterfacePtr<IOTAIDENotifier>> m_notifiers;
    InterfacePtr<IOTAEnvironmentOptions> m_options;
};
