#pragma once

#include <QString>

#include <optional>

// The log a command works on, named by its own path or by the project file beside it
// (project1.dpr names project1.log).
struct LogTarget {
    QString logFile;         // as given, or the project's name with "log" for its last three
    QString projectFileName; // full path, lower case: what report headings name
    QString projectName;     // without folder, lower case: the exports' project column

    // A name whose last three characters are "log", in any case, is the log itself; its
    // project is the .dpr or .dpk beside it when there is one, else the log stands for it.
    static LogTarget of(const QString &argument);

    // The target of a command that needs an existing log; nothing, after telling why on
    // stderr, naming the file, when the log cannot be read.
    static std::optional<LogTarget> existing(const QString &argument);
};
