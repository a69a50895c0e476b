#include "worklog/WorkLogFile.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"
#include "platform/rtl/IniFileAppend.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

WorkLogEntry newEntry(const char *text, const char *moment = "") {
    return {0,
            QStringLiteral("anna"),
            QStringLiteral("c:\\work\\demo\\unit1"),
            QStringLiteral("25/12/2001"),
            QStringLiteral("03:45 PM"),
            QString::fromUtf8(text),
            QString::fromUtf8(moment)};
}

// What an append writes when it reads and rewrites the whole file: the number after the
// highest of LOGCOUNT and every entry's, LOGCOUNT set to it and the entry's section added.
QByteArray rewrittenWhole(const QString &path, const WorkLogEntry &entry, int *number) {
    TIniFile ini(path);
    int highest =
        qMax(0, ini.ReadInteger(QStringLiteral("DEFAULTS"), QStringLiteral("LOGCOUNT"), 0));
    for (const QString &section : ini.ReadSections())
        highest = qMax(highest, WorkLogFile::entryNumberOf(QStringView(section)));
    *number = highest + 1;
    const QString section = WorkLogFile::sectionName(*number);
    ini.BeginUpdate();
    ini.WriteInteger(QStringLiteral("DEFAULTS"), QStringLiteral("LOGCOUNT"), *number);
    ini.WriteString(section, QStringLiteral("USER"), entry.user);
    ini.WriteString(section, QStringLiteral("UNIT"), entry.unit);
    ini.WriteString(section, QStringLiteral("DATE"), entry.date);
    ini.WriteString(section, QStringLiteral("TIME"), entry.time);
    if (!entry.moment.isEmpty())
        ini.WriteString(section, QStringLiteral("MOMENT"), entry.moment);
    ini.WriteString(section, QStringLiteral("ENTRY"), entry.entry);
    ini.EndUpdate();
    return readBytes(path);
}

struct AppendCase {
    const char *name;
    QByteArray log;
    const char *text;
    bool inPlace; // changed at its head and end, the rest copied
};

void PrintTo(const AppendCase &c, std::ostream *out) {
    *out << c.name;
}

const QByteArray usual = "[DEFAULTS]\r\nLOGCOUNT=2\r\n"
                         "[LOGENTRY1]\r\nUSER=bob\r\nUNIT=main\r\nENTRY=first\r\n"
                         "[LOGENTRY2]\r\nUSER=bob\r\nUNIT=main\r\nENTRY=second\r\n";

const AppendCase appendCases[] = {
    {"Usual", usual, "third", true},
    {"LineFeeds", "[DEFAULTS]\nLOGCOUNT=1\n[LOGENTRY1]\nENTRY=a\n", "b", true},
    {"CarriageReturns", "[DEFAULTS]\rLOGCOUNT=1\r[LOGENTRY1]\rENTRY=a\r", "b", true},
    // The last line gets its end before the new section.
    {"NoLastLineEnd", "[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nENTRY=a", "b", true},
    {"ByteOrderMark", "\xEF\xBB\xBF[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nENTRY=a\r\n", "b",
     true},
    // The key goes after the section's last line that is not blank.
    {"NoLogCount", "[DEFAULTS]\r\nOTHER=x\r\n\r\n; kept\r\n[LOGENTRY4]\r\nENTRY=a\r\n", "b", true},
    {"LogCountBelowTheEntries",
     "[DEFAULTS]\r\nLOGCOUNT=2\r\n[LOGENTRY9]\r\nENTRY=a\r\n[LOGENTRY3]\r\nENTRY=b\r\n", "c", true},
    {"LogCountAboveTheEntries", "[defaults]\r\nlogcount= 41 \r\n[LOGENTRY1]\r\nENTRY=a\r\n", "b",
     true},
    {"LinesBeforeTheFirstSection", "; a log\r\nstray\r\n[DEFAULTS]\r\nLOGCOUNT=1\r\n", "b", true},
    {"DefaultsAloneWithoutLineEnd", "[DEFAULTS]\r\nLOGCOUNT=7", "b", true},
    {"SecondDefaults",
     "[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nENTRY=a\r\n[DEFAULTS]\r\nLOGCOUNT=50\r\n", "b",
     true},
    {"Utf8Text", "[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nENTRY=caf\xC3\xA9\r\n",
     "se\xC3\xB1or \xE2\x82\xAC", true},
    {"Utf8TextIntoAscii", usual, "\xE2\x9C\x93 done", true},
    {"UnparsedLineKept", "[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nnot a line\r\nENTRY=a\r\n",
     "b", true},
    // Rewritten whole: another encoding, another first section, or a file without sections.
    {"Windows1252", "[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nENTRY=caf\xE9\r\n", "b", false},
    {"Windows1252GetsUtf8", "[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nENTRY=caf\xE9\r\n",
     "\xE2\x82\xAC", false},
    {"Utf16",
     QByteArray("\xFF\xFE[\0D\0E\0F\0A\0U\0L\0T\0S\0]\0\r\0\n\0L\0O\0G\0C\0O\0U\0N\0T\0=\0001\0\r\0"
                "\n\0",
                46),
     "b", false},
    {"EntriesFirst", "[LOGENTRY1]\r\nENTRY=a\r\n[DEFAULTS]\r\nLOGCOUNT=1\r\n", "b", false},
    {"NoSections", "; nothing\r\n", "b", false},
};

class WorkLogAppend : public testing::TestWithParam<AppendCase> {
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

// However the file is laid out, an append writes what a rewrite of the whole file writes, byte
// for byte; only a UTF-8 log that opens with its defaults is changed without being read whole.
TEST_P(WorkLogAppend, WritesWhatARewriteOfTheWholeFileWrites) {
    const AppendCase &c = GetParam();
    const WorkLogEntry entry = newEntry(c.text, "2001-12-25T15:45:00+01:00");
    writeBytes(path("whole.log"), c.log);
    writeBytes(path("project1.log"), c.log);
    int expectedNumber = 0;
    const QByteArray expected = rewrittenWhole(path("whole.log"), entry, &expectedNumber);

    EXPECT_EQ(
        IniFileAppend(path("project1.log")).open(QStringLiteral("DEFAULTS"), [](QByteArrayView) {}),
        c.inPlace);
    EXPECT_EQ(WorkLogFile(path("project1.log")).append(entry), expectedNumber);
    EXPECT_EQ(readBytes(path("project1.log")), expected);
    // A second append starts from the first one's file.
    const int second = WorkLogFile(path("project1.log")).append(newEntry("again"));
    EXPECT_EQ(readBytes(path("project1.log")),
              rewrittenWhole(path("whole.log"), newEntry("again"), &expectedNumber));
    EXPECT_EQ(second, expectedNumber);
}

INSTANTIATE_TEST_SUITE_P(Logs, WorkLogAppend, testing::ValuesIn(appendCases),
                         [](const testing::TestParamInfo<AppendCase> &info) {
                             return std::string(info.param.name);
                         });

// A value that would not read back is refused as a rewrite refuses it, and the file keeps its
// bytes.
TEST(WorkLogAppendRefusal, AValueWithALineBreakLeavesTheLogAsItWas) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("project1.log"));
    writeBytes(log, usual);
    try {
        WorkLogFile(log).append(newEntry("two\nlines"));
        FAIL() << "the append was not refused";
    } catch (const EInOutError &error) {
        EXPECT_TRUE(error.Message().contains(u"holds a line break"))
            << error.Message().toStdString();
    }
    EXPECT_EQ(readBytes(log), usual);
}

} // namespace
