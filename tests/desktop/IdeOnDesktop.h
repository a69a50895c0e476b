#pragma once

#include "DesktopSession.h"
#include "support/PrivateSessionBus.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The real stand-in IDE on the virtual desktop, on a copy of the demo project, with settings
// of its own; the package is loaded once it says it is ready.
class IdeOnDesktop : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QByteArray output();

    // What the project's log holds when the IDE starts; none by default.
    virtual QByteArray logBeforeStart() const { return {}; }
    // Settings stored before the IDE starts, as integer values of the settings key.
    virtual QList<std::pair<QString, int>> settingsBeforeStart() const { return {}; }
    // The IDE's settings folder, and an integer value of its settings key.
    QString configHome() const { return folder.filePath(QStringLiteral("config")); }
    int storedInteger(const QString &name, int def) const;

    void writeFile(const QString &name, const QByteArray &bytes);
    QByteArray readFile(const QString &path) const;
    // Waits until the file at path holds every one of the texts.
    bool waitForFileHolding(const QString &path, const QList<QByteArray> &texts);
    bool waitUntilNoWindow(const QString &captionRegex);
    int visibleWindows(const QString &captionRegex);
    // The X window of the first visible window whose caption matches; 0 when there is none.
    quint32 windowId(const QString &captionRegex);

    void activateMainWindow();
    // Opens a menu from the keyboard and waits until it is shown: a key pressed before then
    // reaches the window beneath it.
    void openMenu(const QString &keys);
    // Tools > Jotrix Control Panel... from the keyboard: Alt+T, then J, the item's key.
    void openControlPanel();
    // File > Exit from the keyboard, as a user closes the IDE.
    void exitIde();

    // Asks the IDE, from a second process, to perform one of its desktop actions as the
    // desktop would: "jotrix-ide --new-entry". True when the request exited with 0; errors,
    // when given, takes what it wrote to stderr.
    bool requestFromTheDesktop(const QString &option, QByteArray *errors = nullptr);

    DesktopSession session;
    PrivateSessionBus bus; // the IDE's session bus, its own
    QTemporaryDir folder;
    std::unique_ptr<QProcess> ide;

private:
    // xdotool's answer: the visible windows whose caption matches, one id a line.
    QByteArray searchVisible(const QString &captionRegex);

    QByteArray m_output;
};
