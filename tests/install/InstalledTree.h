#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

// Runs a program to its end; its standard output, or a text naming the failure.
struct Finished {
    bool ok = false;
    QByteArray output;
};

inline Finished runToEnd(const QString &program, const QStringList &arguments,
                         int timeoutMs = 120000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Finished result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    result.output = process.readAll();
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

// Makes the Debian package of this build in out; its path, or nothing and error says why.
inline QString makeDebianPackage(const QTemporaryDir &out, QString *error) {
    const Finished pack = runToEnd(
        QStringLiteral(JOTRIX_CPACK_COMMAND),
        {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
         QStringLiteral(JOTRIX_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out.path()});
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    if (!pack.ok || debs.size() != 1) {
        *error = QString::fromUtf8(pack.output);
        return {};
    }
    return QDir(out.path()).filePath(debs.constFirst());
}

// The build installed once into a prefix of its own, for all the tests of a suite.
class Installed : public testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix = new QTemporaryDir;
        const Finished install =
            runToEnd(QStringLiteral(JOTRIX_CMAKE_COMMAND),
                     {QStringLiteral("--install"), QStringLiteral(JOTRIX_BUILD_DIR),
                      QStringLiteral("--prefix"), prefix->path()});
        installOutput = new QByteArray(install.ok ? QByteArray() : install.output);
    }
    static void TearDownTestSuite() {
        delete prefix;
        delete installOutput;
    }
    void SetUp() override { ASSERT_TRUE(installOutput->isEmpty()) << installOutput->data(); }

    static QString file(const QString &relative) { return QDir(prefix->path()).filePath(relative); }

    static inline QTemporaryDir *prefix = nullptr;
    static inline QByteArray *installOutput = nullptr;
};
