#pragma once

#include <QString>

// Points the process's printer at a PDF file: what the reports print then goes there, on the
// paper of the default queue or of the locale. Needs the GUI application object.
void printIntoPdfFile(const QString &fileName);
