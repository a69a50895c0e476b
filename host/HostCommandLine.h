#pragma once

#include <QString>
#include <QStringList>

// What the IDE's command line asks for. The IDE's own options are read before the windowing
// system starts, so that help, the version and the requests to a running IDE need no display.
struct HostCommandLine {
    enum class Request { Run, Help, Version, NewEntry, Review, UsageError };

    // From the arguments without the program's name. Options the windowing system takes
    // (-platform, -display, …) are left for it: files() keeps every other argument.
    static HostCommandLine parse(const QStringList &arguments);
    // The files to open from what the windowing system left of the arguments; sets error for
    // an option nobody knows.
    static QStringList files(const QStringList &remaining, QString *error);
    static QString usage();

    Request request = Request::Run;
    QString error; // of a UsageError
};
