#pragma once

#include "platform/ota/Services.h"

#include <QPointer>

class MessageView;

// Puts messages into the IDE's message view. Tool messages read as the compiler's do:
// "[prefix] file(line,column): message"; title messages head what follows them.
class HostMessageServices : public TInterfacedObject<IOTAMessageServices> {
public:
    explicit HostMessageServices(MessageView *view);

    void AddCustomMessage(const InterfacePtr<IOTACustomMessage> &message) override;
    void AddTitleMessage(const QString &messageStr) override;
    void AddToolMessage(const QString &fileName, const QString &messageStr,
                        const QString &prefixStr, int lineNumber, int columnNumber) override;
    void ClearAllMessages() override;
    void ClearCompilerMessages() override;
    void ClearSearchMessages() override;
    // Tool messages and the titles over them.
    void ClearToolMessages() override;

private:
    QPointer<MessageView> m_view;
    QList<InterfacePtr<IOTACustomMessage>> m_custom; // kept while they are shown
};
