#pragma once

#include <QTemporaryDir>

// Settings of one test only: while it lives, the per-user configuration folder is an empty
// folder of its own, so nothing is stored unless the test stores it.
class ScopedConfigHome {
public:
    ScopedConfigHome()
        : m_saved(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", m_folder.path().toLocal8Bit());
    }
    ~ScopedConfigHome() { qputenv("XDG_CONFIG_HOME", m_saved); }
    ScopedConfigHome(const ScopedConfigHome &) = delete;
    ScopedConfigHome &operator=(const ScopedConfigHome &) = delete;

    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QByteArray m_saved;
};
