#include "LogRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Every command with every option its help lists, each value in the forms a user may type,
// over the damaged and odd logs of the test data: whatever the answer, no run may die of a
// signal or end with a status the tool does not have. Each command runs on every log; the
// forms take the logs in turn, so that each meets one and the run stays short. An option or a
// command the help gains without forms here fails the test, so that it is covered from the start.

// What each command needs to run at all; the capitals are the positional and option values
// the forms below take turns in.
const QMap<QString, QStringList> baseArguments = {
    {"list", {"LOG"}},
    {"add", {"LOG", "--unit", "UNIT", "TEXT"}},
    {"edit", {"LOG", "N", "TEXT"}},
    {"delete", {"LOG", "N"}},
    {"export", {"LOG", "--to", "FILE"}},
    {"summary", {"LOG"}},
    // A port that is a file of the run's own folder: no printer of the machine prints.
    {"print", {"LOG", "--text-printer", "PORT"}},
    {"check", {"LOG"}},
    {"merge", {"BASE", "OURS", "THEIRS"}},
};

// The forms of each value, by the name the help gives it; the first is the one used while
// another value takes its turn.
const QMap<QString, QStringList> forms = {
    {"LOG",
     {"project1.log", "./project1.log", "project1.dpr", "-", "missing.log", ".", "notes.txt", ""}},
    {"BASE", {"project1.log", "ours.log", "missing.log", "."}},
    {"OURS", {"ours.log", "project1.log", "missing.log", "."}},
    {"THEIRS", {"project1.log", "ours.log", "missing.log", "."}},
    {"N", {"2", "1", "0", "-1", "2147483647", "2147483648", "x", ""}},
    {"TEXT", {"new text", "-", "", "two\nlines", "\x1b[2J\u202e", "\\x1b"}},
    {"UNIT", {"main", "", "folder/unit1.pas", "C:\\src\\unit1"}},
    {"NAME", {"anna", "", "nobody", "EPSON FX/LX/LQ"}},
    {"KEY", {"date", "time", "user", "unit", "entry", "number", "nosuch", ""}},
    {"DATE",
     {"2001-12-25", "today", "yesterday", "3d", "2w", "0d", "99999999d", "2001-13-45", "x", ""}},
    {"FORMAT", {"table", "csv", "json", "txt", "xls", "xlsx", "pdf", "xml", ""}},
    {"FILE",
     {"out.txt", "out.csv", "out.xls", "out.xlsx", "out.pdf", "out.json", "OUT.PDF", "-", ".",
      "project1.log", "missing/out.txt", ""}},
    {"PORT", {"printer.out", "/dev/null", "nosuchqueue", ""}},
    {"PATTERN", {"parser", "^Fixed|tests$", "(", "", "\\", "(a+)+$", "[[:alpha:]"}},
};

struct Option {
    QString name;
    QString value; // empty for a switch
};

QString helpOf(const QString &command) {
    return QString::fromUtf8(LogRun::run({command, "--help"}).out);
}

QStringList commandsOfHelp() {
    static const QRegularExpression line(QStringLiteral("^  ([a-z]+) "));
    QStringList commands;
    const QString help = QString::fromUtf8(LogRun::run({"--help"}).out);
    const QString list =
        help.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    for (const QString &text : list.split(u'\n')) {
        if (const QRegularExpressionMatch match = line.match(text); match.hasMatch())
            commands.append(match.captured(1));
    }
    return commands;
}

