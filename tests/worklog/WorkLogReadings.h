#pragma once

#include "worklog/WorkLogEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <ostream>

// What a reader of every entry sees in a work log, in the order handed over.
struct WorkLogReading {
    QList<WorkLogEntry> entries;
    bool damaged = false;
    bool ordered = true; // the entries came in rising number order

    bool operator==(const WorkLogReading &) const = default;
};

void PrintTo(const WorkLogReading &reading, std::ostream *os);

// The reading of one parse of the whole file, section by section: what the block reader must
// give for every file.
WorkLogReading readWholeDocument(const QByteArray &bytes);
// The reading of WorkLogReader, blocks of about that many bytes.
WorkLogReading readInBlocks(const QString &fileName, qsizetype blockSize);
