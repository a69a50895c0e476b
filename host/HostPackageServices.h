#pragma once

#include "platform/ota/Services.h"

// The packages loaded at start-up and, as each package's components, the experts it
// registered, by name.
class HostPackageServices : public TInterfacedObject<IOTAPackageServices> {
public:
    int GetPackageCount() override;
    QString GetPackageName(int index) override;
    int GetComponentCount(int pkgIndex) override;
    QString GetComponentName(int pkgIndex, int compIndex) override;
};
