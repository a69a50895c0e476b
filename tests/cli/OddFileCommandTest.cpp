#include "CliFixture.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A log that is no regular file is refused at once, whatever the command, as a folder is: a
// pipe would hold every command for ever, /dev/zero would fill the memory.
struct OddLog {
    const char *name;
    const char *command;
    const char *cause;
};

void PrintTo(const OddLog &c, std::ostream *os) {
    *os << c.name << " " << c.command;
}

const OddLog oddLogs[] = {
    {"Pipe", "list", "it is a pipe"},
    {"Pipe", "check", "it is a pipe"},
    {"Pipe", "add", "it is a pipe"},
    {"LinkToZero", "list", "it is a device"},
    {"LinkToZero", "summary", "it is a device"},
    {"LinkToZero", "add", "it is a device"},
};

class OddFileCommandTest : public testing::TestWithParam<OddLog> {
protected:
    CliFixture fixture;
};

TEST_P(OddFileCommandTest, RefusesALogThatIsNoRegularFile) {
    const OddLog &c = GetParam();
    const QString log = fixture.path("odd.log");
    if (QByteArrayView(c.name) == "Pipe")
        ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0600), 0);
    else
        ASSERT_TRUE(QFile::link("/dev/zero", log));
    QStringList arguments{QString::fromUtf8(c.command), log};
    if (QByteArrayView(c.command) == "add")
        arguments << "--unit"
                  << "main"
                  << "text";
    const LogRun run = LogRun::run(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "jotrix-log: Cannot read " + log.toUtf8() + ": " + c.cause + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, OddFileCommandTest, testing::ValuesIn(oddLogs),
                         [](const auto &info) {
                             return std::string(info.param.name) + "_" + info.param.command;
                         });

// A log reached through links is changed where it lies: the links stay, and every name shows
// every entry.
TEST(LinkedLogCommandTest, AnAddThroughALinkChangesItsTarget) {
    CliFixture fixture;
    ASSERT_TRUE(QDir(fixture.path("")).mkdir("real"));
    const QString real = fixture.path("real/project1.log");
    ASSERT_TRUE(QFile::rename(fixture.logPath(), real));
    ASSERT_TRUE(QFile::link("real/project1.log", fixture.logPath()));
    const auto entries = [&real] { return LogRun::run({"list", real, "--format", "csv"}).out; };
    const QByteArray before = entries();

    EXPECT_EQ(fixture.run({"add", "LOG", "--unit", "main", "through the link"}).exitCode, 0);
    EXPECT_EQ(QFileInfo(fixture.logPath()).symLinkTarget(), real);
    const QByteArray after = entries();
    for (const QByteArray &line : before.split('\n'))
        EXPECT_TRUE(after.contains(line)) << line.constData();
    EXPECT_EQ(after.count('\n'), before.count('\n') + 1);
    EXPECT_TRUE(after.contains("through the link")) << after.constData();
}

} // namespace
