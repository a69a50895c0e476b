#pragma once

#include "platform/rtl/IniDocument.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What the add-in would show oddly or work around in a work log, one finding a line, as check
// reports them: lines that are not INI syntax, sections that stand twice, entries with missing
// keys or dates and times that do not convert, a LOGCOUNT missing, damaged or too low.
struct LogFindings {
    IniDocument::Encoding encoding = IniDocument::Encoding::Utf8;
    qsizetype count = 0;
    // The findings in report order, each a line of UTF-8 ending in a line feed, in a few parts:
    // a long log may have one for every entry, and text of eight bits a character takes half
    // the room.
    std::vector<QByteArray> lines;
};

// The findings of the log in that file, read a block at a time as the other readers of a whole
// log read it, so that a long log is never held whole. blockSize as IniBlockReader takes it.
// Throws EInOutError naming the file when it cannot be read.
LogFindings logFindings(const QString &fileName, qsizetype blockSize = 0);
