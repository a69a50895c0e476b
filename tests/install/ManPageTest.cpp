#include <QProcessEnvironment>
#include <QRegularExpression>

#include "InstalledTree.h"

namespace {

QString oneSpaced(const QString &text) {
    return text.simplified();
}

// What one invocation of a program's help says: its paragraphs, and each entry of its option,
// argument and command lists with the wrapped lines of its description joined again.
struct HelpEntry {
    QString term;
    QString description;
};
struct HelpText {
    QStringList paragraphs;
    QList<HelpEntry> entries;
    QStringList commands;
};

HelpText helpOf(const QStringList &invocation) {
    const Finished help =
        runToEnd(QStringLiteral(JOTRIX_BIN_DIR "/") + invocation.first(), invocation.mid(1), 10000);
    HelpText text;
    bool inList = false;
    bool inCommands = false;
    for (const QString &line : QString::fromUtf8(help.output).split(u'\n')) {
        static const QRegularExpression entry(QStringLiteral("^  (\\S+(?: \\S+)*)(?: {2,}(.*))?$"));
        const QRegularExpressionMatch match = entry.match(line);
        if (line.isEmpty() || line.startsWith(QLatin1StringView("Usage: "))) {
            inList = false;
        } else if (line.endsWith(u':') && !line.startsWith(u' ')) {
            inList = true;
            inCommands = line == u"Commands:";
        } else if (inList && match.hasMatch()) {
            text.entries.append({match.captured(1), match.captured(2)});
            if (inCommands)
                text.commands.append(match.captured(1));
        } else if (inList) {
            text.entries.last().description += u' ' + line.trimmed();
        } else if (line.startsWith(QLatin1StringView("QStandardPaths"))) {
            // the platform's own remark on standard error, not the help
        } else {
            text.paragraphs.append(line);
        }
    }
    return text;
}

// A page as man shows it, on lines long enough that nothing is hyphenated.
struct Rendered {
    int exitCode = -1;
    QString text;
    QString warnings;
};

Rendered render(const QStringList &arguments, const QString &manPath = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("2000"));
    environment.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
    environment.remove(QStringLiteral("MAN_KEEP_FORMATTING"));
    if (!manPath.isEmpty())
        environment.insert(QStringLiteral("MANPATH"), manPath);
    QProcess man;
    man.setProcessEnvironment(environment);
    man.start(QStringLiteral("man"), arguments);
    Rendered rendered;
    if (!man.waitForFinished(30000))
        return rendered;
    rendered.exitCode = man.exitCode();
    rendered.text = QString::fromUtf8(man.readAllStandardOutput());
    rendered.warnings = QString::fromUtf8(man.readAllStandardError());
    return rendered;
}

