#include "platform/rtl/IniFile.h"
#include "worklog/WorkLogFile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process killed while it appends leaves the log as it was before a write or as it is after
// one: never half-written, never with a stale lock that blocks the next writer.
TEST(WorkLogKill, AWriterKilledAtAnyMomentLeavesAWholeLog) {
    QTemporaryDir dir;
    const WorkLogFile log(dir.filePath(QStringLiteral("project1.log")));
    const QString longText = QString(2000, QLatin1Char('x'));
    int previousCount = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                log.append({0, QStringLiteral("amy"), QStringLiteral("main"),
                            QStringLiteral("12/22/2026"), QStringLiteral("10:15 AM"), longText});
        }
        usleep(20000 + QRandomGenerator::global()->bounded(40000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const TIniFile ini(log.fileName());
        EXPECT_FALSE(ini.HasUnparsedLines());
        const QList<WorkLogEntry> entries = log.readAll();
        EXPECT_GE(entries.size(), previousCount);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("DEFAULTS"), QStringLiteral("LOGCOUNT"), -1),
                  entries.size());
        for (const WorkLogEntry &entry : entries) {
            ASSERT_EQ(entry.entry, longText) << "entry " << entry.number;
            ASSERT_EQ(entry.time, QStringLiteral("10:15 AM"));
        }
        previousCount = int(entries.size());
    }
    EXPECT_GT(previousCount, 0);
    // The next writer is not held up by the lock of a killed one.
    EXPECT_EQ(
        log.append({0, QStringLiteral("bob"), QStringLiteral("main"), QStringLiteral("12/22/2026"),
                    QStringLiteral("10:16 AM"), QStringLiteral("after")}),
        previousCount + 1);
}

} // namespace
