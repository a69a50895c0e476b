/*
 * Listens on a Unix-domain socket and lets one thread accept connections until stop() shuts the
 * listener down. The constructor reports failure only by leaving m_listener at -1, the value that
 * isListening() and stop() test.
 */
#include "support/SilentServer.h"

#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SilentServer::SilentServer(QString socketPath)
    : m_path(std::move(socketPath)) {
    const QByteArray path = QFile::encodeName(m_path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for a terminating zero, which the zeroed address supplies: where
    // sun_path has 108 bytes, 107 fit.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return;
    if (::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(listener, 16) != 0) {
        ::close(listener);
        return;
    }
    // Set before the thread starts, since the thread reads it.
    m_listener = listener;
    m_thread = std::thread([this] {
        for (;;) {
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                return;
            if (++m_connections == 1)
                m_held = connection;
            else
                ::close(connection);
        }
    });
}

SilentServer::~SilentServer() {
    stop();
}

void SilentServer::stop() {
    if (m_listener < 0)
        return;
    // Wakes the accepting thread, which then ends.
    ::shutdown(m_listener, SHUT_RDWR);
    // After the join no other thread uses m_listener or m_held, so both can be closed and reset
    // without a lock.
    m_thread.join();
    ::close(m_listener);
    m_listener = -1;
    if (m_held >= 0)
        ::close(m_held);
    m_held = -1;
    QFile::remove(m_path);
}
