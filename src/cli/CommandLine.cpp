/*
 * Wraps QCommandLineParser for one subcommand. A command declares its arguments and options, then
 * calls parse(), which prints help or a usage error itself and hands back the exit status, or
 * nothing when the command should go on. The usage line is rewritten to name the subcommand, and
 * the Qt errors that are recognised are reworded. The positional arguments can be relied on only
 * after parse() has checked their number.
 */
#include "cli/CommandLine.h"

#include "cli/Console.h"
#include "cli/EntryArgument.h"
#include "cli/ExitStatus.h"

#include <QCoreApplication>
#include <QRegularExpression>

CommandLine::CommandLine(QString command, QString syntax, const QString &description)
    : m_command(std::move(command))
    , m_syntax(std::move(syntax)) {
    parser.setApplicationDescription(description);
    // Makes -unit the same as --unit; without it Qt would read the word as the short options u, n,
    // i and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Added as an ordinary option because QCommandLineParser::parse(), unlike process(), neither
    // prints help nor exits; parse() below tests for it.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QCoreApplication::translate("CommandLine", "Shows this help.")});
}

void CommandLine::addLogArgument(LogUse use) {
    parser.addPositionalArgument(
        QStringLiteral("LOG"),
        use == ReadOnly
            ? QCoreApplication::translate(
                  "CommandLine", "The work log, or the project file beside it (project1.dpr); "
                                 "- reads the log from standard input. Several logs are read as "
                                 "one, each entry with its project: also project groups (.bpg) "
                                 "and, with -r, folders.")
            : QCoreApplication::translate("CommandLine",
                                          "The work log, or the project file beside it "
                                          "(project1.dpr)."));
}

void CommandLine::addEntryNumberArgument() {
    parser.addPositionalArgument(QStringLiteral("N"),
                                 QCoreApplication::translate("CommandLine", "The entry's number."));
}

std::optional<int> CommandLine::parse(const QStringList &arguments, qsizetype minPositional,
                                      qsizetype maxPositional) {
    // The parser takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("jotrix-log")} + arguments))
        return usageError(parseError(arguments));
    // Tested before the counts, so "add --help" works without a LOG. An option error above still
    // wins over --help.
    if (parser.isSet(QStringLiteral("help"))) {
        Console::print(helpText());
        return esDone;
    }
    const qsizetype count = positional().size();
    if (count < minPositional)
        return usageError(QCoreApplication::translate("CommandLine", "too few arguments"));
    if (count > maxPositional)
        return usageError(QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"")
                              .arg(positional().last()));
    return std::nullopt;
}

// Returns the status so that a caller can report and leave in one statement.
int CommandLine::usageError(const QString &message) const {
    Console::error(QCoreApplication::translate("CommandLine", "%1: %2").arg(m_command, message));
    Console::errorHint(
        QCoreApplication::translate("CommandLine", "See \"jotrix-log %1 --help\".").arg(m_command));
    return esError;
}

std::optional<int> CommandLine::entryNumber() const {
    // Needs an earlier parse() with a minimum of two positional arguments, or at(1) is out of
    // range.
    const QString argument = positional().at(1);
    const std::optional<int> number = entryNumberArgument(argument);
    // The status from usageError() is dropped here; the caller sees the empty optional and has to
    // return its own.
    if (!number)
        usageError(
            QCoreApplication::translate("CommandLine", "\"%1\" is no entry number").arg(argument));
    return number;
}

QString CommandLine::parseError(const QStringList &arguments) const {
    // The tool's own words, not the parser's.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // As typed: the parser takes -rf.log for --rf.log.
        const QString &name = unknown.first();
        // Only a first guess, kept when no argument matches: Qt reports the name without its
        // dashes.
        QString typed = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        for (const QString &argument : arguments) {
            // Cuts a value off, so --foo=bar is compared as --foo. For -rf.log the name is rf.log,
            // the guess --rf.log, and the match turns it into -rf.log, whose dot then brings the
            // hint about files.
            const QString option = argument.section(u'=', 0, 0);
            if (option == u'-' + name || option == QStringLiteral("--") + name) {
                typed = option;
                break;
            }
        }
        const bool fileName = typed.contains(u'.') || typed.contains(u'/');
        return fileName
                   ? QCoreApplication::translate("CommandLine",
                                                 "unknown option \"%1\" (a file of that name is "
                                                 "./%1, or follows --)")
                         .arg(typed)
                   : QCoreApplication::translate("CommandLine", "unknown option \"%1\"").arg(typed);
    }
    const QString error = parser.errorText();
    // Matches Qt's English wording: "Missing value after '--unit'." becomes: option "--unit" needs
    // a value. Text that fits neither pattern is returned unchanged.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(
        QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const QRegularExpressionMatch match = missing.match(error); match.hasMatch())
        return QCoreApplication::translate("CommandLine", "option \"%1\" needs a value")
            .arg(match.captured(1));
    if (const QRegularExpressionMatch match = unexpected.match(error); match.hasMatch())
        return QCoreApplication::translate("CommandLine", "option \"%1\" takes no value")
            .arg(match.captured(1));
    return error;
}

QString CommandLine::helpText() const {
    // The parser's own usage line names the program alone; ours names the subcommand.
    QString text = parser.helpText();
    // mid() keeps this newline and the new usage line ends in one too, which leaves a blank line
    // between usage and description.
    const qsizetype firstLineEnd = text.indexOf(u'\n');
    text = QCoreApplication::translate("CommandLine", "Usage: jotrix-log %1 [options] %2\n")
               .arg(m_command, m_syntax) +
           text.mid(firstLineEnd);
    return text.endsWith(u'\n') ? text : text + u'\n';
}
