/*
 * Writes one damaged log to a temporary file and checks that logFindings gives the same text,
 * count and encoding for each of several block sizes. The two constants are a pair: line numbers,
 * section spellings and the entry count in the expected text follow from the log, so changing one
 * means changing the other.
 */
#include "cli/LogFindings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Damage spread over a log, with repeats whose own faults are not told.
const QByteArray damagedLog = "garbage before\r\n"
                              "[DEFAULTS]\r\nLOGCOUNT=1\r\n"
                              "[LOGENTRY1]\r\nUSER=anna\r\nENTRY=a\r\n"
                              "[Other]\r\nnot ini\r\n\r\n"
                              "[logentry1]\r\nUSER=bob\r\n"
                              "[LOGENTRY2]\r\nUSER=c\r\nUNIT=u\r\nENTRY=e\r\n"
                              "[OTHER]\r\n; note\r\n"
                              "[defaults]\r\nLOGCOUNT=9\r\n"
                              "[LOGENTRY3]\r\nUSER=x\r\n"
                              "[LogEntry3]\r\n"
                              "[OTHER]\r\n"
                              "tail junk";

// The order is part of the check: bad lines, repeated sections, missing keys, then the counter.
// [OTHER] repeats [Other] twice but is told once. LOGCOUNT=9 stands in a repeated section, so the
// 1 from the first copy is held against entry 3.
const QByteArray damagedLogFindings =
    "line 1 is not INI syntax: garbage before\n"
    "line 8 is not INI syntax: not ini\n"
    "line 24 is not INI syntax: tail junk\n"
    "[logentry1] stands more than once; only its first copy is read and written\n"
    "[OTHER] stands more than once; only its first copy is read and written\n"
    "[defaults] stands more than once; only its first copy is read and written\n"
    "[LogEntry3] stands more than once; only its first copy is read and written\n"
    "[LOGENTRY1] has no UNIT, DATE, TIME\n"
    "[LOGENTRY2] has no DATE, TIME\n"
    "[LOGENTRY3] has no UNIT, DATE, TIME, ENTRY\n"
    "LOGCOUNT 1 is below the highest entry number, 3; the next entry gets number 4\n";

// The log is read a block at a time: the findings must not depend on where the blocks are cut,
// down to a block for every section.
TEST(LogFindingsTest, AreTheSameWhereverTheLogIsCut) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.log"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(damagedLog), damagedLog.size());
    // Flushes what QFile still buffers, since logFindings gets only the path.
    file.close();
    for (const qsizetype blockSize : {0, 1, 30, 100}) {
        const LogFindings findings = logFindings(path, blockSize);
        // Joined before comparing, so the split into parts may vary with the block size.
        QByteArray lines;
        for (const QByteArray &part : findings.lines)
            lines += part;
        EXPECT_EQ(lines.toStdString(), damagedLogFindings.toStdString())
            << "blocks of " << blockSize;
        EXPECT_EQ(findings.count, damagedLogFindings.count('\n')) << "blocks of " << blockSize;
        EXPECT_EQ(findings.encoding, IniDocument::Encoding::Utf8);
    }
}

} // namespace
