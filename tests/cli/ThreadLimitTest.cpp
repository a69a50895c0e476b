#include "LogRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder that the user nobody may read and write, with a log long enough that reading,
// ordering and writing it go over several threads when threads can be had.
class OpenFolder {
public:
    OpenFolder() { QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777)); }

    // The logs as they were before any command ran.
    void fill() const {
        QByteArray log = "[DEFAULTS]\r\nLOGCOUNT=12000\r\n";
        for (int n = 1; n <= 12000; ++n) {
            log += "[LOGENTRY" + QByteArray::number(n) + "]\r\nUSER=user" +
                   QByteArray::number(n % 7) + "\r\nUNIT=c:\\work\\demo\\unit" +
                   QByteArray::number(n % 13) + "\r\nDATE=12/" + QByteArray::number(n % 28 + 1) +
                   "/2001\r\nTIME=09:" + QByteArray::number(10 + n % 50) + " AM\r\nENTRY=Entry " +
                   QByteArray::number(n) + QByteArray(60 + n % 40, 'x') + "\r\n";
        }
        for (const char *name : {"project1.log", "base.log", "ours.log", "theirs.log"})
            write(name, log);
        // Ours and theirs each add an entry.
        QFile ours(path("ours.log"));
        EXPECT_TRUE(ours.open(QIODevice::Append));
        ours.write("[LOGENTRY12001]\r\nUSER=anna\r\nENTRY=ours\r\n");
        ours.close();
        QFile theirs(path("theirs.log"));
        EXPECT_TRUE(theirs.open(QIODevice::Append));
        theirs.write("[LOGENTRY12001]\r\nUSER=bob\r\nENTRY=theirs\r\n");
    }

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QByteArray read(const char *name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const char *name, const QByteArray &bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.setPermissions(QFileDevice::Permissions(0x6666));
    }

private:
    QTemporaryDir m_dir;
};

struct Command {
    const char *name;
    QStringList arguments;
    const char *written; // the file the command writes, if any
    bool drawn = false;  // a PDF file, which differs from run to run in its dates
};

class WithoutThreads : public testing::TestWithParam<Command> {};

// Every piece of work on the cores falls back to the calling thread: each command ends as it
// ends with threads, with the same output, never hanging or aborting.
TEST_P(WithoutThreads, ACommandDoesItsWorkOnItsOneThread) {
    const Command &command = GetParam();
    const OpenFolder folder;
    QStringList arguments;
    for (const QString &argument : command.arguments)
        arguments << (argument.endsWith(u".log") || argument.startsWith(u"out.")
                          ? folder.path(argument.toLatin1().constData())
                          : argument);
    folder.fill();
    const LogRun expected = LogRun::run(arguments, {}, folder.path("."));
    ASSERT_EQ(expected.exitCode, 0) << expected.err.constData();
    const QByteArray expectedFile = command.written ? folder.read(command.written) : QByteArray();

    if (command.written)
        QFile::remove(folder.path(command.written));
    folder.fill();
    const LogRun limited = LogRun::runWithoutThreads(arguments, folder.path("."));
    EXPECT_EQ(limited.exitCode, 0) << limited.err.constData();
    EXPECT_EQ(limited.out, expected.out);
    if (command.drawn) {
        EXPECT_TRUE(folder.read(command.written).startsWith("%PDF"));
        return;
    }
    EXPECT_EQ(limited.err, expected.err);
    if (command.written) {
        EXPECT_EQ(folder.read(command.written), expectedFile);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WithoutThreads,
    testing::Values(
        Command{"List", {"list", "project1.log", "--format", "csv"}, nullptr},
        Command{"ListByUser", {"list", "project1.log", "--sort", "user"}, nullptr},
        Command{"ExportText", {"export", "project1.log", "--to", "out.txt"}, "out.txt"},
        Command{"Merge", {"merge", "base.log", "ours.log", "theirs.log"}, "ours.log"},
        Command{"Check", {"check", "project1.log"}, nullptr},
        Command{"ReportIntoPdf", {"export", "project1.log", "--to", "out.pdf"}, "out.pdf", true},
        Command{"SummaryIntoPdf", {"summary", "project1.log", "--to", "out.pdf"}, "out.pdf", true}),
    [](const testing::TestParamInfo<Command> &info) { return std::string(info.param.name); });

} // namespace
