/*
 * Keeps wizards under fixed indexes and calls Destroyed once for each registration, on removal or
 * from the destructor.
 */
#include "HostWizardServices.h"

HostWizardServices::~HostWizardServices() {
    for (int i = 0; i < m_wizards.size(); ++i)
        RemoveWizard(i);
}

int HostWizardServices::AddWizard(const InterfacePtr<IOTAWizard> &wizard) {
    if (!wizard)
        return -1;
    m_wizards.append(wizard);
    return int(m_wizards.size()) - 1;
}

void HostWizardServices::RemoveWizard(int index) {
    if (index < 0 || index >= m_wizards.size() || !m_wizards[index])
        return;
    // The slot is emptied first, so a repeated removal from within Destroyed does nothing; the
    // local pointer holds the wizard until the call ends.
    const InterfacePtr<IOTAWizard> wizard = std::exchange(m_wizards[index], nullptr);
    wizard->Destroyed();
}

QList<InterfacePtr<IOTAWizard>> HostWizardServices::wizards() const {
    QList<InterfacePtr<IOTAWizard>> result;
    for (const auto &wizard : m_wizards) {
        if (wizard)
            result.append(wizard);
    }
    return result;
}
