/*
 * Answers every query from a fresh list taken from the current PackageLoader, so nothing is cached
 * here and indexes follow load order; without a loader there are no packages.
 */
#include "HostPackageServices.h"

#include "PackageLoader.h"

#include "platform/ota/Expert.h"

namespace {

QList<PackageLoader::Package> packages() {
    return PackageLoader::current() ? PackageLoader::current()->packages()
                                    : QList<PackageLoader::Package>();
}

} // namespace

int HostPackageServices::GetPackageCount() {
    return int(packages().size());
}

QString HostPackageServices::GetPackageName(int index) {
    return packages().value(index).name;
}

int HostPackageServices::GetComponentCount(int pkgIndex) {
    return int(packages().value(pkgIndex).experts.size());
}

// An index out of range on either level ends as a null expert, and so as an empty name.
QString HostPackageServices::GetComponentName(int pkgIndex, int compIndex) {
    TIExpert *expert = packages().value(pkgIndex).experts.value(compIndex);
    return expert ? expert->GetName() : QString();
}
