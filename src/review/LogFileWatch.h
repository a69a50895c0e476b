#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <tuple>

// Tells the review when its work log was changed by someone else: another IDE, the command
// line, a merge. Changes are gathered for a short while so a burst of writes reloads once,
// nothing is reported while the window's own work holds the watch, and a change the window
// has already read (its own write, reloaded at once) is not reported again.
class LogFileWatch : public QObject {
    Q_OBJECT

public:
    // The shortest time between two reports: at most four reloads a second.
    static constexpr int GatherMs = 250;

    explicit LogFileWatch(QObject *parent = nullptr);

    // Watches the file at path from now on (an empty path watches nothing).
    void watch(const QString &path);
    // The file as it is now has been read: only a later change is reported.
    void markRead();
    // While held, changes are kept for the release instead of being reported.
    void hold();
    void release();

signals:
    void changed();

private:
    using Stamp = std::tuple<qint64, qint64, qint64, qint64>; // device, inode, size, mtime ns
    std::optional<Stamp> currentStamp() const;
    void noticed();
    void gathered();
    void rewatch();

    QFileSystemWatcher m_watcher;
    QTimer m_gather;
    QString m_path;
    std::optional<Stamp> m_read;
    int m_holds = 0;
};
