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
    // The server was not there (no socket, nothing listening, an unknown host) rather than
    // too slow to take the connection.
    bool serverAbsent() const { return m_absent; }
    // The server as the user names it: a host, a host and port, or a socket.
    static QString serverName();
    // Points the library's own requests on this thread (those Qt makes) at nowhere, so they
    // fail at once, or back at the user's server. Connections of this class always go to the
    // user's server.
    static void divertLibrary(bool divert);
    // The message of the library's last failed request.
    static QString lastError();
    // What a request that got no answer tells the user: the server and lastError().
    static QString noAnswerError();

private:
    http_t *m_http = nullptr;
    bool m_absent = false;
    QString m_error;
};
