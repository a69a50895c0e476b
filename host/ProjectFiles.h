#pragma once

#include <QString>
#include <QStringList>

// What the IDE reads from its project files. Paths come back absolute, with forward slashes,
// resolved against the folder of the file that names them.
namespace ProjectFiles {

// The units of a project (.dpr) or package (.dpk): every "Name in 'File.pas'" of its uses or
// contains clause, in order.
QStringList projectUnits(const QString &projectFile, const QByteArray &source);
// The projects of a project group (.bpg): every "Target: File.dpr" rule, in order.
QStringList groupProjects(const QString &groupFile, const QByteArray &source);

} // namespace ProjectFiles
