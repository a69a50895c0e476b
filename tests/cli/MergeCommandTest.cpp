/*
 * Runs the merge command on three small logs built in memory and checks its exit status, its
 * messages and the bytes it leaves in ours. The same command then serves as git's merge driver in
 * a temporary repository, where two branches add entries to one log. The table cases share one
 * ancestor log, and mergeInto writes it beside the two sides before each run. The git tests go
 * through the Git class, whose environment lets git find the built program by name. They read the
 * result back through WorkLogFile or the review grid, so numbering and order are checked as a user
 * sees them.
 */
#include "CliFixture.h"
#include "HostFixture.h"

#include "platform/gui/StringGrid.h"
#include "review/LogGridModel.h"
#include "review/PlayReview.h"
#include "support/ScopedClock.h"
#include "support/ScopedConfigHome.h"
#include "support/ScopedFormatSettings.h"
#include "support/ScriptedUserInterface.h"
#include "worklog/EntryStamp.h"
#include "worklog/WorkLogFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// LOGCOUNT is written as given and not counted from the entries, so the caller keeps the two in
// step or sets them apart on purpose.
QByteArray log(const QByteArray &entries, int count) {
    return "[DEFAULTS]\r\nLOGCOUNT=" + QByteArray::number(count) + "\r\n" + entries;
}

// User, unit, date and time are fixed, so two entries made here differ in number and text alone.
// Two entries 2 from different sides therefore carry the same stamp, and their text is what tells
// them apart.
QByteArray entry(int number, const QByteArray &text) {
    return "[LOGENTRY" + QByteArray::number(number) +
           "]\r\nUSER=anna\r\nUNIT=main\r\nDATE=12/25/2001\r\nTIME=03:45 PM\r\nENTRY=" + text +
           "\r\n";
}

// One merge that goes through. err is a part of the expected message; an empty one is found in any
// output, so those cases check no message.
struct MergeRun {
    const char *name;
    QByteArray ours;
    QByteArray theirs;
    int exitCode;
    const char *err;
};

// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const MergeRun &c, std::ostream *os) {
    *os << c.name;
}

// The ancestor for every merge made through mergeInto: entry 1 with the text "first". It has to be
// defined above the tables that use it, since globals of one file are initialised in the order
// they stand.
const QByteArray base = log(entry(1, "first"), 1);

// Writes the three sides into the fixture's folder and merges them as git's driver would.
LogRun mergeInto(const CliFixture &fixture, const QByteArray &ours, const QByteArray &theirs) {
    CliFixture::write(fixture.path("base"), base);
    CliFixture::write(fixture.path("ours"), ours);
    CliFixture::write(fixture.path("theirs"), theirs);
    return LogRun::run(
        {"merge", fixture.path("base"), fixture.path("ours"), fixture.path("theirs")});
}

// The log in UTF-16 big-endian, as another editor may save it.
QByteArray utf16BigEndian(const QByteArray &bytes) {
    // The byte order mark comes first, then a zero high byte before each character: "[" becomes 00
    // 5B. This is right for ASCII only, so the logs passed in must hold nothing else.
    QByteArray out("\xFE\xFF");
    for (const char c : bytes)
        out += QByteArray(1, '\0') + c;
    return out;
}

// In the clean cases each side adds its own entry 2, which is no conflict although the numbers
// clash. In the conflict both sides change the text "first" of entry 1: ours keeps number 1, and
// theirs takes 2, the number after LOGCOUNT=1.
const MergeRun mergeRuns[] = {
    {"CleanMerge", log(entry(1, "first") + entry(2, "ours"), 2),
     log(entry(1, "first") + entry(2, "theirs"), 2), 0, ""},
    {"ConflictIsStatusOne", log(entry(1, "ours"), 1), log(entry(1, "theirs"), 1), 1,
     "entry 1 was edited on both sides: ours stays, theirs is kept as entry 2"},
    {"TheirsInUtf16BigEndian", log(entry(1, "first") + entry(2, "ours"), 2),
     utf16BigEndian(log(entry(1, "first") + entry(2, "theirs"), 2)), 0, ""},
};

