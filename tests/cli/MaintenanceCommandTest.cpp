#include "CliFixture.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/IniFile.h"
#include "platform/rtl/LoginName.h"
#include "settings/SettingsStore.h"
#include "support/ScopedConfigHome.h"
#include "worklog/EntryMoment.h"
#include "worklog/WorkLogFile.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

// The default "(missing)" tells an absent section or key from a present one, which is how the
// delete cases see that a section is gone.
QString value(const QString &log, int number, const char *key) {
    return TIniFile(log).ReadString(WorkLogFile::sectionName(number), QLatin1String(key),
                                    QStringLiteral("(missing)"));
}

// The default -1 keeps a log without a LOGCOUNT from passing as a log that counts 0 entries.
int logCount(const QString &log) {
    return TIniFile(log).ReadInteger(QStringLiteral("DEFAULTS"), QStringLiteral("LOGCOUNT"), -1);
}

// One add run and the three fields expected in the new entry. A null loggingUsername leaves the
// settings untouched, and an empty user means the test compares with LoginName().
struct AddCase {
    const char *name;
    QStringList arguments;
    QByteArray input;
    const char *loggingUsername; // set in the settings, with the login name turned off
    QString user;                // expected; empty: the login name
    QString unit;
    QString entry;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in failure
// messages; it would otherwise dump the struct's bytes.
void PrintTo(const AddCase &c, std::ostream *os) {
    *os << c.name;
}

// The expected texts hold a backslash and the letter r, not a carriage return: "one\ntwo\r\nthree"
// becomes one\rtwo\rthree, so "\n" and "\r\n" each give one mark. From stdin, "first\nsecond\n"
// loses its final break and keeps the inner one. The unit with folders is expected in lower case.
const AddCase addCases[] = {
    {"TextWithLineBreaksAndAFolderedUnit",
     {"add", "LOG", "--unit", "C:\\Work\\Demo\\Unit2", "one\ntwo\r\nthree"},
     {},
     nullptr,
     {},
     "c:\\work\\demo\\unit2",
     "one\\rtwo\\rthree"},
    {"TextFromStdinWithoutItsLastLineBreak",
     {"add", "LOG", "--unit", "main", "-"},
     "first\nsecond\n",
     nullptr,
     {},
     "main",
     "first\\rsecond"},
    {"UserGiven",
     {"add", "LOG", "--unit", "main", "--user", "Dora", "x"},
     {},
     nullptr,
     "Dora",
     "main",
     "x"},
    {"UserOfTheSettings", {"add", "LOG", "--unit", "main", "x"}, {}, "carol", "carol", "main", "x"},
    {"ProjectFileNamesTheLog",
     {"add", "project1.dpr", "--unit", "main", "x"},
     {},
     nullptr,
     {},
     "main",
     "x"},
};

class AddCommandTest : public testing::TestWithParam<AddCase> {
protected:
    // Members are built in order of declaration, so the configuration home is in place before the
    // fixture exists and outlives it. Keep it first.
    const ScopedConfigHome configHome;
    CliFixture fixture;
};

// The entry goes under the next number with the stamp of the moment, as the entry dialog
// writes it, and every other byte of the log stays.
TEST_P(AddCommandTest, AppendsAsTheEntryDialog) {
    const AddCase &c = GetParam();
    if (c.loggingUsername) {
        SettingsStore::writeBool(QStringLiteral("loggingdefaultUser"), false);
        SettingsStore::writeString(QStringLiteral("loggingUsername"),
                                   QString::fromUtf8(c.loggingUsername));
    }
    const QByteArray before = fixture.logBytes();
    const QDateTime start = QDateTime::currentDateTime().addSecs(-60);
    const LogRun run = fixture.run(c.arguments, c.input);
    const QDateTime end = QDateTime::currentDateTime().addSecs(60);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, "6\n");

