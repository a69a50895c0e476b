#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A Wayland compositor of the test's own: sway on a virtual output, with a session bus beside
// it, run as an unprivileged user (sway refuses root: a test run as root runs it as "nobody").
// Programs are started on it as that user; keys are pressed through the virtual keyboard
// (wtype) and windows read from the compositor's tree (swaymsg). Everything ends with it.
class WaylandSession {
public:
    WaylandSession();
    ~WaylandSession();

    // Empty when the session runs; else why this machine cannot run it.
    QString failure() const { return m_failure; }
    // A folder the session's user owns, for the files its programs read and write.
    QString folder() const { return m_files.path(); }
    // Hands a file or folder (and what it holds) to the session's user.
    void handOver(const QString &path) const;

    // Starts a program on the session, with the extra environment; the caller owns it.
    std::unique_ptr<QProcess> start(const QString &program, const QStringList &arguments,
                                    const QStringList &environment = {}) const;
    // Runs a program on the session to its end; its exit code, -1 when it did not finish.
    int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
            const QStringList &environment = {}) const;

    // The compositor's windows as "title" (focused ones marked with a leading '*'), in the
    // tree's order.
    QStringList windows() const;
    // The windows the compositor tiles, and those it floats, as "title WIDTHxHEIGHT" with the
    // size the program gave its window (the compositor's tile may be smaller).
    QStringList tiledWindows() const;
    QStringList floatingWindows() const;
    bool waitForWindow(const QString &title, bool focused, int timeoutMs = 10000) const;
    bool waitUntilNoWindow(const QString &title, int timeoutMs = 10000) const;
    // Gives the focus to the window with this exact title.
    bool focus(const QString &title) const;
    // wtype's arguments: {"-M", "ctrl", "q", "-m", "ctrl"}, {"some text"}, {"-k", "Tab"}.
    bool type(const QStringList &wtypeArguments) const;

private:
    QJsonObject tree() const;
    QStringList environmentFor(const QStringList &extra) const;
    QStringList commandFor(const QString &program, const QStringList &arguments,
                           const QStringList &extra) const;
    bool startBus();

    QTemporaryDir m_root;
    QTemporaryDir m_files;
    QString m_runtime;
    QString m_busAddress;
    QString m_failure;
    bool m_asNobody = false;
    std::unique_ptr<QProcess> m_sway;
    std::unique_ptr<QProcess> m_bus;
};
