#include "platform/desktop/CupsConnection.h"

#include <QCoreApplication>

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

// Where a connection was tried: the socket, or the host with its port.
QString placeTried(const QString &server) {
    if (server.startsWith(u'/') || server.contains(u':'))
        return server;
    return QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

// Why no connection was made, in the user's terms: a failed connect leaves errno at whatever
// the library's clean-up last touched (often EBADF), which says nothing to them.
QString connectFailure(int error, const QString &server) {
    switch (error) {
    case 0:
        return CupsConnection::lastError();
    case ETIMEDOUT:
    case EINPROGRESS:
        return QCoreApplication::translate("CupsConnection", "no answer in time");
    case EACCES:
    case EPERM:
        return qt_error_string(error);
    default:
        return QCoreApplication::translate("CupsConnection", "no print service answers at %1")
            .arg(placeTried(server));
    }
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
        const int error = errno;
        m_error = QCoreApplication::translate(
                      "CupsConnection", "The print service (CUPS at %1) cannot be reached: %2.")
                      .arg(serverName(), connectFailure(error, serverName()));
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
        return QCoreApplication::translate("CupsConnection", "no answer in time");
    const char *text = cupsLastErrorString();
    return text && *text ? QString::fromUtf8(text)
                         : QCoreApplication::translate("CupsConnection", "no answer");
}

QString CupsConnection::noAnswerError() {
    return QCoreApplication::translate("CupsConnection",
                                       "The print service (CUPS at %1) does not answer: %2.")
        .arg(serverName(), lastError());
}
