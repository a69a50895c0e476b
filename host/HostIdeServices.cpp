/*
 * Hands out the IDE's fixed identity, its main window and its environment options, and keeps IDE
 * notifiers under the index AddNotifier returned.
 */
#include "HostIdeServices.h"

#include "HostOptions.h"

#include <QFontDatabase>

HostIdeServices::HostIdeServices(QWidget *mainWindow)
    : m_mainWindow(mainWindow) {
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Built once from the system's fixed-width font, so every GetEnvironmentOptions call returns
    // this same object.
    m_options = InterfacePtr<IOTAEnvironmentOptions>(new HostOptions<IOTAEnvironmentOptions>(
        {{QStringLiteral("EditorFontName"), font.family()},
         {QStringLiteral("EditorFontSize"), font.pointSize()}}));
}

int HostIdeServices::AddNotifier(const InterfacePtr<IOTAIDENotifier> &notifier) {
    m_notifiers.append(notifier);
    return int(m_notifiers.size()) - 1;
}

// An index outside the list is ignored; the list never shrinks, so an index is not given out
// twice.
void HostIdeServices::RemoveNotifier(int index) {
    if (index >= 0 && index < m_notifiers.size())
        m_notifiers[index] = nullptr; // the other notifiers keep their indexes
}

QString HostIdeServices::GetBaseRegistryKey() {
    return QStringLiteral("Software\\Borland\\Delphi\\5.0");
}

QString HostIdeServices::GetProductIdentifier() {
    return QStringLiteral("Delphi");
}
