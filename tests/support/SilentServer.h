#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A server on a local socket that takes the first connection and never answers it, as a print
// service that hangs; every later connection is closed at once, so a client that comes back
// learns quickly that nothing will answer. Counts the connections.
class SilentServer {
public:
    explicit SilentServer(QString socketPath);
    ~SilentServer();
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    bool isListening() const { return m_listener >= 0; }
    int connections() const { return m_connections; }
    // Stops listening and removes the socket.
    void stop();

private:
    QString m_path;
    int m_listener = -1;
    int m_held = -1;
    std::atomic<int> m_connections = 0;
    std::thread m_thread;
};
