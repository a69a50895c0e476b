#pragma once

#include <QString>

typedef struct _http_s http_t;

// A connection of our own to the CUPS server the user's set-up names (CUPS_SERVER, the
// client configuration), which gives up when the server does not answer within a few
// seconds: the library's shared connection waits as long as the server keeps it open.
class CupsConnection {
public:
    static constexpr int kTimeoutMs = 3000;

    CupsConnection();
    ~CupsConnection();
    CupsConnection(const CupsConnection &) = delete;
    CupsConnection &operator=(const CupsConnection &) = delete;

    // Null when the server cannot be reached; errorString() says why.
    http_t *http() const { return m_http; }
    const QString &errorString() const { return m_error; }
    // The server as the user names it: a host, a host and port, or a socket.
    static QString serverName();
    // The message of the library's last failed request.
    static QString lastError();

private:
    http_t *m_http = nullptr;
    QString m_error;
};
