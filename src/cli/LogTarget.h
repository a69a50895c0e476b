#pragma once

#include <QString>

// The log a command works on, named by its own path or by the project file beside it
// (project1.dpr names project1.log).
struct LogTarget {
    QString logFile;         // as given, or the project's name with "log" for its last three
    QString projectFileName; // full path, lower case: what report headings name
    QString projectName;     // without folder, lower case: the exports' project column

    // A name whose last three characters are "log", in any case, is the log itself; its
    // project is the .dpr or .dpk beside it when there is one, else the log stands for it.
    static LogTarget of(const QString &argument);

    // Empty when the log can be read; else why not, naming the file, for a command that
    // needs an existing log.
    QString unreadable() const;
};
