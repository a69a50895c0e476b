/*
 * Reads one or more logs, orders and filters their entries, and hands out the result as rows,
 * positions and grid texts. show() works from the sort key, filters and date range that
 * takeOptions() left in the members, so the options have to be taken before a load. A log is read
 * by readLog(), which touches no member, and then passed to tell(), which reports on stderr and
 * remembers damage. finish() turns what was remembered into the exit status.
 */
#include "cli/ReviewedLog.h"

#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/LogSet.h"
#include "platform/rtl/CoreThreads.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/RunAtOnce.h"
#include "review/ReviewText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

// One spelling for addOptions(), which declares these options, and for takeOptions() and
// loadNamed(), which ask for them: a parser knows an option only by a name it was declared with.
const QString sortOption = QStringLiteral("sort");
const QString ascendingOption = QStringLiteral("ascending");
const QString userOption = QStringLiteral("user");
const QString unitOption = QStringLiteral("unit");
const QString sinceOption = QStringLiteral("since");
const QString untilOption = QStringLiteral("until");
const QString grepOption = QStringLiteral("grep");
const QString recursiveOption = QStringLiteral("recursive");
const QString ignoreCaseOption = QStringLiteral("regexp-ignore-case");

} // namespace

void ReviewedLog::addOptions(CommandLine &commandLine, Options options) {
    QCommandLineOption sort(sortOption,
                            QCoreApplication::translate(
                                "ReviewedLog", "Orders on KEY: date (date and time, the default), "
                                               "time (the same), user, unit or entry."),
                            QStringLiteral("KEY"));
    QCommandLineOption ascending(
        ascendingOption,
        QCoreApplication::translate("ReviewedLog", "Oldest or smallest first (default: newest "
                                                   "first)."));
    // Hidden rather than left out: both options still parse, so a command can refuse them with its
    // own reason, and takeOptions() can ask for them in either case.
    if (options == WithoutOrder) {
        sort.setFlags(QCommandLineOption::HiddenFromHelp);
        ascending.setFlags(QCommandLineOption::HiddenFromHelp);
    }
    commandLine.parser.addOptions({
        sort,
        ascending,
        {userOption,
         QCoreApplication::translate("ReviewedLog",
                                     "Only the entries logged by NAME (exact, case-sensitive)."),
         QStringLiteral("NAME")},
        {unitOption,
         QCoreApplication::translate("ReviewedLog",
                                     "Only the entries of the unit NAME, without folder (exact, "
                                     "case-sensitive)."),
         QStringLiteral("NAME")},
        {sinceOption,
         QCoreApplication::translate(
             "ReviewedLog", "Only the entries of DATE or later: YYYY-MM-DD, today, yesterday, or "
                            "days or weeks back (3d, 2w)."),
         QStringLiteral("DATE")},
        {untilOption,
         QCoreApplication::translate("ReviewedLog",
                                     "Only the entries of DATE or earlier, given as for --since."),
         QStringLiteral("DATE")},
        {grepOption,
         QCoreApplication::translate("ReviewedLog",
                                     "Only the entries whose text matches the regular expression "
                                     "PATTERN (^ and $ at each of its lines, as git log --grep); "
                                     "given more than once, those matching any."),
         QStringLiteral("PATTERN")},
        {{QStringLiteral("i"), ignoreCaseOption},
         QCoreApplication::translate("ReviewedLog", "--grep ignores the case of letters.")},
        {{QStringLiteral("r"), recursiveOption},
         QCoreApplication::translate("ReviewedLog",
                                     "A folder named stands for the log of every project (.dpr, "
                                     ".dpk) below it that has one.")},
    });
}

// Values go straight into the members, so a false return can leave some of them set; open() ends
// the command then. Filters are appended, so a second call would add to those of the first.
bool ReviewedLog::takeOptions(const CommandLine &commandLine, QString *error) {
    if (commandLine.isSet(sortOption)) {
        const QString key = commandLine.value(sortOption);
        if (key == u"date" || key == u"time")
            m_key = okDateTime;
        else if (key == u"user")
            m_key = okLoggingUser;
        else if (key == u"unit")
            m_key = okUnit;
        else if (key == u"entry")
            m_key = okLogEntry;
        else {
            *error = QCoreApplication::translate(
                         "ReviewedLog", "unknown sort key \"%1\" (date, time, user, unit or entry)")
                         .arg(key);
            return false;
        }
    }
    m_ascending = commandLine.isSet(ascendingOption);
    if (commandLine.isSet(userOption))
        m_filters.append({fkLoggingUser, commandLine.value(userOption)});
    if (commandLine.isSet(unitOption))
        m_filters.append({fkUnit, commandLine.value(unitOption)});
    // On failure the pattern's own message is in error already. arg() builds the new text from it
    // before the assignment replaces it.
    if (!m_grep.setPatterns(commandLine.values(grepOption), commandLine.isSet(ignoreCaseOption),
                            error)) {
        *error = QStringLiteral("--grep: %1").arg(*error);
        return false;
    }
    // The day is taken once, so that --since and --until count from the same day even when
    // midnight passes between the two.
    const QDate today = Now().date();
    // Each option is paired with the end of the range it fills, so one body serves both. An option
    // not given leaves its end unset.
    for (const auto &[option, end] :
         {std::pair{sinceOption, &m_range.from}, std::pair{untilOption, &m_range.to}}) {
        if (!commandLine.isSet(option))
            continue;
        *end = DateRange::parseDay(commandLine.value(option), today, error);
        if (!*end) {
            *error = QStringLiteral("--%1: %2").arg(option, *error);
            return false;
        }
    }
    return true;
}