    const QString log = fixture.logPath();
    EXPECT_EQ(logCount(log), 6);
    EXPECT_EQ(value(log, 6, "USER"), c.user.isEmpty() ? LoginName() : c.user);
    EXPECT_EQ(value(log, 6, "UNIT"), c.unit);
    EXPECT_EQ(value(log, 6, "ENTRY"), c.entry);
    // The C locale's pattern, read back as the review reads it.
    const QDate day = QDate::fromString(value(log, 6, "DATE"), QStringLiteral("MM/dd/yy"));
    const QTime time = QTime::fromString(value(log, 6, "TIME"), QStringLiteral("hh:mm AP"));
    ASSERT_TRUE(day.isValid() && time.isValid()) << value(log, 6, "DATE").toStdString();
    const QDateTime stamp(day.addYears(100), time);
    EXPECT_TRUE(stamp >= start.addSecs(-start.time().second()) && stamp <= end)
        << stamp.toString().toStdString();
    // Beside them the moment that reads alike in every locale, to the second.
    const QDateTime moment = EntryMoment::dateTime(value(log, 6, "MOMENT"));
    ASSERT_TRUE(moment.isValid()) << value(log, 6, "MOMENT").toStdString();
    EXPECT_EQ(moment.date(), stamp.date());
    EXPECT_LE(qAbs(stamp.time().secsTo(moment.time())), 60);
    EXPECT_TRUE(
        fixture.logBytes().startsWith(QByteArray(before).replace("LOGCOUNT=5", "LOGCOUNT=6")));
}

// The last argument names each test after its case. GoogleTest requires these names to be unique
// and to consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AddCommandTest, testing::ValuesIn(addCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Adding to a log that is not there succeeds, and the numbering begins at 1.
TEST(AddCommandLogTest, AMissingLogIsCreated) {
    CliFixture fixture;
    const QString log = fixture.path("new.log");
    const LogRun run = LogRun::run({"add", log, "--unit", "main", "first"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(logCount(log), 1);
    EXPECT_EQ(value(log, 1, "ENTRY"), QStringLiteral("first"));
}

// As an empty commit message: a text of nothing, or of blanks and line breaks only, given or
// piped, adds nothing and takes no number.
TEST(AddCommandLogTest, AnEmptyOrBlankTextIsRefused) {
    const struct {
        const char *text;
        QByteArray input;
    } cases[] = {{"", {}}, {" \t ", {}}, {"\r\n", {}}, {"-", {}}, {"-", "  \n\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        CliFixture fixture;
        const QByteArray before = fixture.logBytes();
        const LogRun run = fixture.run({"add", "LOG", "--unit", "main", c.text}, c.input);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("Cannot add to " + fixture.logPath().toUtf8() +
                                     ": the entry text is empty\n"))
            << run.err.constData();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(fixture.logBytes(), before);
    }
}

// The entry dialog always names a unit and a user: an empty or blank one given on the command
// line is a usage error, not an entry that check then reports as lacking it.
TEST(AddCommandLogTest, AnEmptyOrBlankUnitOrUserIsAUsageError) {
    const struct {
        const char *option;
        const char *value;
    } cases[] = {{"--unit", ""}, {"--unit", " \t "}, {"--user", ""}, {"--user", "  "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.option) + "=" + c.value);
        CliFixture fixture;
        const QByteArray before = fixture.logBytes();
        QStringList arguments{"add", "LOG", "--unit", "main", "text"};
        arguments.append({QLatin1String(c.option), QLatin1String(c.value)});
        const LogRun run = fixture.run(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QByteArray(c.option) + " is empty")) << run.err.constData();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(fixture.logBytes(), before);
    }
}

// The IDE and the command add to one log at once; every entry arrives under its own number.
TEST(AddCommandLogTest, ConcurrentAddsLoseNoEntry) {
    CliFixture fixture;
    constexpr int processes = 12;
    // The processes have no parent object, so the loop that waits for them also deletes them.
    QList<QProcess *> running;
    for (int i = 0; i < processes; ++i) {
        auto *process = new QProcess;
        process->setProcessEnvironment(LogRun::environment());
        // start() does not wait for the program to end, so the twelve commands overlap with each
        // other and with the appends below.
        process->start(LogRun::program(), {"add", fixture.logPath(), "--unit", "main",
                                           QStringLiteral("command %1").arg(i)});
        running.append(process);
    }
    const WorkLogFile log(fixture.logPath());
    // These appends run in the test process while the commands may be writing. An exclusion that
    // worked only within one process would not be enough for this test.
    for (int i = 0; i < processes; ++i)
        log.append({0, "anna", "main", "12/25/2001", "03:45 PM", QStringLiteral("ide %1").arg(i)});
    for (QProcess *process : running) {
        // The exit code means something only after the process has ended, so the wait has to come
        // first.
        EXPECT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
        delete process;
    }
    // The order of the entries depends on how the processes were scheduled, so the texts are
    // looked up in a set and no particular number is expected for any of them.
    QSet<QString> texts;
    for (const WorkLogEntry &e : log.readAll())
        texts.insert(e.entry);
    for (int i = 0; i < processes; ++i) {
        EXPECT_TRUE(texts.contains(QStringLiteral("command %1").arg(i))) << i;
        EXPECT_TRUE(texts.contains(QStringLiteral("ide %1").arg(i))) << i;
    }
    // 5 + 2 * 12 = 29. A number given out twice would leave the count short even if the texts were
    // there.
    EXPECT_EQ(logCount(fixture.logPath()), 5 + 2 * processes);
}

