#pragma once

#include <QStringList>

// The subcommands of jotrix-log. Each takes the arguments after its name and returns the exit
// status (ExitStatus.h). print lives in the drawing module (gui/DrawingCommands.h).
int listCommand(const QStringList &arguments);
int addCommand(const QStringList &arguments);
int editCommand(const QStringList &arguments);
int deleteCommand(const QStringList &arguments);
int exportCommand(const QStringList &arguments);
int summaryCommand(const QStringList &arguments);
int checkCommand(const QStringList &arguments);
int mergeCommand(const QStringList &arguments);
