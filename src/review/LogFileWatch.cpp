#include "review/LogFileWatch.h"

#include <QFileInfo>

#include <sys/stat.h>

LogFileWatch::LogFileWatch(QObject *parent)
    : QObject(parent) {
    m_gather.setSingleShot(true);
    m_gather.setInterval(GatherMs);
    connect(&m_gather, &QTimer::timeout, this, &LogFileWatch::gathered);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &LogFileWatch::noticed);
    // The log is replaced whole on every write, so the file watched goes away: its folder
    // says when a new one takes its place.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &LogFileWatch::noticed);
}

void LogFileWatch::watch(const QString &path) {
    if (path == m_path)
        return;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_path = path;
    m_read.reset();
    if (path.isEmpty())
        return;
    m_watcher.addPath(QFileInfo(path).absolutePath());
    rewatch();
    markRead();
}

void LogFileWatch::markRead() {
    m_read = currentStamp();
}

void LogFileWatch::hold() {
    ++m_holds;
}

void LogFileWatch::release() {
    Q_ASSERT(m_holds > 0);
    if (--m_holds == 0 && currentStamp() != m_read)
        m_gather.start();
}

std::optional<LogFileWatch::Stamp> LogFileWatch::currentStamp() const {
    struct stat st {};
    if (m_path.isEmpty() || ::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return std::nullopt;
    return Stamp{qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
                 qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

void LogFileWatch::noticed() {
    rewatch();
    // Not restarted by later changes: a steady stream of writes still reloads every GatherMs.
    if (!m_gather.isActive())
        m_gather.start();
}

void LogFileWatch::gathered() {
    if (m_holds > 0)
        return; // release() looks again
    const std::optional<Stamp> now = currentStamp();
    if (now == m_read)
        return;
    m_read = now;
    emit changed();
}

void LogFileWatch::rewatch() {
    if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}
