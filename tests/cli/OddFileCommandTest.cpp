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

namespace {

// A log is named by its .log file or by an existing project file; any other name would make a
// log of its own (notes.txt made notes.log, /dev/zero /dev/zlog) and is refused.
TEST(LogNameTest, ANameOfNoLogIsRefusedAndCreatesNothing) {
    const CliFixture fixture;
    const struct {
        QStringList arguments;
        const char *name;
        const char *wouldCreate;
    } cases[] = {
        {{"add", "notes.txt", "--unit", "main", "x"}, "notes.txt", "notes.log"},
        {{"add", "catalog", "--unit", "main", "x"}, "catalog", "catalog"},
        {{"add", "other.dpr", "--unit", "main", "x"}, "other.dpr", "other.log"},
        {{"add", "/dev/zero", "--unit", "main", "x"}, "/dev/zero", "/dev/zlog"},
        {{"list", "notes.txt"}, "notes.txt", "notes.log"},
        {{"delete", "project1.txt", "1"}, "project1.txt", nullptr},
    };
    const QByteArray before = fixture.logBytes();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const LogRun run = fixture.run(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.toStdString(),
                  std::string("jotrix-log: \"") + c.name +
                      "\" names no work log: name its .log file or an existing project file "
                      "(.dpr, .dpk)\n");
        if (c.wouldCreate && !QByteArrayView(c.wouldCreate).startsWith("/dev/"))
            EXPECT_FALSE(QFile::exists(fixture.path(c.wouldCreate)));
    }
    EXPECT_FALSE(QFile::exists("/dev/zlog"));
    EXPECT_EQ(fixture.logBytes(), before);
    EXPECT_EQ(fixture.run({"add", "project1.dpr", "--unit", "main", "x"}).exitCode, 0);
}

// Links that lead round in a loop read the same for every command, naming the log.
TEST(LogNameTest, ASymbolicLinkLoopReadsTheSameForEveryCommand) {
    const CliFixture fixture;
    ASSERT_TRUE(QFile::link("b.log", fixture.path("a.log")));
    ASSERT_TRUE(QFile::link("a.log", fixture.path("b.log")));
    const std::string expected = "jotrix-log: Cannot read " + fixture.path("a.log").toStdString() +
                                 ": its symbolic links form a loop\n";
    for (const QStringList &arguments :
         {QStringList{"list", "a.log"}, QStringList{"add", "a.log", "--unit", "main", "x"},
          QStringList{"check", "a.log"}, QStringList{"delete", "a.log", "1"}}) {
        SCOPED_TRACE(arguments.first().toStdString());
        QStringList full = arguments;
        full[1] = fixture.path("a.log");
        const LogRun run = fixture.run(full);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.toStdString(), expected);
    }
}

// A log whose name starts with a dash is an unknown option as typed; -- or ./ names it.
TEST(LogNameTest, ALogNamedLikeAnOptionIsReachedAfterDashesOrThroughItsFolder) {
    const CliFixture fixture;
    const LogRun refused = fixture.run({"add", "-rf.log", "--unit", "main", "x"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.startsWith("jotrix-log: add: unknown option \"-rf.log\" (a file of "
                                       "that name is ./-rf.log, or follows --)\n"))
        << refused.err.constData();
    EXPECT_FALSE(QFile::exists(fixture.path("-rf.log")));
    const LogRun added = fixture.run({"add", "--unit", "main", "--", "-rf.log", "x"});
    EXPECT_EQ(added.exitCode, 0) << added.err.constData();
    const LogRun listed = fixture.run({"list", "./-rf.log", "--format", "csv"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.constData();
    EXPECT_TRUE(listed.out.contains(",x")) << listed.out.constData();
    EXPECT_EQ(fixture.run({"list", "--bogus", "LOG"}).err.split('\n').first(),
              "jotrix-log: list: unknown option \"--bogus\"");
}

} // namespace