// One edit or delete run. The err text needs only to occur in the error output, so an empty one
// matches anything and leaves the exit code to decide.
struct ChangeCase {
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *err;
    int number;        // the entry looked at afterwards
    const char *entry; // its ENTRY; nullptr: its section is gone
};

void PrintTo(const ChangeCase &c, std::ostream *os) {
    *os << c.name;
}

// A number must be written plainly: "02" is refused though it would convert to 2, and entry 2 must
// then still hold its old text. For failed runs the entry looked at shows that the log kept its
// content.
const ChangeCase changeCases[] = {
    {"EditReplacesTheText", {"edit", "LOG", "2", "new\ntext"}, 0, "", 2, "new\\rtext"},
    {"EditFromStdin", {"edit", "LOG", "2", "-"}, 0, "", 2, "piped"},
    // An entry with an empty text may be given one again.
    {"EditABlankEntry", {"edit", "LOG", "4", "back"}, 0, "", 4, "back"},
    {"EditNoSuchEntry", {"edit", "LOG", "9", "x"}, 2, "Cannot edit", 9, nullptr},
    {"EditNoNumber",
     {"edit", "LOG", "02", "x"},
     2,
     "\"02\" is no entry number",
     2,
     "Fixed, \"quoted\""},
    {"DeleteRemovesTheSection", {"delete", "LOG", "2"}, 0, "", 2, nullptr},
    {"DeleteNoSuchEntry",
     {"delete", "LOG", "6"},
     2,
     "it has no entry 6",
     1,
     "Wrote the parser\\rand its tests"},
    {"DeleteNoNumber", {"delete", "LOG", "-1"}, 2, "", 1, "Wrote the parser\\rand its tests"},
    {"EditMissingLog",
     {"edit", "none.log", "1", "x"},
     2,
     "Cannot read none.log: no such file",
     1,
     "Wrote the parser\\rand its tests"},
};

class ChangeCommandTest : public testing::TestWithParam<ChangeCase> {
protected:
    CliFixture fixture;
};

