#pragma once

#include "platform/ota/Services.h"

// The wizards add-ins registered. A wizard is told it is destroyed when it is removed or the
// IDE shuts down.
class HostWizardServices : public TInterfacedObject<IOTAWizardServices> {
public:
    ~HostWizardServices() override;

    int AddWizard(const InterfacePtr<IOTAWizard> &wizard) override;
    void RemoveWizard(int index) override;

    QList<InterfacePtr<IOTAWizard>> wizards() const;

private:
    QList<InterfacePtr<IOTAWizard>> m_wizards; // removed ones leave a gap: indexes stay
};
