#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/LocalText.h"
#include "cli/LogsInWork.h"
#include "platform/rtl/LastResort.h"
#include "platform/rtl/ProgramVersion.h"
#include "platform/rtl/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

struct Command {
    const char *name;
    // None for a command that always draws (drawingModule()).
    int (*run)(const QStringList &);
    const char *summary;
};

const Command commands[] = {
    {"list", listCommand,
     QT_TRANSLATE_NOOP("jotrix-log",
                       "Lists the entries as the review shows them (table, csv, json).")},
    {"add", addCommand,
     QT_TRANSLATE_NOOP("jotrix-log", "Appends an entry, as the entry dialog does.")},
    {"edit", editCommand, QT_TRANSLATE_NOOP("jotrix-log", "Replaces the text of an entry.")},
    {"delete", deleteCommand, QT_TRANSLATE_NOOP("jotrix-log", "Deletes an entry.")},
    {"export", exportCommand,
     QT_TRANSLATE_NOOP("jotrix-log",
                       "Writes the review's text, csv, xls or xlsx export, or a PDF report.")},
    {"summary", summaryCommand,
     QT_TRANSLATE_NOOP("jotrix-log", "Entries per user and unit, with dates and totals.")},
    {"print", nullptr,
     QT_TRANSLATE_NOOP("jotrix-log", "Prints the log report on a text-mode printer.")},
    {"check", checkCommand,
     QT_TRANSLATE_NOOP("jotrix-log", "Reports what the add-in would show oddly or work around.")},
    {"merge", mergeCommand,
     QT_TRANSLATE_NOOP("jotrix-log", "Three-way merge of work logs, as a git merge driver.")},
};

QString usage() {
    QString text = QCoreApplication::translate(
        "jotrix-log",
        "Usage: jotrix-log <command> [options] [arguments]\n\n"
        "The work log of a project from the command line. A log is named by its path or by "
        "the project file beside it (project1.dpr names project1.log).\n\nCommands:\n");
    for (const Command &command : commands)
        text += QStringLiteral("  %1%2\n")
                    .arg(QString::fromLatin1(command.name).leftJustified(9))
                    .arg(QCoreApplication::translate("jotrix-log", command.summary));
    text += QCoreApplication::translate(
        "jotrix-log", "\nOptions:\n  -h, --help     Shows this help; \"jotrix-log help "
                      "<command>\" shows a command's.\n  -V, --version  Shows the version.\n\n"
                      "Exit status: 0 done, 1 done with conflicts or problems found, 2 "
                      "usage or input error.\n");
    return text;
}

// Printing needs the GUI application (fonts, the PDF writer) and the printer; it runs in a
// module of its own, so that everything else starts without widgets or printing loaded.
bool draws(const QStringList &arguments) {
    if (arguments.size() < 2)
        return false;
    if (arguments.at(1) == u"print")
        return true;
    if (arguments.at(1) != u"export" && arguments.at(1) != u"summary")
        return false;
    for (const QString &argument : arguments) {
        if (argument.endsWith(QLatin1StringView("pdf"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Run from cron or su, there is no runtime folder of this user's session, and the GUI
// application would warn about it on stderr. Nothing of the run needs to outlive it, so a
// private folder for the run does.
std::unique_ptr<QTemporaryDir> privateRuntimeFolderWhenNeeded() {
    const QString current = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo folder(current);
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    if (!current.isEmpty() && folder.isDir() && folder.ownerId() == ::geteuid() &&
        folder.permissions() == ownerOnly)
        return nullptr;
    auto replacement = std::make_unique<QTemporaryDir>();
    if (!replacement->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(replacement->path()));
    return replacement;
}

// The drawing module sits beside the program, or in the package's folder once installed. It is
// opened by its full path: a sanitizer's dlopen searches its own run path, not the program's.
void *openDrawingModule() {
    char program[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0)
        return dlopen("libjotrix_log_drawing.so", RTLD_NOW | RTLD_LOCAL);
    QByteArray folder(program, length);
    folder.truncate(folder.lastIndexOf('/'));
    void *module = nullptr;
    for (const QByteArray &place : {folder, folder + "/" JOTRIX_PACKAGE_DIR_FROM_PROGRAM}) {
        module = dlopen(place + "/libjotrix_log_drawing.so", RTLD_NOW | RTLD_LOCAL);
        if (module)
            break;
    }
    return module;
}

// The drawing module runs the whole command, from its application object on.
int runInDrawingModule(int argc, char **argv) {
    void *module = openDrawingModule();
    using Run = int (*)(int, char **, const char *);
    Run run = module ? reinterpret_cast<Run>(dlsym(module, "jotrixLogDraw")) : nullptr;
    if (!run) {
        Console::error(
            QCoreApplication::translate("jotrix-log", "cannot load the part that prints: %1")
                .arg(QString::fromLocal8Bit(dlerror())));
        return esError;
    }
    return run(argc, argv, JOTRIX_VERSION);
}

int run(int argc, char **argv) {
    // "jotrix-log help list" is "jotrix-log list --help", as git has it.
    if (argc == 3 && qstrcmp(argv[1], "help") == 0) {
        static char helpOption[] = "--help";
        char *again[] = {argv[0], argv[2], helpOption, nullptr};
        return run(3, again);
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        QString cause;
        const std::optional<QString> argument = localText(argv[i], &cause);
        if (!argument) {
            Console::error(
                QCoreApplication::translate("jotrix-log", "argument %1 cannot be read: %2")
                    .arg(i)
                    .arg(cause));
            return esError;
        }
        arguments.append(*argument);
    }
    if (draws(arguments)) {
        const std::unique_ptr<QTemporaryDir> runtimeFolder = privateRuntimeFolderWhenNeeded();
        return runInDrawingModule(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("jotrix-log"));
    QCoreApplication::setApplicationVersion(QStringLiteral(JOTRIX_VERSION));
    installTranslations();

    const QString first = arguments.value(1);
    if (first == u"--version" || first == u"-V" || first == u"-v") {
        Console::print(programVersionText("jotrix-log", JOTRIX_VERSION));
        return esDone;
    }
    if (first == u"--help" || first == u"-h" || first == u"help") {
        Console::print(usage());
        return esDone;
    }
    for (const Command &command : commands) {
        if (first == QLatin1StringView(command.name) && command.run)
            return LogsInWork::run([&] { return command.run(arguments.mid(2)); });
    }
    Console::error(
        first.isEmpty() ? QCoreApplication::translate("jotrix-log", "no command given")
        : first.startsWith(u'-')
            ? QCoreApplication::translate("jotrix-log", "unknown option \"%1\"").arg(first)
            : QCoreApplication::translate("jotrix-log", "\"%1\" is not a command").arg(first));
    std::fputs(usage().toUtf8().constData(), stderr);
    return esError;
}

} // namespace

int main(int argc, char **argv) {
    // A few arenas for every thread spare each the mapping and growing of a heap of its own;
    // one alone would have the threads of a long log wait for each other.
    mallopt(M_ARENA_MAX, 4);
    // Under a limit on file sizes (ulimit -f) a write past it is to fail as any other, so that
    // the safe write keeps the old file and says why, rather than the signal ending the run.
    std::signal(SIGXFSZ, SIG_IGN);
    const int status = runToTheEnd("jotrix-log", [&] { return run(argc, argv); });
    // Once the output is out, the system takes back what the run holds at once: no idle thread
    // is woken to be joined, no block freed one by one.
    Console::finish();
    std::fflush(nullptr);
    std::_Exit(status);
}