std::optional<int> ReviewedLog::open(const CommandLine &commandLine) {
    QString error;
    // Options come first: a mistake in them ends the command before a log is read, and load()
    // already needs them when it calls show().
    if (!takeOptions(commandLine, &error))
        return commandLine.usageError(error);
    if (!loadNamed(commandLine))
        return esError;
    return std::nullopt;
}

bool ReviewedLog::loadNamed(const CommandLine &commandLine) {
    return load(commandLine.positional(), commandLine.isSet(recursiveOption));
}

bool ReviewedLog::load(const QStringList &arguments, bool recursive) {
    // A single name that stands for one log takes the other load(), which also knows "-". There a
    // log that cannot be read fails the load at once, where below it is counted and passed over.
    if (arguments.size() == 1 && !LogSet::namesSeveral(arguments.first(), recursive))
        return load(arguments.first());
    const QList<LogTarget> targets = LogSet::expand(arguments, recursive, &m_unreadable);
    std::vector<LogRows> logs;
    QStringList projects;
    QStringList projectFiles;
    // A team's logs are short each: they are read side by side, and told of in their order.
    // Each thread then makes whole logs' rows, as much allocation as one long log's reader
    // makes on all of them: an arena each, else they would queue for the one the run starts
    // with.
    mallopt(M_ARENA_MAX, CoreThreads::ideal() + 1);
    // Both lists have their full size before the threads start, and each task writes only at its
    // own index t. Nothing is moved or shared between them while they run, so no lock is needed.
    std::vector<LogRows> read(std::size_t(targets.size()));
    std::vector<Reading> readings(std::size_t(targets.size()));
    runAtOnce(targets.size(), [&](qsizetype t) {
        readings[std::size_t(t)] = readLog(targets.at(t).logFile, read[std::size_t(t)]);
    });
    // Telling waits until the readings are done and stays on this thread: the messages then follow
    // the order of the targets, whichever was read first, and tell() can change m_damaged without
    // a lock.
    for (qsizetype t = 0; t < targets.size(); ++t) {
        const LogTarget &target = targets.at(t);
        if (!tell(readings[std::size_t(t)], QDir::toNativeSeparators(target.logFile),
                  read[std::size_t(t)])) {
            ++m_unreadable;
            continue;
        }
        // logs and projects grow together, and a log passed over enters neither, so that join()
        // can pair them by index. Of a, b and c with b unreadable, c stands at 1 in both.
        logs.push_back(std::move(read[std::size_t(t)]));
        projects.append(target.projectName);
        projectFiles.append(target.projectFileName);
        m_logFiles.append(target.logFile);
    }
    if (logs.empty()) {
        // This message is for a run that found no log to try. Where targets were tried and failed,
        // tell() has given each cause already, and names counted by expand() keep it back too.
        if (targets.isEmpty() && m_unreadable == 0)
            Console::error(QCoreApplication::translate("ReviewedLog", "%1 names no work log")
                               .arg(arguments.join(QLatin1StringView(", "))));
        return false;
    }
    m_target = targets.first();
    // Headings and exports name the projects whose logs were read, in one text: with a.dpr and
    // b.dpr, projectName becomes "a.dpr, b.dpr".
    m_target.projectFileName = projectFiles.join(QLatin1StringView(", "));
    m_target.projectName = projects.join(QLatin1StringView(", "));
    m_rows = LogRows::join(logs, projects);
    show();
    return true;
}

bool ReviewedLog::load(const QString &argument) {
    QString name;
    if (argument == u"-") {
        if (!takeStandardInput())
            return false;
        // Messages speak of standard input, since the path of the temporary copy would mean
        // nothing to the user.
        name = QCoreApplication::translate("ReviewedLog", "the log on standard input");
    } else {
        const std::optional<LogTarget> target = LogTarget::existing(argument);
        if (!target)
            return false;
        m_target = *target;
        name = QDir::toNativeSeparators(m_target.logFile);
    }
    m_logFiles = {m_target.logFile};
    // tell() takes m_rows by reference and its body runs after readLog() has filled them, so the
    // repeated entries it counts are those of this reading.
    if (!tell(readLog(m_target.logFile, m_rows), name, m_rows))
        return false;
    show();
    return true;
}

// What it finds goes into rows and the returned Reading alone, so that several calls can run side
// by side. An Exception is turned into text here, for tell() to report later from the calling
// thread; what is not an Exception passes through.
ReviewedLog::Reading ReviewedLog::readLog(const QString &logFile, LogRows &rows) {
    Reading reading;
    try {
        rows = LogRows::readAll(logFile, &reading.damaged);
    } catch (const Exception &e) {
        reading.failure = e.Message();
    }
    return reading;
}

