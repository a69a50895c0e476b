#include "platform/rtl/IniFileLock.h"

#include "platform/rtl/Exception.h"

#include <QDir>

IniFileLock::IniFileLock(const QString &fileName, std::chrono::milliseconds timeout)
    : m_lock(fileName + QStringLiteral(".lock")) {
    if (m_lock.tryLock(timeout))
        return;
    QString cause;
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        cause = QStringLiteral("another program is changing it");
        break;
    case QLockFile::PermissionError:
        cause = QStringLiteral("permission denied");
        break;
    default:
        cause = QStringLiteral("its lock file cannot be created");
        break;
    }
    throw EInOutError(
        QStringLiteral("Cannot lock %1: %2").arg(QDir::toNativeSeparators(fileName), cause));
}
