#include "HostCommandLine.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using Request = HostCommandLine::Request;

TEST(HostCommandLine, HelpAndVersionAreAnsweredWhereverTheyStand) {
    struct Row {
        QStringList arguments;
        Request request;
    };
    const Row rows[] = {
        {{}, Request::Run},
        {{"project1.dpr"}, Request::Run},
        {{"--help"}, Request::Help},
        {{"-h"}, Request::Help},
        {{"project1.dpr", "--version"}, Request::Version},
        {{"-v"}, Request::Version},
        {{"--version", "--help"}, Request::Help},
        // after "--" every argument is a file
        {{"--", "--help"}, Request::Run},
    };
    for (const Row &row : rows)
        EXPECT_EQ(HostCommandLine::parse(row.arguments).request, row.request)
            << row.arguments.join(u' ').toStdString();
}

TEST(HostCommandLine, FilesAreWhatTheWindowingSystemLeft) {
    struct Row {
        QStringList remaining;
        QStringList files;
        const char *error;
    };
    const Row rows[] = {
        {{"a.dpr", "b.pas"}, {"a.dpr", "b.pas"}, ""},
        {{"--", "--odd.pas", "-"}, {"--odd.pas", "-"}, ""},
        {{"a.dpr", "--frobnicate"},
         {},
         "unknown option '--frobnicate'; \"jotrix-ide --help\" lists the options"},
    };
    for (const Row &row : rows) {
        QString error;
        EXPECT_EQ(HostCommandLine::files(row.remaining, &error), row.files);
        EXPECT_EQ(error, QLatin1String(row.error));
    }
}

// Neither needs a display: asked where none can be reached, both still answer.
TEST(HostCommandLine, TheProgramPrintsHelpAndVersionAndExits) {
    struct Row {
        const char *option;
        const char *startOfOutput;
    };
    const Row rows[] = {{"--help", "Usage: jotrix-ide [options]"},
                        {"--version", "jotrix-ide " JOTRIX_VERSION "\n"}};
    for (const Row &row : rows) {
        QProcess ide;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        ide.setProcessEnvironment(environment);
        ide.start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-ide"), {QLatin1String(row.option)});
        ASSERT_TRUE(ide.waitForFinished(20000)) << row.option;
        EXPECT_EQ(ide.exitStatus(), QProcess::NormalExit) << row.option;
        EXPECT_EQ(ide.exitCode(), 0) << row.option;
        EXPECT_TRUE(ide.readAllStandardOutput().startsWith(row.startOfOutput)) << row.option;
    }
}

} // namespace
