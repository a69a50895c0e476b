#pragma once

#include <QTemporaryDir>

#include <memory>

class HostMainWindow;
class PackageLoader;

// The real stand-in IDE, offscreen, with a copy of the demo project open in a temporary
// folder and, once loadPackage() ran, the add-in registered as at start-up.
class HostFixture {
public:
    HostFixture();
    ~HostFixture();

    HostMainWindow &window() { return *m_window; }
    QString projectFile() const;
    void loadPackage();
    // The desktop shows the IDE with the editor of this unit of the project in front, until
    // the fixture goes.
    void showUnitInFront(const QString &unitFileName);
    // Destroys the experts, as the IDE does when it shuts down.
    void unloadPackage();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<HostMainWindow> m_window;
    std::unique_ptr<PackageLoader> m_packages;
};
