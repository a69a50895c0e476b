#pragma once

#include "LogRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A project folder of its own with the small log of tests/data/cli (entries 1 to 5, entry 4
// with an empty text, entry 3 undated) beside an empty project1.dpr.
class CliFixture {
public:
    CliFixture() {
        QFile::copy(QStringLiteral(JOTRIX_TEST_DATA "/cli/project1.log"), logPath());
        QFile::setPermissions(logPath(), QFile::ReadOwner | QFile::WriteOwner);
        QFile project(path("project1.dpr"));
        EXPECT_TRUE(project.open(QIODevice::WriteOnly));
    }

    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QString logPath() const { return path("project1.log"); }
    QByteArray logBytes() const { return read(logPath()); }

    static QByteArray read(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Runs jotrix-log with "LOG" in the arguments standing for the log's path.
    LogRun run(QStringList arguments, const QByteArray &input = {}) const {
        for (QString &argument : arguments) {
            if (argument == u"LOG")
                argument = logPath();
        }
        return LogRun::run(arguments, input, m_dir.path());
    }

private:
    QTemporaryDir m_dir;
};