class MergeCommandTest : public testing::TestWithParam<MergeRun> {
protected:
    CliFixture fixture;
};

TEST_P(MergeCommandTest, ExitStatusTellsGitWhetherToLook) {
    const MergeRun &c = GetParam();
    const LogRun run = mergeInto(fixture, c.ours, c.theirs);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.constData();
    // The result is written over ours. In the conflict case ours went in with entry 1 alone, so
    // this section can only come from the merge.
    EXPECT_TRUE(CliFixture::read(fixture.path("ours")).contains("[LOGENTRY2]"));
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeCommandTest, testing::ValuesIn(mergeRuns),
                         [](const auto &info) { return std::string(info.param.name); });

// The ancestor with one entry added: a sound side, which the cases below damage or set against a
// bad ours.
const QByteArray grown = log(entry(1, "first") + entry(2, "theirs"), 2);

struct RefusedMerge {
    const char *name;
    QByteArray ours;
    QByteArray theirs;
    const char *err;
};

void PrintTo(const RefusedMerge &c, std::ostream *os) {
    *os << c.name;
}

// TheirsCutShort keeps five bytes of the second header, so the log ends in "[LOGE". In the last
// case LOGCOUNT is the largest 32-bit signed integer, and the entry theirs adds would need
// 2147483648.
const RefusedMerge refusedMerges[] = {
    // Its last byte lost: the unit it began reads as no character.
    {"TheirsInUtf16CutShort", base, utf16BigEndian(grown).chopped(1),
     "theirs does not read as a work log"},
    {"TheirsRandomBytes", base,
     QByteArray::fromHex("8f3a00c2ff1e7d9b0a44e1c3d25f6b0e9a7c31d8b2f40655cc1a9e"),
     "theirs does not read as a work log"},
    {"TheirsWithConflictMarkers", base,
     log(entry(1, "first") + "<<<<<<< HEAD\r\n" + entry(2, "ours") + "=======\r\n" +
             entry(2, "theirs") + ">>>>>>> feature\r\n",
         2),
     "theirs does not read as a work log"},
    {"TheirsCutShort", base, grown.left(grown.indexOf("[LOGENTRY2]") + 5),
     "theirs does not read as a work log"},
    {"OursWithConflictMarkers", "<<<<<<< HEAD\r\n" + base, grown,
     "ours does not read as a work log"},
    // The next number would not fit; add refuses the same way.
    {"NoNumberLeftForTheirs", log(entry(2147483647, "last"), 2147483647), grown,
     "has given out every entry number"},
};

class RefusedMergeTest : public testing::TestWithParam<RefusedMerge> {
protected:
    CliFixture fixture;
};