QList<Option> optionsOfHelp(const QString &help) {
    static const QRegularExpression line(
        QStringLiteral("^  (?:-\\w, )?--([a-z-]+)(?: <([^>]+)>)?"));
    QList<Option> options;
    for (const QString &text : help.split(u'\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch() && match.captured(1) != u"help")
            options.append({match.captured(1), match.captured(2)});
    }
    return options;
}

// The base arguments with each capital replaced by its first form, but for those given.
QStringList filled(const QString &command, const QMap<QString, QString> &chosen = {}) {
    QStringList arguments{command};
    for (const QString &argument : baseArguments.value(command)) {
        if (!forms.contains(argument) || argument.startsWith(u"--"))
            arguments.append(argument);
        else
            arguments.append(chosen.value(argument, forms.value(argument).first()));
    }
    return arguments;
}

struct Case {
    QStringList arguments;
    QString log; // the damaged log the run's project1.log is a copy of
};

std::vector<Case> casesOver(const QStringList &logs) {
    std::vector<Case> cases;
    const auto add = [&](QStringList arguments) {
        cases.push_back({std::move(arguments), logs.at(qsizetype(cases.size()) % logs.size())});
    };
    for (const QString &command : commandsOfHelp()) {
        if (!baseArguments.contains(command)) {
            ADD_FAILURE() << "the help lists \"" << command.toStdString()
                          << "\": give it its base arguments here";
            continue;
        }
        for (const QString &log : logs)
            cases.push_back({filled(command), log});
        add({command, "--help"});
        for (const QString &value : baseArguments.value(command)) {
            if (!forms.contains(value))
                continue;
            for (const QString &form : forms.value(value))
                add(filled(command, {{value, form}}));
        }
        for (const Option &option : optionsOfHelp(helpOf(command))) {
            const QString name = QStringLiteral("--") + option.name;
            if (option.value.isEmpty()) {
                add(filled(command) << name);
                add(filled(command) << name << name);
                continue;
            }
            if (!forms.contains(option.value)) {
                ADD_FAILURE() << command.toStdString() << " " << name.toStdString() << " takes "
                              << option.value.toStdString() << ": give the test its forms";
                continue;
            }
            QStringList base = filled(command);
            const qsizetype given = base.indexOf(name);
            if (given >= 0)
                base.remove(given, 2);
            for (const QString &form : forms.value(option.value))
                add(QStringList(base) << name << form);
            add(QStringList(base) << name + u'=' + forms.value(option.value).first());
            add(QStringList(base) << name); // without its value
        }
    }
    return cases;
}

// The logs of the test data that are damaged or odd in some way, and the plain one.
QStringList testLogs() {
    QStringList logs;
    for (const char *folder : {"/worklog", "/cli"}) {
        const QDir dir(QStringLiteral(JOTRIX_TEST_DATA) + QLatin1StringView(folder));
        for (const QString &name : dir.entryList({"*.log"}, QDir::Files, QDir::Name))
            logs.append(dir.filePath(name));
    }
    return logs;
}

struct Finding {
    Case run;
    LogRun result;
};

LogRun runInFolderOfItsOwn(const Case &c) {
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    QFile::copy(c.log, dir.filePath("project1.log"));
    QFile::copy(QStringLiteral(JOTRIX_TEST_DATA "/cli/project1.log"), dir.filePath("ours.log"));
    for (const char *name : {"project1.log", "ours.log"})
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    QFile(dir.filePath("project1.dpr")).open(QIODevice::WriteOnly);
    QFile input(c.log);
    input.open(QIODevice::ReadOnly);
    return LogRun::run(c.arguments, input.readAll(), folder.path());
}

std::string described(const Case &c) {
    return (QStringLiteral("jotrix-log ") + c.arguments.join(u' ') + QStringLiteral(" on ") +
            QFileInfo(c.log).fileName())
        .toStdString();
}

TEST(EveryOptionTest, NoRunOverADamagedLogDies) {
    const QStringList logs = testLogs();
    ASSERT_GT(logs.size(), 10);
    const std::vector<Case> cases = casesOver(logs);
    ASSERT_GT(cases.size(), 300u);

    std::atomic<std::size_t> next = 0;
    std::mutex found;
    std::vector<Finding> findings;
    const auto work = [&] {
        for (std::size_t i = next++; i < cases.size(); i = next++) {
            LogRun result = runInFolderOfItsOwn(cases[i]);
            if (result.exitCode >= 0 && result.exitCode <= 2)
                continue;
            const std::lock_guard lock(found);
            findings.push_back({cases[i], std::move(result)});
        }
    };
    std::vector<std::thread> workers;
    for (unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u); n > 0; --n)
        workers.emplace_back(work);
    for (std::thread &worker : workers)
        worker.join();

    for (const Finding &f : findings)
        ADD_FAILURE() << described(f.run)
                      << (f.result.crashed ? ": killed by a signal" : ": status ")
                      << (f.result.crashed ? std::string() : std::to_string(f.result.exitCode))
                      << "\n"
                      << f.result.err.toStdString();
}

} // namespace