bool ReviewedLog::tell(const Reading &reading, const QString &name, const LogRows &rows) {
    // The test is for null, not for empty: a failure whose message is empty but not null still
    // counts as one.
    if (!reading.failure.isNull()) {
        Console::error(reading.failure);
        return false;
    }
    bool damaged = reading.damaged;
    // Said before anything is listed, so that it is read before the listing, not after it.
    if (damaged)
        Console::error(
            QCoreApplication::translate("ReviewedLog",
                                        "%1 is damaged: it holds lines that are not INI syntax, "
                                        "which were passed over (\"jotrix-log check\" names them)")
                .arg(name));
    // Repeated entries count as damage even when the reader met no bad line, so they too change
    // the status that finish() gives.
    if (const qsizetype repeated = rows.repeatedEntries()) {
        damaged = true;
        Console::error(repeated == 1
                           ? QCoreApplication::translate(
                                 "ReviewedLog", "%1 holds a second copy of an entry, which is "
                                                "passed over (\"jotrix-log check\" names it)")
                                 .arg(name)
                           : QCoreApplication::translate(
                                 "ReviewedLog", "%1 holds %2 further copies of entries, which are "
                                                "passed over (\"jotrix-log check\" names them)")
                                 .arg(name)
                                 .arg(repeated));
    }
    // Gathered over all the logs: one damaged log among several is enough for finish(), and a
    // sound one read after it does not clear the mark.
    m_damaged = m_damaged || damaged;
    return true;
}

// The order is made first, and each filter then works on the list that the one before it left, so
// an entry has to pass them all. If 6 of 10 rows pass --user and 2 of those 6 pass --unit, 2 go on
// to the date range. The grid is set last, from the final list.
void ReviewedLog::show() {
    m_shown = orderLogRows(m_rows, fileOrder(m_rows), m_key, m_ascending);
    for (const TLogFilter &filter : m_filters)
        m_shown = filter.shownRows(m_rows, m_shown);
    m_shown = m_range.shownRows(m_rows, m_shown);
    m_shown = m_grep.shownRows(m_rows, m_shown);
    m_grid.setRows(m_rows, m_shown);
}

// A log piped in (git show HEAD~1:project1.log | jotrix-log list -) is read from a copy of
// its own: the reader takes files.
bool ReviewedLog::takeStandardInput() {
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        Console::error(QCoreApplication::translate("ReviewedLog", "Cannot read standard input: %1")
                           .arg(input.errorString()));
        return false;
    }
    const QByteArray bytes = input.readAll();
    // Held in a member because QTemporaryDir deletes its folder, with the copy in it, when it is
    // destroyed. The path put into m_target must stay good after this method returns.
    m_standardInput = std::make_unique<QTemporaryDir>();
    QFile copy(m_standardInput->filePath(QStringLiteral("standard-input.log")));
    // Each test relies on the one before it. write() may do no more than fill QFile's buffer, so
    // flush() is needed to learn of a full disk, and to have the bytes in the file before the
    // reader opens it by name.
    if (!m_standardInput->isValid() || !copy.open(QIODevice::WriteOnly) ||
        copy.write(bytes) != bytes.size() || !copy.flush()) {
        Console::error(QCoreApplication::translate(
                           "ReviewedLog",
                           "Cannot keep the log on standard input in a temporary file: "
                           "%1")
                           .arg(copy.errorString()));
        return false;
    }
    m_target.logFile = copy.fileName();
    m_target.projectFileName = QCoreApplication::translate("ReviewedLog", "(standard input)");
    m_target.projectName = QCoreApplication::translate("ReviewedLog", "(standard input)");
    return true;
}

// Only esDone is changed. A command that failed keeps its own status, so esError is not softened
// to esFindings by a damaged log.
int ReviewedLog::finish(int status) const {
    return status == esDone && (m_damaged || m_unreadable > 0) ? int(esFindings) : status;
}

// The parts stand in the order in which show() applies them, with a comma between. Without a
// filter the text is empty.
QString ReviewedLog::filterText() const {
    QStringList texts;
    for (const TLogFilter &filter : m_filters)
        texts.append(filter.text());
    if (m_range.isActive())
        texts.append(m_range.text());
    if (m_grep.isActive())
        texts.append(m_grep.text());
    return texts.join(QLatin1StringView(", "));
}

ExportDetails ReviewedLog::exportDetails() const {
    ExportDetails details;
    details.projectFileName = m_target.projectFileName;
    details.projectName = m_target.projectName;
    details.reportStamp = reportStamp(Now());
    details.order = orderText(m_key, m_ascending);
    details.filter = filterText();
    details.shownBy = &m_grid;
    return details;
}

LogReportHeading ReviewedLog::reportHeading() const {
    LogReportHeading heading;
    heading.project = m_target.projectFileName;
    heading.order = orderText(m_key, m_ascending);
    heading.filter = filterText();
    // Stamped at the call, so a heading made later than exportDetails() can bear a later time.
    heading.produced = reportStamp(Now());
    return heading;
}
