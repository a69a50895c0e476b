/*
 * Builds the whole log in memory from the entry number alone, so the same count gives the same
 * bytes on every run, then writes it to project1.log in the caller's directory. A second call with
 * the same directory replaces that file. A failed open or a short write ends the process through
 * qFatal, so callers get a path only after a full write.
 */
#include "BenchmarkLog.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
QByteArray twoDigits(int value) {
    return QByteArray::number(value).rightJustified(2, '0');
}
} // namespace

QString writeBenchmarkLog(const QTemporaryDir &dir, int entries) {
    const QString path = dir.filePath(QStringLiteral("project1.log"));
    QByteArray bytes = "[DEFAULTS]\r\nLOGCOUNT=" + QByteArray::number(entries) + "\r\n";
    for (int n = 1; n <= entries; ++n) {
        bytes += "[LOGENTRY" + QByteArray::number(n) + "]\r\n";
        bytes += "USER=" + QByteArray(n % 3 ? "anna" : "bob") + "\r\n";
        bytes += "UNIT=c:\\work\\demo\\unit" + QByteArray::number(n % 17) + "\r\n";
        // Days stay within 10 to 27, valid in every month: entry 20 gets 12/9/1997.
        bytes += "DATE=" + QByteArray::number(10 + n % 18) + "/" + QByteArray::number(1 + n % 12) +
                 "/" + QByteArray::number(1995 + n % 9) + "\r\n";
        bytes += "TIME=" + QByteArray::number(10 + n % 3) + ":" + QByteArray::number(10 + n % 50) +
                 (n % 2 ? " PM" : " AM") + "\r\n";
        // The same moment as every reader of ours reads it first.
        bytes += "MOMENT=" + QByteArray::number(1995 + n % 9) + "-" + twoDigits(1 + n % 12) + "-" +
                 twoDigits(10 + n % 18) + "T" + twoDigits((10 + n % 3) % 12 + (n % 2 ? 12 : 0)) +
                 ":" + twoDigits(10 + n % 50) + ":00+01:00\r\n";
        bytes += "ENTRY=Fixed the rounding of the totals\\rin the summary page, entry " +
                 QByteArray::number(n) + "\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark log");
    return path;
}
