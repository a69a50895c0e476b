/*
 * Builds the whole log in memory as CRLF text, deriving the varying fields from the entry number,
 * so one count gives the same bytes on every run.
 */
#include "BenchmarkLog.h"

#include <QFile>
#include <QTemporaryDir>

QString writeBenchmarkLog(const QTemporaryDir &dir, int entries) {
    const QString path = dir.filePath(QStringLiteral("project1.log"));
    QByteArray bytes = "[DEFAULTS]\r\nLOGCOUNT=" + QByteArray::number(entries) + "\r\n";
    for (int n = 1; n <= entries; ++n) {
        bytes += "[LOGENTRY" + QByteArray::number(n) + "]\r\n";
        bytes += "USER=" + QByteArray(n % 3 ? "anna" : "bob") + "\r\n";
        bytes += "UNIT=c:\\work\\demo\\unit" + QByteArray::number(n % 17) + "\r\n";
        // The first number runs from 10 to 27, the second from 1 to 12 and the year from 1995 to
        // 2003; entry 1 gets 11/2/1996. The combination repeats every 36 entries.
        bytes += "DATE=" + QByteArray::number(10 + n % 18) + "/" + QByteArray::number(1 + n % 12) +
                 "/" + QByteArray::number(1995 + n % 9) + "\r\n";
        bytes += "TIME=" + QByteArray::number(10 + n % 3) + ":" + QByteArray::number(10 + n % 50) +
                 (n % 2 ? " PM" : " AM") + "\r\n";
        // The doubled backslash writes a backslash and an r, not a carriage return, so the entry
        // stays on one line.
        bytes += "ENTRY=Fixed the rounding of the totals\\rin the summary page, entry " +
                 QByteArray::number(n) + "\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark log");
    return path;
}
