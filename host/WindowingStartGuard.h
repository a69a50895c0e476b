#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Held while the application object connects to the windowing system. When that fails (no
// display to reach, no platform that starts), Qt ends the process with a fatal message and an
// abort; under this guard the program instead prints one line saying no display could be opened
// and exits with 2. What Qt reports meanwhile is held back and passed on once the start worked.
// noDisplay is that line's text in the user's language, made while the catalogues were there.
class WindowingStartGuard {
public:
    WindowingStartGuard(const char *program, QByteArray noDisplay);
    ~WindowingStartGuard();
    WindowingStartGuard(const WindowingStartGuard &) = delete;
    WindowingStartGuard &operator=(const WindowingStartGuard &) = delete;

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler previous_;
    QList<HeldMessage> held_;
};
