#include "CliFixture.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

// Memory that runs short while a log is read ends the run with a message and status 2, not an
// abort: a log far larger than the memory the process may have, read in one piece.
TEST(LastResortTest, MemoryRunningShortIsToldAndEndsWithStatusTwo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address-space "
                    "limit";
#endif
    CliFixture fixture;
    QFile log(fixture.path("huge.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nENTRY=");
    ASSERT_TRUE(log.resize(qint64(2) << 30)); // sparse: takes no room on the disk
    log.close();
    const LogRun run =
        LogRun::runLimited({"check", fixture.path("huge.log")}, RLIMIT_AS, quint64(512) << 20);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "jotrix-log: stopped: out of memory while reading " +
                           fixture.path("huge.log").toUtf8() + "\n");
}

// Whichever allocation of a change is the one that fails, the run ends with the message: a log
// of tiny sections, whose tables take many times the file's own size, under limits rising
// until the change is made. Its defaults come last, so the append reads and rewrites it whole.
TEST(LastResortTest, EveryAllocationOfAChangeThatFailsIsTold) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address-space "
                    "limit";
#endif
    CliFixture fixture;
    const QString log = fixture.path("tiny-sections.log");
    QByteArray bytes = QByteArray("[a]\n").repeated(5'000'000);
    bytes += "[DEFAULTS]\r\nLOGCOUNT=1\r\n";
    CliFixture::write(log, bytes);
    int refused = 0;
    for (quint64 limit = quint64(256) << 20; limit <= quint64(6) << 30;
         limit += quint64(192) << 20) {
        const LogRun run =
            LogRun::runLimited({"add", log, "--unit", "main", "text"}, RLIMIT_AS, limit);
        if (run.exitCode == 0)
            break;
        ++refused;
        ASSERT_EQ(run.exitCode, 2) << "under " << (limit >> 20) << " MB: " << run.err.constData();
        EXPECT_TRUE(
            run.err == "jotrix-log: stopped: out of memory while reading " + log.toUtf8() + "\n" ||
            run.err == "jotrix-log: stopped: out of memory while writing " + log.toUtf8() + "\n")
            << "under " << (limit >> 20) << " MB: " << run.err.constData();
        ASSERT_EQ(CliFixture::read(log), bytes);
    }
    EXPECT_GT(refused, 0);
}

// Memory that runs short in a command's own work, once the log is read (ordering, summing up,
// the output), is told for the log as well: a log of many short entries, each command under
// limits rising until it gets through. One user and one unit: Qt's hash dies of an insert
// that finds no memory (it is noexcept) rather than throwing.
TEST(LastResortTest, MemoryRunningShortInACommandsOwnWorkNamesTheLog) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address-space "
                    "limit";
#endif
    CliFixture fixture;
    const QString log = fixture.path("many-entries.log");
    constexpr int kEntries = 400'000;
    QByteArray bytes = "[DEFAULTS]\r\nLOGCOUNT=" + QByteArray::number(kEntries) + "\r\n";
    for (int n = 1; n <= kEntries; ++n) {
        const QByteArray number = QByteArray::number(n);
        bytes += "[LOGENTRY" + number +
                 "]\r\nUSER=asha\r\nUNIT=c:\\work\\main\r\nDATE=01/03/27\r\nTIME=09:00 "
                 "AM\r\nENTRY=text " +
                 number + "\r\n";
    }
    CliFixture::write(log, bytes);
    // The limits start where the program itself just starts: what a command needs beyond that
    // depends on how many threads the machine's cores give it, so no fixed start is low enough
    // on every machine.
    quint64 start = quint64(32) << 20;
    while (LogRun::runLimited({"--version"}, RLIMIT_AS, start).exitCode != 0) {
        start += quint64(8) << 20;
        ASSERT_LE(start, quint64(1) << 30) << "jotrix-log --version starts under no limit";
    }
    const QList<QStringList> commands = {
        {"list", log}, {"summary", log}, {"export", log, "--to", "-"}, {"check", log}};
    for (const QStringList &command : commands) {
        int refused = 0;
        for (quint64 limit = start; limit <= quint64(2) << 30; limit += quint64(24) << 20) {
            const LogRun run = LogRun::runLimited(command, RLIMIT_AS, limit);
            // Just above the start a command may still do its work on the calling thread alone,
            // where a higher limit lets it start threads whose memory then runs short.
            if (run.exitCode == 0) {
                if (refused > 0)
                    break;
                continue;
            }
            ++refused;
            ASSERT_EQ(run.exitCode, 2) << command.first().toStdString() << " under "
                                       << (limit >> 20) << " MB: " << run.err.constData();
            EXPECT_EQ(run.err,
                      "jotrix-log: stopped: out of memory while reading " + log.toUtf8() + "\n")
                << command.first().toStdString() << " under " << (limit >> 20) << " MB";
        }
        EXPECT_GT(refused, 0) << command.first().toStdString();
    }
}

} // namespace
