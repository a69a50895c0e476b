#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A KDE Plasma session of the test's own: KWin on a virtual output and a private socket (it
// also runs KDE's store of global shortcuts), KDE's portal backend and the portal frontend, on
// a session bus of their own, with configuration folders of their own. Programs are started
// on it; keys are pressed through KWin's fake input, which this KWin grants to any client.
class KdeSession {
public:
    KdeSession();
    ~KdeSession();

    // What this machine lacks to run the session (a package not installed); empty when it
    // has everything.
    QString missing() const { return m_missing; }
    // Empty when the session runs; else why not: what is missing, or why it did not start.
    QString failure() const { return m_missing.isEmpty() ? m_failure : m_missing; }
    QString folder() const { return m_files.path(); }
    // The session bus, for the test's own calls.
    QDBusConnection bus() const;
    // What KDE's portal backend said so far (it logs each call it gets).
    QByteArray backendMessages() const;

    std::unique_ptr<QProcess> start(const QString &program, const QStringList &arguments,
                                    const QStringList &environment = {}) const;
    // Chords as the key presser takes them: "ctrl+q", "text:a note", "return".
    bool press(const QStringList &chords) const;
    // Makes the window with this caption the active one, as a click on it would.
    bool activate(const QString &caption) const;
    // The caption of the active window; empty when none is.
    QString activeCaption() const;
    bool waitUntilActive(const QString &caption, int timeoutMs = 10000) const;
    // Waits until a popup (a menu) is shown on the session.
    bool waitUntilPopupShown(int timeoutMs = 20000) const;

private:
    bool runScript(const QString &code) const;
    // What a KWin script's JavaScript expression yields, as text; empty when it did not run.
    QString evaluate(const QString &expression) const;
    QStringList environmentFor(const QStringList &extra) const;
    bool startBus();
    bool waitForName(const QString &name, int timeoutMs) const;
    std::unique_ptr<QProcess> startLogged(const QString &program, const QStringList &arguments,
                                          const QStringList &environment, const QString &log) const;

    QTemporaryDir m_root;
    QTemporaryDir m_files;
    QString m_runtime;
    QString m_busAddress;
    QString m_missing;
    QString m_failure;
    std::unique_ptr<QProcess> m_bus, m_kwin, m_backend, m_frontend;
};
