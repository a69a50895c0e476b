#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// What a path names on the disk, for writers and readers that must not take one kind of file
// for another.
namespace FileKind {

// The file at the end of the path's symbolic links, each read relative to the folder of the
// link that holds it; the path itself when it is no link. A chain still not ended after 40
// links stops there, and the open that follows fails as the system says.
QString finalTarget(const QString &fileName);

// "it is a folder", "it is a device", "it is a pipe", "it is a socket"; empty for a regular
// file.
QString notRegular(mode_t mode);

// Opens the file for reading without waiting on a pipe or a device, and refuses any file but a
// regular one, as the opened descriptor tells. False with the cause in *cause (the system's
// words for a file that cannot be opened, then errno tells which).
bool openRegular(QFile &file, QString *cause);

} // namespace FileKind
