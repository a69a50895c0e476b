/*
 * Tests that IniFileLock serialises the writers of one INI file, within a process and across
 * processes, and that taking it clears what a killed writer left. The append test forks two
 * children that run a read, increment and write cycle of TIniFile under the lock, then reads the
 * result back in the parent. The other tests use files, links and folders in a temporary
 * directory, where a lock lives as long as its object, so inner braces mark the moment of release.
 */
#include "platform/rtl/IniFileLock.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// One append as the entry dialog does it: a number above the count, under the lock.
void appendEntry(const QString &path, const QString &user, int serial) {
    // The lock must be taken before the count is read and, being declared first, is released after
    // ini is gone. Without it two writers could both read 5 and both write LOGENTRY6, and one
    // entry would be lost.
    const IniFileLock lock(path);
    TIniFile ini(path);
    const int number = ini.ReadInteger("DEFAULTS", "LOGCOUNT", 0) + 1;
    const QString section = QStringLiteral("LOGENTRY%1").arg(number);
    // The batch puts the new count and the entry it counts into the file in one replacement, so
    // the file does not hold one without the other.
    ini.BeginUpdate();
    ini.WriteInteger("DEFAULTS", "LOGCOUNT", number);
    ini.WriteString(section, "USER", user);
    ini.WriteInteger(section, "ENTRY", serial);
    ini.EndUpdate();
}

// A child process that appends `count` entries and reports success in its exit status.
pid_t startAppender(const QString &path, const QString &user, int count) {
    const pid_t pid = fork();
    if (pid == 0) {
        int status = 0;
        try {
            for (int i = 0; i < count; ++i)
                appendEntry(path, user, i);
        } catch (const Exception &) {
            status = 1;
        }
        // _exit ends the child without unwinding into the test. Returning would run the caller's
        // destructors, and the child's copy of the QTemporaryDir would delete the folder the other
        // processes still use.
        _exit(status);
    }
    return pid;
}

TEST(IniFileLock, TwoProcessesAppendingKeepEveryEntryUnderItsOwnNumber) {
    constexpr int kEach = 60;
    QTemporaryDir dir;
    const QString path = dir.filePath("project1.log");
    const pid_t first = startAppender(path, "amy", kEach);
    const pid_t second = startAppender(path, "bob", kEach);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(ChildProcess::exitedCleanly(first));
    EXPECT_TRUE(ChildProcess::exitedCleanly(second));

    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("DEFAULTS", "LOGCOUNT", 0), 2 * kEach);
    // One section for DEFAULTS and one for each entry: 1 + 2 * 60 = 121.
    EXPECT_EQ(ini.ReadSections().size(), 1 + 2 * kEach);
    QSet<QString> seen;
    for (int number = 1; number <= 2 * kEach; ++number) {
        const QString section = QStringLiteral("LOGENTRY%1").arg(number);
        // Serials run from 0 to 59 for either user, so user and serial together name one append,
        // and a repeat collapses in the set.
        seen.insert(ini.ReadString(section, "USER", "") + "/" +
                    ini.ReadString(section, "ENTRY", ""));
    }
    EXPECT_EQ(seen.size(), 2 * kEach) << "an entry was lost or written twice";
    EXPECT_TRUE(seen.contains(QStringLiteral("amy/%1").arg(kEach - 1)));
    EXPECT_TRUE(seen.contains(QStringLiteral("bob/%1").arg(kEach - 1)));
}

TEST(IniFileLock, HeldLockMakesTheSecondWaitThenThrowNamingTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("project1.log");
    const IniFileLock held(path);
    try {
        // The holder is in the same process and does not let go during the wait, so the 20 ms run
        // out and the constructor throws.
        const IniFileLock second(path, std::chrono::milliseconds(20));
        FAIL() << "no exception";
    } catch (const EInOutError &e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot lock " + path + ": ")) << e.what();
    }
}

TEST(IniFileLock, ReleasedLockCanBeTakenAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath("project1.log");
    { const IniFileLock first(path); }
    // With a wait of zero this passes only if the lock is already free when asked for.
    const IniFileLock second(path, std::chrono::milliseconds(0));
    EXPECT_FALSE(QFile::exists(path)) << "the lock does not create the file it guards";
}

// A lock file planted as a symbolic link would have the writer create or truncate its target.
TEST(IniFileLock, ALockFileThatIsASymbolicLinkIsRefusedAndNothingIsCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath("project1.log");
    const QString target = dir.filePath("elsewhere");
    // The link dangles, so a create that followed it would show up as a new file at the target.
    ASSERT_TRUE(QFile::link(target, path + ".lock"));
    try {
        const IniFileLock lock(path, std::chrono::milliseconds(0));
        FAIL() << "no exception";
    } catch (const EInOutError &e) {
        EXPECT_EQ(e.Message(), "Cannot lock " + path + ": its lock file " + path +
                                   ".lock is a symbolic link, which is not followed");
    }
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(path));
}

// A writer killed just before its commit leaves its named save file; the next one to take the
// lock removes it, and nothing else.
TEST(IniFileLock, TakingTheLockRemovesWhatAKilledWriterLeft) {
    QTemporaryDir dir;
    const QString path = dir.filePath("project1.log");
    for (const char *name : {"project1.log", "project1.log.jotrix-save-x1Y2z3W4",
                             "project1.log.backup", "other.log.jotrix-save-x1Y2z3W4"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    { const IniFileLock lock(path); }
    // The list is exact, so it also shows that project1.log.lock is gone after the release.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({"other.log.jotrix-save-x1Y2z3W4", "project1.log", "project1.log.backup"}));
}

// Two names of one file, a link and its target, are one file to lock.
TEST(IniFileLock, EveryNameOfAFileTakesItsOneLock) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString target = dir.filePath("real/project1.log");
    // Link targets are relative to the folder of the link. project1.log leads to link.log and that
    // to real/project1.log, so following one step does not reach the common name. The final file
    // is not created, so the names must resolve without it.
    ASSERT_TRUE(QFile::link("real/project1.log", dir.filePath("link.log")));
    ASSERT_TRUE(QFile::link("link.log", dir.filePath("project1.log")));
    const IniFileLock held(dir.filePath("project1.log"));
    EXPECT_THROW(IniFileLock(target, std::chrono::milliseconds(20)), EInOutError);
}

// Leftovers are told by the exact start of their name: a name holding "*" or "[" is no pattern.
TEST(IniFileLock, LeftoversAreOnlyThoseOfTheFileItself) {
    // Read as a wildcard, a*.log would also match abc.log, whose save file must stay.
    for (const char *log : {"a*.log", "[x.log"}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromUtf8(log));
        const QString leftover = QString::fromUtf8(log) + ".jotrix-save-x1Y2z3W4";
        for (const QString &name :
             {QString::fromUtf8(log), leftover, QStringLiteral("abc.log.jotrix-save-x1Y2z3W4"),
              QStringLiteral("x.log.jotrix-save-x1Y2z3W4")}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        { const IniFileLock lock(path); }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QString::fromUtf8(log), "abc.log.jotrix-save-x1Y2z3W4",
                               "x.log.jotrix-save-x1Y2z3W4"}))
            << log;
    }
}

} // namespace
