#pragma once

#include <QString>

// The source file of the unit an entry names, for opening it in the IDE.
namespace UnitFile {

// The file of a stored UNIT: a lower-cased path without ".pas", a unit name without folder
// (an entry added while the review filtered on it) or a project file's name. Looked for in the
// folder the unit names, then beside the log (a log moved with its project, or written on
// another system); any case of the name on disk counts, as the log holds it lower-cased. Empty
// when no such file exists.
QString of(const QString &unit, const QString &logFileName);

} // namespace UnitFile