// A side that reads as something other than a work log would pass for a side that deleted its
// entries: the merge stops, ours keeps its bytes and the message names the side.
TEST_P(RefusedMergeTest, StopsAndLeavesOursAsItWas) {
    const RefusedMerge &c = GetParam();
    const LogRun run = mergeInto(fixture, c.ours, c.theirs);
    // Status 2 sets a refusal apart from status 1, where a conflict was settled and ours was
    // written.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.constData();
    // Compared byte for byte, so even a rewrite with the same entries would fail here.
    EXPECT_EQ(CliFixture::read(fixture.path("ours")), c.ours);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedMergeTest, testing::ValuesIn(refusedMerges),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MergeCommandFilesTest, AMissingSideIsAnInputError) {
    CliFixture fixture;
    CliFixture::write(fixture.path("base"), base);
    const LogRun run =
        LogRun::run({"merge", fixture.path("base"), fixture.path("gone"), fixture.path("base")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("gone: no such file")) << run.err.constData();
    // Ours is also where the result goes, so a refused merge must not leave a new file under its
    // name.
    EXPECT_FALSE(QFile::exists(fixture.path("gone")));
}

// Git in the project's folder, with jotrix-log on the path and nothing of the machine's own
// git configuration.
class Git {
public:
    explicit Git(QString folder)
        : m_folder(std::move(folder)) {}

    int operator()(const QStringList &arguments) const {
        return run(QStringLiteral("git"), arguments);
    }
    int jotrixLog(const QStringList &arguments) const { return run(LogRun::program(), arguments); }
    QByteArray output() const { return m_output; }

private:
    // Returns the exit code, or -1 when the program did not start, crashed or ran longer than 60
    // seconds. A run that does not finish leaves output() as the run before it did.
    int run(const QString &program, const QStringList &arguments) const {
        QProcessEnvironment env = LogRun::environment();
        // Git starts the driver by its bare name, so the folder of the built program has to come
        // first on the path.
        env.insert("PATH", QStringLiteral(JOTRIX_BIN_DIR) + u':' + env.value("PATH"));
        // An empty home folder keeps the user's git settings out, and the next line those of the
        // system.
        env.insert("HOME", m_home.path());
        env.insert("GIT_CONFIG_NOSYSTEM", "1");
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_folder);
        // Error output is merged in, so output() can explain a failure, and a check for empty
        // output covers both streams.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(60000))
            return -1;
        m_output = process.readAll();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString m_folder;
    QTemporaryDir m_home;
    mutable QByteArray m_output;
};

// Two branches each add entries with the command; with the driver enabled as the README says,
// git merges them without a conflict, every entry once under its own number, and the review
// opens the merged log.
TEST(MergeDriverTest, GitMergesTwoBranchesOfTheLog) {
    const ScopedConfigHome configHome;
    HostFixture host;
    ScriptedUserInterface ui;
    const QString project = host.projectFile();
    const Git git(QFileInfo(project).absolutePath());
    const auto add = [&](const char *text) {
        EXPECT_EQ(git.jotrixLog({"add", project, "--unit", "main", text}), 0)
            << git.output().data();
    };
    // An ASSERT returns from the lambda only: a failed commit is reported, but the test goes on.
    const auto commit = [&](const char *message) {
        ASSERT_EQ(git({"add", "-A"}), 0) << git.output().data();
        ASSERT_EQ(git({"commit", "-q", "-m", message}), 0) << git.output().data();
    };
    ASSERT_EQ(git({"init", "-q", "-b", "main"}), 0) << git.output().data();
    // With an empty home git knows no author and could not commit. In the driver line git puts the
    // ancestor for %O, ours for %A and theirs for %B, and takes the result from %A.
    for (const QStringList &setting :
         {QStringList{"user.name", "Anna"}, QStringList{"user.email", "anna@example.org"},
          QStringList{"merge.jotrix.driver", "jotrix-log merge %O %A %B"}})
        ASSERT_EQ(git(QStringList{"config"} + setting), 0);
    // Written before the first commit, so both branches carry the rule that sends the log to the
    // driver.
    CliFixture::write(QFileInfo(project).absolutePath() + "/.gitattributes",
                      "project1.log merge=jotrix\n");
    add("base");
    commit("Base");
    ASSERT_EQ(git({"checkout", "-q", "-b", "feature"}), 0);
    add("feature one");
    add("feature two");
    commit("Feature");
    // Back on main the log holds "base" alone, so the next two entries take numbers 2 and 3 again,
    // as those on feature did.
    ASSERT_EQ(git({"checkout", "-q", "main"}), 0);
    add("main one");
    add("main two");
    commit("Main");

    EXPECT_EQ(git({"merge", "--no-edit", "feature"}), 0) << git.output().data();
    // Porcelain status prints a line for each changed or untracked file. No output means the merge
    // was committed whole and left no file behind.
    EXPECT_EQ(git({"status", "--porcelain"}), 0);
    EXPECT_EQ(git.output(), "");

    QMap<QString, int> numberOf;
    QSet<int> numbers;
    for (const WorkLogEntry &e : WorkLogFile(WorkLogFile::fileNameFor(project)).readAll()) {
        EXPECT_FALSE(numberOf.contains(e.entry)) << e.entry.toStdString();
        numberOf[e.entry] = e.number;
        numbers.insert(e.number);
    }
    // QMap gives its keys sorted, so the expected texts stand in alphabetical order. Five texts
    // with five different numbers also prove that no number is used twice.
    EXPECT_EQ(numberOf.keys(),
              QStringList({"base", "feature one", "feature two", "main one", "main two"}));
    EXPECT_EQ(numbers, QSet<int>({1, 2, 3, 4, 5}));

    playReview(ui, [](TfrmReviewLog &w) {
        QSet<int> shown;
        for (int row = 1; row < w.logGrid->RowCount(); ++row)
            shown.insert(w.logGrid->Cells(LogGridModel::colNumber, row).toInt());
        EXPECT_EQ(shown, QSet<int>({1, 2, 3, 4, 5}));
    });
}

// One teammate writes under a month-first locale, the other under a day-first one, so their
// DATEs "01/02/27" and "02/01/27" name other days for each other. Merged through git, the log
// lists every entry on its own day and in one order under either locale.
TEST(MergeDriverTest, LogsOfTwoLocalesMergedByGitListInOneOrderUnderEither) {
    const ScopedConfigHome configHome;
    HostFixture host;
    ScriptedUserInterface ui;
    const QString project = host.projectFile();
    const QString log = WorkLogFile::fileNameFor(project);
    const Git git(QFileInfo(project).absolutePath());
    // Appends within this process, where the date format and the clock set here apply. Both must
    // be in place before the stamp is taken. Every entry is made at noon, so the day alone decides
    // the order.
    const auto add = [&](const char *format, QDate day, const char *text) {
        const ScopedFormatSettings locale(format, '/');
        const ScopedClock clock(QDateTime(day, QTime(12, 0)));
        const EntryStamp stamp = EntryStamp::now();
        WorkLogEntry entry{0, "anna", "main", stamp.date, stamp.time, text};
        // The moment reads alike in every locale, while DATE follows the writer's format.
        entry.moment = stamp.moment;
        WorkLogFile(log).append(entry);
    };
    const auto commit = [&](const char *message) {
        ASSERT_EQ(git({"add", "-A"}), 0) << git.output().data();
        ASSERT_EQ(git({"commit", "-q", "-m", message}), 0) << git.output().data();
    };
    ASSERT_EQ(git({"init", "-q", "-b", "main"}), 0) << git.output().data();
    for (const QStringList &setting :
         {QStringList{"user.name", "Anna"}, QStringList{"user.email", "anna@example.org"},
          QStringList{"merge.jotrix.driver", "jotrix-log merge %O %A %B"}})
        ASSERT_EQ(git(QStringList{"config"} + setting), 0);
    CliFixture::write(QFileInfo(project).absolutePath() + "/.gitattributes",
                      "project1.log merge=jotrix\n");
    // The log has to be in the first commit, so that both branches grow from one ancestor.
    WorkLogFile(log).createIfMissing();
    commit("Base");
    ASSERT_EQ(git({"checkout", "-q", "-b", "uk"}), 0);
    add("dd/MM/yy", QDate(2027, 1, 2), "uk 2 January");
    add("dd/MM/yy", QDate(2027, 2, 1), "uk 1 February");
    commit("UK");
    ASSERT_EQ(git({"checkout", "-q", "main"}), 0);
    add("MM/dd/yy", QDate(2027, 1, 3), "us 3 January");
    add("MM/dd/yy", QDate(2027, 3, 1), "us 1 March");
    commit("US");
    EXPECT_EQ(git({"merge", "--no-edit", "uk"}), 0) << git.output().data();

    // Newest first, as the review opens.
    const QStringList newestFirst{"us 1 March", "uk 1 February", "us 3 January", "uk 2 January"};
    // Going by DATE alone would fail under either format. Month-first, the uk entries "02/01/27"
    // and "01/02/27" would read as 1 February and 2 January and change places; day-first, the us
    // entries "01/03/27" and "03/01/27" would do the same.
    for (const char *format : {"MM/dd/yy", "dd/MM/yy"}) {
        SCOPED_TRACE(format);
        const ScopedFormatSettings locale(format, '/');
        playReview(ui, [&](TfrmReviewLog &w) {
            QStringList shown;
            for (int row = 1; row < w.logGrid->RowCount(); ++row)
                shown.append(w.logGrid->Cells(LogGridModel::colLogEntry, row));
            EXPECT_EQ(shown, newestFirst);
        });
    }
}

} // namespace
