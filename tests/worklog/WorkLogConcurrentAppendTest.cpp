#include "worklog/WorkLogFile.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"
#include "support/ChildProcess.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child that waits until the start pipe closes, then appends `count` entries as `user`; its
// exit status says whether every append succeeded.
pid_t startAppender(const WorkLogFile &log, const char *user, int count, const int start[2]) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    close(start[1]);
    char byte;
    while (read(start[0], &byte, 1) > 0) {
    }
    int status = 0;
    try {
        for (int i = 0; i < count; ++i)
            log.append({0, QString::fromLatin1(user), QStringLiteral("main"),
                        QStringLiteral("12/22/2026"), QStringLiteral("10:15 AM"),
                        QStringLiteral("%1 %2").arg(QLatin1StringView(user)).arg(i)});
    } catch (const Exception &) {
        status = 1;
    }
    _exit(status);
}

// Two IDEs adding to one log at the same moment: each append reads the count and rewrites the
// file, so without the lock one process's rewrite drops what the other has just added.
TEST(WorkLogConcurrentAppend, TwoProcessesKeepEveryEntryUnderANumberOfItsOwn) {
    constexpr int kEach = 150;
    QTemporaryDir dir;
    const WorkLogFile log(dir.filePath(QStringLiteral("project1.log")));
    log.createIfMissing();
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    const pid_t first = startAppender(log, "amy", kEach, start);
    const pid_t second = startAppender(log, "bob", kEach, start);
    close(start[0]);
    close(start[1]); // both start now
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(ChildProcess::exitedCleanly(first));
    EXPECT_TRUE(ChildProcess::exitedCleanly(second));

    const QList<WorkLogEntry> entries = log.readAll();
    QSet<QString> texts;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].number, i + 1);
        texts.insert(entries[i].entry);
    }
    EXPECT_EQ(entries.size(), 2 * kEach) << "entries were lost";
    EXPECT_EQ(texts.size(), 2 * kEach) << "an entry was written twice";
    EXPECT_EQ(TIniFile(log.fileName()).ReadInteger("DEFAULTS", "LOGCOUNT", 0), 2 * kEach);
}

} // namespace
