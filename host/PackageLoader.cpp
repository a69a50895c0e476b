/*
 * Loads an add-in library, calls its Register procedure and collects the experts which that call
 * hands over through a static callback. The callback finds its loader through one file-wide
 * pointer, so one loader may exist at a time. Experts sit in a single list in registration order,
 * and packages() cuts that list by the start index noted for each package.
 */
#include "PackageLoader.h"

#include "platform/ota/Expert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
PackageLoader *receiving = nullptr;
}

PackageLoader::PackageLoader() {
    setLibraryExpertReceiver(&PackageLoader::receive);
    receiving = this;
}

PackageLoader::~PackageLoader() {
    // Newest first, the reverse of registration.
    while (!m_experts.isEmpty())
        m_experts.takeLast()->Release();
    // Cleared only after the last Release, so the callback has a loader to append to until the
    // experts are gone.
    setLibraryExpertReceiver(nullptr);
    receiving = nullptr;
}

void PackageLoader::receive(TIExpert *expert) {
    receiving->m_experts.append(expert);
}

QString PackageLoader::packageFile(const QString &programFolder) {
    const QDir folder(programFolder);
    const QString beside = folder.absoluteFilePath(QStringLiteral("libjotrix.so"));
    const QString installed = QDir::cleanPath(
        folder.absoluteFilePath(QStringLiteral(JOTRIX_PACKAGE_DIR_FROM_PROGRAM "/libjotrix.so")));
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

bool PackageLoader::load(const QString &fileName, QString *error) {
    // The package stays loaded while the IDE runs; its experts are destroyed before exit.
    QLibrary library(fileName);
    // Destroying the local QLibrary does not unload the file; an unload() here would take away the
    // code the experts run.
    if (!library.load()) {
        *error = QCoreApplication::translate("PackageLoader", "Cannot load package %1: %2")
                     .arg(fileName, library.errorString());
        return false;
    }
    auto registerProc = reinterpret_cast<void (*)()>(library.resolve("Register"));
    if (!registerProc) {
        *error = QCoreApplication::translate("PackageLoader",
                                             "Cannot load package %1: it has no Register procedure")
                     .arg(fileName);
        return false;
    }
    registerPackage(registerProc, QFileInfo(fileName).fileName());
    return true;
}

void PackageLoader::registerPackage(void (*registerProc)(), const QString &name) {
    const qsizetype first = m_experts.size();
    m_packages.append({name, first});
    registerProc();
    // The host asks each new expert for its name straight after registering it.
    for (qsizetype i = first; i < m_experts.size(); ++i)
        m_experts[i]->GetName();
}

QList<PackageLoader::Package> PackageLoader::packages() const {
    QList<Package> result;
    for (qsizetype i = 0; i < m_packages.size(); ++i) {
        const qsizetype first = m_packages[i].second;
        // A package ends where the next one starts. With starts 0 and 3 and five experts, the
        // first gets 3 and the second 2; equal starts give an empty list.
        const qsizetype end =
            i + 1 < m_packages.size() ? m_packages[i + 1].second : m_experts.size();
        result.append({m_packages[i].first, m_experts.mid(first, end - first)});
    }
    return result;
}

PackageLoader *PackageLoader::current() {
    return receiving;
}
