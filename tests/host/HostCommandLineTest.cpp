/*
 * Checks the command line of jotrix-ide at two levels. The first two tests call HostCommandLine
 * directly: parse decides what is asked for before the windowing system has taken its options, and
 * files picks the file names from what it leaves. The other two start the built program in a
 * changed environment and check its exit code and output, so the binary must exist in
 * JOTRIX_BIN_DIR. Exit code 2 stands for a usage error or a missing display, 1 for a request that
 * no running IDE can take.
 */
#include "HostCommandLine.h"
#include "support/PrivateSessionBus.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using Request = HostCommandLine::Request;

TEST(HostCommandLine, HelpAndVersionAreAnsweredWhereverTheyStand) {
    struct Row {
        QStringList arguments;
        Request request;
    };
    // Help wins over the version and over a request, even when it comes last. The two requests
    // tolerate no other argument, neither a file nor each other. The value after an option such as
    // -platform belongs to that option and must not be taken for a file, while an unknown option
    // is an error wherever it stands before "--".
    const Row rows[] = {
        {{}, Request::Run},
        {{"project1.dpr"}, Request::Run},
        {{"--help"}, Request::Help},
        {{"-h"}, Request::Help},
        {{"project1.dpr", "--version"}, Request::Version},
        {{"-v"}, Request::Version},
        {{"-V"}, Request::Version},
        {{"--version", "--help"}, Request::Help},
        // after "--" every argument is a file
        {{"--", "--help"}, Request::Run},
        {{"--new-entry"}, Request::NewEntry},
        {{"--review"}, Request::Review},
        {{"--review", "--help"}, Request::Help},
        {{"--new-entry", "project1.dpr"}, Request::UsageError},
        {{"--review", "--new-entry"}, Request::UsageError},
        // options of the windowing system are left for it, with their values
        {{"-platform", "offscreen", "-style=Fusion", "--reverse", "a.dpr"}, Request::Run},
        {{"-display", ":1", "-geometry", "640x480"}, Request::Run},
        {{"--bogus"}, Request::UsageError},
        {{"a.dpr", "-x"}, Request::UsageError},
        {{"--", "-x"}, Request::Run},
    };
    for (const Row &row : rows)
        EXPECT_EQ(HostCommandLine::parse(row.arguments).request, row.request)
            << row.arguments.join(u' ').toStdString();
    EXPECT_EQ(HostCommandLine::parse({"--review", "x.dpr"}).error,
              QStringLiteral("--review takes no other arguments"));
    EXPECT_EQ(HostCommandLine::parse({"--bogus"}).error,
              QStringLiteral("unknown option '--bogus'; \"jotrix-ide --help\" lists the options"));
}

TEST(HostCommandLine, FilesAreWhatTheWindowingSystemLeft) {
    struct Row {
        QStringList remaining;
        QStringList files;
        const char *error;
    };
    // The "--" itself is dropped, and what follows counts as files even with a leading dash. One
    // unknown option empties the whole result: a.dpr is not returned although it came first.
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

// None of these needs a display: asked where none can be reached, each still answers, and a
// plain start says in one line that it found none instead of aborting.
TEST(HostCommandLine, WithoutADisplayTheProgramAnswersOrSaysSo) {
    struct Row {
        QStringList arguments;
        int exitCode;
        const char *startOfOutput;
        const char *errorOutput;
    };
    const Row rows[] = {
        {{"--help"}, 0, "Usage: jotrix-ide [options]", ""},
        {{"--version"}, 0, "jotrix-ide " JOTRIX_VERSION "\n", ""},
        {{"--bogus"},
         2,
         "",
         "jotrix-ide: unknown option '--bogus'; \"jotrix-ide --help\" lists the options\n"},
        {{"-platform", "xcb", "-x", "a.dpr"},
         2,
         "",
         "jotrix-ide: unknown option '-x'; \"jotrix-ide --help\" lists the options\n"},
        {{},
         2,
         "",
         "jotrix-ide: no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)\n"},
        {{"-platform", "xcb", "a.dpr"},
         2,
         "",
         "jotrix-ide: no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)\n"},
    };
    for (const Row &row : rows) {
        const std::string what = row.arguments.join(u' ').toStdString();
        QProcess ide;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Forces the X11 plugin, which needs a display. A platform such as offscreen inherited
        // from the caller's environment would let the program start, and the test would wait in
        // vain.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        ide.setProcessEnvironment(environment);
        ide.start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-ide"), row.arguments);
        ASSERT_TRUE(ide.waitForFinished(20000)) << what;
        // An abort inside Qt would count as a crash here; the program has to notice the missing
        // display itself and end normally.
        EXPECT_EQ(ide.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(ide.exitCode(), row.exitCode) << what;
        // Only the beginning is compared, so the help text can grow; an empty start accepts any
        // output. The error output below is compared in full.
        EXPECT_TRUE(ide.readAllStandardOutput().startsWith(row.startOfOutput)) << what;
        EXPECT_EQ(ide.readAllStandardError(), QByteArray(row.errorOutput)) << what;
    }
}

// Without an IDE to ask, the request says so and fails: on a bus where none runs, and where the
// session has no bus at all.
TEST(HostCommandLine, ARequestWithoutARunningIdeSaysSoAndExitsWith1) {
    // Must live until the end of the test, since the first row's process connects to this bus.
    const PrivateSessionBus bus;
    if (!bus.isValid())
        GTEST_SKIP() << "no dbus-daemon on this machine to start a session bus with";
    struct Row {
        const char *what;
        QString busAddress;
        const char *message;
    };
    const Row rows[] = {
        {"no IDE on the bus", bus.address(),
         "jotrix-ide: no Jotrix IDE runs in this session; start jotrix-ide first\n"},
        {"no bus", QStringLiteral("unix:path=/nonexistent/bus"),
         "jotrix-ide: no IDE to ask: this session has no bus"},
    };
    for (const Row &row : rows) {
        QProcess request;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), row.busAddress);
        request.setProcessEnvironment(environment);
        request.start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-ide"), {QStringLiteral("--review")});
        ASSERT_TRUE(request.waitForFinished(20000)) << row.what;
        EXPECT_EQ(request.exitCode(), 1) << row.what;
        // A prefix is enough, because the message for a missing bus may continue with details
        // after the part given in the table.
        EXPECT_TRUE(request.readAllStandardError().startsWith(row.message)) << row.what;
    }
}

} // namespace
