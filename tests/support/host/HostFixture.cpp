/*
 * Sets up the IDE window on a throwaway copy of the demo project, and loads or unloads the add-in
 * on request. The window exists before any package is loaded, and the destructor unloads the
 * package before the window goes.
 */
#include "HostFixture.h"

#include "HostMainWindow.h"
#include "PackageLoader.h"

#include "platform/desktop/WindowList.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

extern "C" void Register();

HostFixture::HostFixture()
    : m_window(std::make_unique<HostMainWindow>()) {
    const QDir demo(QStringLiteral(JOTRIX_SOURCE_DIR "/examples/demo"));
    for (const QString &name : demo.entryList(QDir::Files))
        QFile::copy(demo.filePath(name), m_folder.filePath(name));
    QString error;
    // A failed open is reported but does not stop construction, so the test body still runs.
    EXPECT_TRUE(m_window->openFile(projectFile(), &error)) << error.toStdString();
    m_window->show();
}

HostFixture::~HostFixture() {
    unloadPackage();
    Desktop::setTopLevelWindowSource({});
}

void HostFixture::showUnitInFront(const QString &unitFileName) {
    const QString caption = m_folder.filePath(unitFileName);
    const quint32 thread = Desktop::currentThreadId();
    // The lambda holds copies of the caption and thread id, so it does not depend on the fixture
    // or the caller's string.
    Desktop::setTopLevelWindowSource([caption, thread] {
        return QList<Desktop::TopLevelWindow>{{QStringLiteral("Delphi 5"), thread, true},
                                              {caption, thread, true}};
    });
}

QString HostFixture::projectFile() const {
    return m_folder.filePath(QStringLiteral("project1.dpr"));
}

void HostFixture::loadPackage() {
    m_packages = std::make_unique<PackageLoader>();
    m_packages->registerPackage(&Register, QStringLiteral("libjotrix.so"));
}

void HostFixture::unloadPackage() {
    // Harmless when nothing is loaded, so a test may unload early and the destructor may do it
    // again.
    m_packages.reset();
}
