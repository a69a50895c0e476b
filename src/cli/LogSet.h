#pragma once

#include "cli/LogTarget.h"

#include <QList>
#include <QStringList>

// The logs a reading command lists together, from the names given: logs and project files as
// LogTarget takes them, project groups (.bpg: each project they name) and, recursively, folders
// (the log of every .dpr and .dpk below them that has one).
namespace LogSet {

// True when the name stands for a set of logs rather than one: a project group, or a folder to
// walk through.
bool namesSeveral(const QString &argument, bool recursive);

// The logs named, in the order given, each once. A name that gives no log is told on stderr,
// naming the file and the cause, and counted in *unreadable.
QList<LogTarget> expand(const QStringList &arguments, bool recursive, int *unreadable);

// The project files a project group names, in its order: each "target: file.dpr" (or .dpk)
// rule, relative to the group's folder.
QStringList groupProjects(const QString &groupFile, const QByteArray &source);

} // namespace LogSet
