#include "CliFixture.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// From cron or su there is no runtime folder of the user's session, or one of another user.
TEST(SessionlessRun, APdfExportWarnsOfNoRuntimeFolder) {
    const CliFixture fixture;
    const QString foreign = QDir::tempPath(); // everyone's, not this user's alone
    for (const QString &runtime : {QString(), foreign}) {
        QProcess process;
        QProcessEnvironment environment = LogRun::environment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!runtime.isEmpty())
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        process.setProcessEnvironment(environment);
        process.start(LogRun::program(), {QStringLiteral("export"), fixture.logPath(),
                                          QStringLiteral("--to"), fixture.path("out.pdf")});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << runtime.toStdString();
        EXPECT_EQ(process.readAllStandardError().toStdString(), "") << runtime.toStdString();
        EXPECT_TRUE(QFile::exists(fixture.path("out.pdf")));
    }
}

} // namespace
