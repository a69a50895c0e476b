#include "platform/rtl/IniFile.h"
#include "worklog/WorkLogFile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString textOf(int serial) {
    return QStringLiteral("entry %1 ").arg(serial) + QString(2000, QLatin1Char('x'));
}

// The numbers a writer reported back, each with the serial of the text it wrote: what the
// writer was told is safe.
std::map<int, int> readAcknowledged(int fd) {
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    std::map<int, int> acknowledged;
    for (const QByteArray &line : bytes.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            acknowledged[fields[0].toInt()] = fields[1].toInt();
    }
    return acknowledged;
}

// A process killed while it appends leaves the log as it was before a write or as it is after
// one: never half-written, never without an entry it was told is written, never with a stale
// lock that blocks the next writer, and with no temporary file left once the next one has run.
TEST(WorkLogKill, AWriterKilledAtAnyMomentLeavesAWholeLog) {
    QTemporaryDir dir;
    const WorkLogFile log(dir.filePath(QStringLiteral("project1.log")));
    int previousCount = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const int firstSerial = round * 1000000; // texts differ from round to round
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            for (int s = firstSerial;; ++s) {
                const int number = log.append({0, QStringLiteral("amy"), QStringLiteral("main"),
                                               QStringLiteral("12/22/2026"),
                                               QStringLiteral("10:15 AM"), textOf(s)});
                const QByteArray ack =
                    QByteArray::number(number) + ' ' + QByteArray::number(s) + '\n';
                if (write(acks[1], ack.constData(), size_t(ack.size())) != ack.size())
                    _exit(1);
            }
        }
        close(acks[1]);
        usleep(20000 + QRandomGenerator::global()->bounded(40000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::map<int, int> acknowledged = readAcknowledged(acks[0]);
        close(acks[0]);

        const QList<WorkLogEntry> entries = log.readAll(); // makes the log if none was written
        const TIniFile ini(log.fileName());
        EXPECT_FALSE(ini.HasUnparsedLines());
        EXPECT_GE(entries.size(), previousCount);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("DEFAULTS"), QStringLiteral("LOGCOUNT"), -1),
                  entries.size());
        std::map<int, QString> texts;
        for (const WorkLogEntry &entry : entries) {
            texts[entry.number] = entry.entry;
            ASSERT_EQ(entry.time, QStringLiteral("10:15 AM")) << "entry " << entry.number;
        }
        for (const auto &[number, written] : acknowledged)
            EXPECT_EQ(texts[number], textOf(written)) << "acknowledged entry " << number;
        previousCount = int(entries.size());
        // A killed writer may leave its lock file and, killed just before its commit, its named
        // save file: the next writer clears both, so they never pile up.
        const QStringList others = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_LE(others.filter(QStringLiteral(".jotrix-save-")).size(), 1);
        EXPECT_LE(others.size(), 3) << others.join(u' ').toStdString();
    }
    EXPECT_GT(previousCount, 0);
    // The next writer is not held up by the lock of a killed one.
    EXPECT_EQ(
        log.append({0, QStringLiteral("bob"), QStringLiteral("main"), QStringLiteral("12/22/2026"),
                    QStringLiteral("10:16 AM"), QStringLiteral("after")}),
        previousCount + 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project1.log"});
}

} // namespace