// The entry changed, or nothing at all when the command fails; LOGCOUNT and the other entries
// stay as they were.
TEST_P(ChangeCommandTest, ChangesOneEntry) {
    const ChangeCase &c = GetParam();
    const QByteArray before = fixture.logBytes();
    // The same input is offered to each case. The case with "-" as its text takes it, and expects
    // "piped" without the line break.
    const LogRun run = fixture.run(c.arguments, "piped\n");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.constData();
    const QString log = fixture.logPath();
    // A failed command must leave the file byte for byte as it was, which also rules out a rewrite
    // with equal content in another layout.
    if (c.exitCode != 0) {
        EXPECT_EQ(fixture.logBytes(), before);
    }
    EXPECT_EQ(value(log, c.number, "ENTRY"),
              c.entry ? QString::fromUtf8(c.entry) : QStringLiteral("(missing)"));
    // Deleting entry 2 leaves a gap: the count stays 5 and entry 5 keeps its number, so later
    // entries are not moved down.
    EXPECT_EQ(logCount(log), 5);
    EXPECT_EQ(value(log, 5, "ENTRY"), QStringLiteral("Same moment as 2"));
    // An edit keeps the entry's user, unit, date and time.
    const QString original = QStringLiteral(JOTRIX_TEST_DATA "/cli/project1.log");
    for (const char *key : {"USER", "UNIT", "DATE", "TIME"}) {
        // Without an expected entry there is no section left to compare, either because it was
        // deleted or because entry 9 never existed.
        if (c.entry) {
            EXPECT_EQ(value(log, c.number, key), value(original, c.number, key)) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeCommandTest, testing::ValuesIn(changeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A log whose name holds a place marker is named as it is.
TEST(ChangeCommandMessage, NamesALogWhoseNameHoldsAPercentSign) {
    // QString::arg() replaces the lowest-numbered place marker it finds. A file name put into a
    // message before a later arg() call would have its "%3" treated as a marker, so the whole name
    // is expected back in the message.
    const CliFixture fixture;
    const QString log = fixture.path("week%3.log");
    ASSERT_TRUE(QFile::copy(fixture.logPath(), log));
    const LogRun run = fixture.run({"delete", log, "6"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("Cannot delete from " + log.toUtf8() + ": it has no entry 6"))
        << run.err.constData();
}

// A log joined to itself holds entry 2 twice (duplicate-section.log: "ours", then "theirs"). A
// delete takes the copy that shows, and says the other now shows in its place; list says the
// log holds a copy it passes over.
TEST(RepeatedEntryCommandTest, DeleteAndListSayACopyRemains) {
    const CliFixture fixture;
    ASSERT_TRUE(QFile::remove(fixture.logPath()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(JOTRIX_TEST_DATA "/worklog/duplicate-section.log"),
                            fixture.logPath()));
    QFile::setPermissions(fixture.logPath(), QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray name = fixture.logPath().toUtf8();

    const LogRun listed = fixture.run({"list", "LOG", "--format", "csv"});
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_TRUE(listed.out.contains("ours") && !listed.out.contains("theirs"))
        << listed.out.constData();
    EXPECT_EQ(listed.err.toStdString(),
              "jotrix-log: " + name.toStdString() +
                  " holds a second copy of an entry, which is passed over (\"jotrix-log check\" "
                  "names it)\n");

    const LogRun deleted = fixture.run({"delete", "LOG", "2"});
    EXPECT_EQ(deleted.exitCode, 1);
    EXPECT_EQ(deleted.err.toStdString(),
              "jotrix-log: Deleted entry 2 of " + name.toStdString() +
                  ", but the log holds another copy of it, which shows now (\"jotrix-log check\" "
                  "names it)\n");
    EXPECT_EQ(value(fixture.logPath(), 2, "ENTRY"), QStringLiteral("theirs"));

    const LogRun again = fixture.run({"delete", "LOG", "2"});
    EXPECT_EQ(again.exitCode, 0) << again.err.constData();
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(fixture.run({"list", "LOG"}).err, "");
}

// Under a limit on file sizes (ulimit -f) below the log's, every change fails as a write does
// on a full disk: the cause told with the file, the log as it was, and no signal ends the run.
TEST(ChangeCommandFileSizeLimit, IsToldAndLeavesTheLog) {
    CliFixture fixture;
    QByteArray bytes = fixture.logBytes();
    for (int n = 0; n < 400; ++n)
        bytes += "[PADDING" + QByteArray::number(n) + "]\r\nTEXT=" + QByteArray(40, 'x') + "\r\n";
    CliFixture::write(fixture.logPath(), bytes);
    const QString log = fixture.logPath();
    const QString csv = fixture.path("out.csv");
    // The export's file is small: its limit is below it.
    const QList<std::pair<QStringList, quint64>> changes = {
        {{"add", log, "--unit", "main", "text"}, 8192},
        {{"edit", log, "2", "new text"}, 8192},
        {{"delete", log, "2"}, 8192},
        {{"export", log, "--to", csv}, 64}};
    for (const auto &[change, limit] : changes) {
        const LogRun run = LogRun::runLimited(change, RLIMIT_FSIZE, limit);
        const QString target = change.first() == u"export" ? csv : log;
        EXPECT_FALSE(run.crashed) << change.first().toStdString();
        EXPECT_EQ(run.exitCode, 2) << change.first().toStdString();
        EXPECT_TRUE(run.err.contains(target.toUtf8()) && run.err.contains("File too large"))
            << run.err.constData();
        EXPECT_EQ(fixture.logBytes(), bytes) << change.first().toStdString();
        EXPECT_EQ(QDir(fixture.path(".")).entryList(QDir::Files).size(), 2)
            << change.first().toStdString() << ": a leftover beside the log";
    }
}

} // namespace
