#include "platform/desktop/CupsConnection.h"

#include <cups/cups.h>

#include <cerrno>

namespace {
// The user's server while the library's requests are diverted; empty otherwise.
QByteArray divertedFrom;
// A socket path that cannot exist: connecting fails at once.
constexpr char kNowhere[] = "/dev/null/cups.sock";

QByteArray userServer() {
    return divertedFrom.isEmpty() ? QByteArray(cupsServer()) : divertedFrom;
}

// Gives up on the first timeout: the server has had its chance.
int giveUp(http_t *, void *) {
    return 0;
}
} // namespace

CupsConnection::CupsConnection() {
    const QByteArray server = userServer();
    int cancel = 0;
    errno = 0;
    m_http = httpConnect2(server.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                          kTimeoutMs, &cancel);
    if (!m_http) {
        m_absent = errno != ETIMEDOUT && errno != EINPROGRESS;
        m_error = QStringLiteral("The print service (CUPS at %1) cannot be reached: %2.")
                      .arg(serverName(), errno ? qt_error_string(errno) : lastError());
        return;
    }
    httpSetTimeout(m_http, kTimeoutMs / 1000.0, giveUp, nullptr);
}

CupsConnection::~CupsConnection() {
    if (m_http)
        httpClose(m_http);
}

QString CupsConnection::serverName() {
    return QString::fromLocal8Bit(userServer());
}

void CupsConnection::divertLibrary(bool divert) {
    if (divert) {
        if (divertedFrom.isEmpty())
            divertedFrom = cupsServer();
        cupsSetServer(kNowhere);
    } else if (!divertedFrom.isEmpty()) {
        cupsSetServer(divertedFrom.constData());
        divertedFrom.clear();
    }
}

QString CupsConnection::lastError() {
    // A request given up on a timeout leaves the last status at success.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return QStringLiteral("no answer in time");
    const char *text = cupsLastErrorString();
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("no answer");
}
