/*
 * Runs jotrix-log and compares what it prints for help, version and wrong options with fixed text
 * or with the output of an equivalent call. No project folder is set up: the runs ask for help or
 * the version, or must fail on their options.
 */
#include "CliFixture.h"

#include <gtest/gtest.h>

namespace {

// The habits of git and its peers that users bring to the tool.
TEST(CommandLineHabits, HelpCommandShowsThatCommandsHelp) {
    for (const char *command : {"list", "export", "summary", "print", "merge"}) {
        SCOPED_TRACE(command);
        const LogRun help = LogRun::run({QStringLiteral("help"), QLatin1String(command)});
        const LogRun option = LogRun::run({QLatin1String(command), QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0);
        // The blank after the command makes the whole word match, not just the start of a longer
        // one.
        EXPECT_TRUE(help.out.startsWith("Usage: jotrix-log " + QByteArray(command) + " "))
            << help.out.toStdString();
        EXPECT_EQ(help.out, option.out);
    }
}

// The list of commands names every file export writes, as its own help does.
TEST(CommandLineHabits, CommandListNamesEveryExportFormat) {
    const LogRun help = LogRun::run({QStringLiteral("--help")});
    // The line end and two blanks in the search find the command at the start of its own line, not
    // the word somewhere in a description. The later search for the line's end starts at 1 to pass
    // over that first line end.
    const QByteArray exportLine = help.out.mid(help.out.indexOf("\n  export "));
    // "xls " keeps its blank, since "xlsx" alone would otherwise satisfy it.
    for (const char *format : {"text", "csv", "xls ", "xlsx", "PDF"})
        EXPECT_TRUE(exportLine.left(exportLine.indexOf('\n', 1)).contains(format))
            << format << ": " << help.out.toStdString();
}

TEST(CommandLineHabits, DashCapitalVIsTheVersion) {
    const LogRun shortOption = LogRun::run({QStringLiteral("-V")});
    EXPECT_EQ(shortOption.exitCode, 0);
    EXPECT_TRUE(shortOption.out.startsWith("jotrix-log ")) << shortOption.out.toStdString();
    EXPECT_EQ(shortOption.out, LogRun::run({QStringLiteral("--version")}).out);
}

// Usage errors in the tool's words, with a pointer to the help, exit status 2.
TEST(CommandLineHabits, UsageErrorsAreInTheToolsWords) {
    const struct {
        QStringList arguments;
        const char *err;
    } cases[] = {
        {{"list", "x.log", "--colour"}, "jotrix-log: list: unknown option \"--colour\"\n"},
        {{"list", "x.log", "-q"}, "jotrix-log: list: unknown option \"-q\"\n"},
        {{"export", "x.log", "--to"}, "jotrix-log: export: option \"--to\" needs a value\n"},
        {{"--colour"}, "jotrix-log: unknown option \"--colour\"\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const LogRun run = LogRun::run(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // Only the start is compared, which leaves room for the pointer to the help after it.
        EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
        // contains minds the case: the tool's own "unknown" passes, while a capitalised message
        // such as that of Qt's QCommandLineParser fails.
        EXPECT_FALSE(run.err.contains("Unknown")) << run.err.toStdString();
    }
}

} // namespace
