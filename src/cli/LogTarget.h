#pragma once

#include <QString>

#include <optional>

// The log a command works on, named by its own path or by the project file beside it
// (project1.dpr names project1.log).
struct LogTarget {
    QString logFile;         // as given, or the project's name with "log" for its last three
    QString projectFileName; // full path, lower case: what report headings name
    QString projectName;     // without folder, lower case: the exports' project column

    // The target of a command that needs an existing log; nothing, after telling why on
    // stderr, naming the file, when the log cannot be read or the name is none of a log.
    static std::optional<LogTarget> existing(const QString &argument);
    // The target of a command that may create the log: a .log name, or an existing project
    // file's; nothing, after telling why on stderr, for any other name (notes.txt would create
    // notes.log, /dev/zero /dev/zlog) or a log that cannot be reached.
    static std::optional<LogTarget> forWriting(const QString &argument);

private:
    // A name ending in ".log", in any case, is the log itself; its project is the .dpr or .dpk
    // beside it when there is one, else the log stands for it. A .dpr or .dpk name is the
    // project's.
    static LogTarget of(const QString &argument);
    // of(argument) for a name of a log or a project, the project existing where asked.
    static std::optional<LogTarget> named(const QString &argument, bool projectMustExist);
};
