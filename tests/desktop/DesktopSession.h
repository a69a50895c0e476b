#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The virtual desktop the end-to-end tests share (a virtual X display with a window manager,
// started by the test run). Programs are started on it, its windows awaited and keys pressed
// on it as a user would, through xdotool. Waits keep this process's event loop running.
class DesktopSession {
public:
    // The display named by the session folder in JOTRIX_DESKTOP_SESSION; empty without one.
    static QString displayFromEnvironment();

    DesktopSession();
    bool isValid() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; }
    // This process's environment with DISPLAY set to the session.
    QProcessEnvironment environment() const;

    // Starts a program on the session; the caller owns it (and should wait for or end it).
    std::unique_ptr<QProcess> start(const QString &program, const QStringList &arguments,
                                    const QString &workingDirectory = QString()) const;
    // Runs a program on the session to its end; true when it exits with 0 in time.
    bool run(const QString &program, const QStringList &arguments, int timeoutMs = 10000,
             QByteArray *output = nullptr) const;

    // Waits until a visible window's caption matches the regular expression (xdotool's, as
    // for `xdotool search --name`); true when one appeared in time.
    bool waitForWindow(const QString &captionRegex, int timeoutMs = 10000) const;
    // Presses key combinations in xdotool's notation, several separated by spaces:
    // "ctrl+q", "alt+f Down Return".
    bool key(const QString &keys) const;
    // Types ASCII text (xdotool loses other letters).
    bool type(const QString &text) const;

    // Runs the event loop until done() holds or the time is up; returns done()'s last answer.
    static bool pollUntil(const std::function<bool()> &done, int timeoutMs = 10000);
    // Runs the event loop for a while.
    static void pump(int milliseconds);

private:
    bool finish(QProcess &process, int timeoutMs, QByteArray *output) const;

    QString m_display;
};
