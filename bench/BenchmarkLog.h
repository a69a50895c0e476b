#pragma once

#include <QString>

class QTemporaryDir;

// A work log of n entries as the entry dialog writes them, in dir: a few users and units,
// two-line texts, many entries sharing a date and a time, each with its MOMENT. Returns the file's
// path.
QString writeBenchmarkLog(const QTemporaryDir &dir, int entries);