// The manual pages are the help: each page holds every paragraph and every option, argument
// and command the program's help shows, and man renders it without a warning.
TEST_F(Installed, EachManPageSaysWhatTheHelpSays) {
    const QString manDir = file(QStringLiteral("share/man/man1/"));
    QList<QPair<QString, QStringList>> pages = {
        {QStringLiteral("jotrix-log"), {QStringLiteral("jotrix-log"), QStringLiteral("--help")}},
        {QStringLiteral("jotrix-ide"), {QStringLiteral("jotrix-ide"), QStringLiteral("--help")}},
    };
    const QStringList commands = helpOf(pages.first().second).commands;
    ASSERT_TRUE(commands.contains(QStringLiteral("list"))) << commands.join(u' ').toStdString();
    for (const QString &command : commands)
        pages.append({QStringLiteral("jotrix-log-") + command,
                      {QStringLiteral("jotrix-log"), command, QStringLiteral("--help")}});

    for (const auto &[name, invocation] : pages) {
        SCOPED_TRACE(name.toStdString());
        const Rendered page = render({QStringLiteral("--warnings"), QStringLiteral("-l"),
                                      manDir + name + QStringLiteral(".1.gz")});
        ASSERT_EQ(page.exitCode, 0) << page.warnings.toStdString();
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warnings.toStdString();
        const QString shown = oneSpaced(page.text);
        EXPECT_TRUE(shown.startsWith(name.toUpper() + QStringLiteral("(1)")))
            << shown.left(80).toStdString();

        const HelpText help = helpOf(invocation);
        ASSERT_FALSE(help.entries.isEmpty());
        for (const QString &paragraph : help.paragraphs)
            EXPECT_TRUE(
                shown.contains(oneSpaced(paragraph).remove(QStringLiteral("Exit status: "))))
                << paragraph.toStdString();
        for (const HelpEntry &entry : help.entries) {
            // An option's value is shown in italics, without the brackets.
            const QString term = QString(entry.term).remove(u'<').remove(u'>');
            EXPECT_TRUE(shown.contains(help.commands.contains(entry.term)
                                           ? QStringLiteral("jotrix-log-") + entry.term +
                                                 QStringLiteral("(1)")
                                           : term))
                << entry.term.toStdString();
            EXPECT_TRUE(shown.contains(oneSpaced(entry.description)))
                << entry.description.toStdString();
        }
    }
}

// man finds an installed command's page as it finds git's: "man jotrix-log list".
TEST_F(Installed, ManFindsACommandsPageByTheCommandsName) {
    const Rendered page = render({QStringLiteral("jotrix-log"), QStringLiteral("list")},
                                 file(QStringLiteral("share/man")));
    ASSERT_EQ(page.exitCode, 0) << page.warnings.toStdString();
    EXPECT_TRUE(oneSpaced(page.text).startsWith(QStringLiteral("JOTRIX-LOG-LIST(1)")))
        << page.text.left(200).toStdString();
    EXPECT_TRUE(page.text.contains(QStringLiteral("jotrix-log list [options] LOG")));
}

// A program's page teaches by example and names what it reads: its EXAMPLES are the README's,
// a command's page has that command's own, and both programs say where the settings, the log
// and the catalogues are and which variables they follow.
TEST_F(Installed, ThePagesShowTheReadmesExamplesTheFilesAndTheEnvironment) {
    const QString manDir = file(QStringLiteral("share/man/man1/"));
    const struct {
        const char *page;
        QStringList shows;
    } pages[] = {
        {"jotrix-log",
         {"EXAMPLES", "jotrix-log list project1.dpr as the review shows it, newest first",
          "jotrix-log merge", "FILES", "HKEY_CURRENT_USER.ini", "PROJECT.log",
          "share/jotrix/translations", "ENVIRONMENT", "PAGER", "XDG_CONFIG_HOME", "LANGUAGE",
          "LANG"}},
        {"jotrix-log-export",
         {"EXAMPLES", "jotrix-log export project1.log --to log.xlsx .txt, .csv, .xls, .xlsx"}},
        {"jotrix-ide",
         {"EXAMPLES", "jotrix-ide --new-entry", "FILES", "HKEY_CURRENT_USER.ini", "ENVIRONMENT",
          "LANGUAGE", "Ctrl+Q", "Ctrl+W", "Jotrix Control Panel", "$XDG_CONFIG_HOME/jotrix/"}},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        const Rendered rendered =
            render({QStringLiteral("-l"),
                    manDir + QLatin1StringView(page.page) + QStringLiteral(".1.gz")});
        ASSERT_EQ(rendered.exitCode, 0) << rendered.warnings.toStdString();
        const QString shown = oneSpaced(rendered.text);
        for (const QString &text : page.shows)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString();
    }
    // A command's page keeps to its own command.
    const QString list = oneSpaced(
        render({QStringLiteral("-l"), manDir + QStringLiteral("jotrix-log-list.1.gz")}).text);
    EXPECT_FALSE(list.contains(QStringLiteral("jotrix-log export project1.log")));
}

} // namespace
