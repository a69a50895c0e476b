#pragma once

#include <QStringList>

class TIniFile;

// What the add-in would show oddly or work around in a work log, one finding a line, as check
// reports them: lines that are not INI syntax, sections that stand twice, entries with missing
// keys or dates and times that do not convert, a LOGCOUNT missing, damaged or too low.
QStringList logFindings(const TIniFile &ini);
