#include "support/ScopedFormatSettings.h"

#include "review/LogRows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sections out of number order, a blank entry, a missing key: each row keeps its own values.
TEST(LogRows, ReadsEveryEntryInRisingNumberOrderWithItsOwnValues) {
    const ScopedFormatSettings locale("dd/MM/yyyy", '/');
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.log"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(JOTRIX_TEST_DATA "/worklog/damaged.log"), path));

    const LogRows rows = LogRows::readAll(path);
    ASSERT_EQ(rows.size(), 4);
    const struct {
        int number;
        const char *user, *unit, *unitName, *time, *entry;
    } expected[] = {
        {1, "anna", "c:\\work\\demo\\unit1", "unit1", "09:15 AM", "first"},
        {2, "anna", "", "", "11:30 AM", "second, no unit"},
        {3, "anna", "c:\\work\\demo\\unit1", "unit1", "10:00 AM", "  "},
        {5, "bob", "project1.dpr", "project1.dpr", "03:45 PM", "fifth\\rline two"},
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto &e = expected[i];
        EXPECT_EQ(rows.number(i), e.number);
        EXPECT_EQ(rows.user(i), QLatin1String(e.user));
        EXPECT_EQ(rows.unit(i), QLatin1String(e.unit));
        EXPECT_EQ(rows.unitName(i), QLatin1String(e.unitName));
        EXPECT_EQ(rows.time(i), QLatin1String(e.time));
        EXPECT_EQ(rows.entry(i), QLatin1String(e.entry));
        EXPECT_EQ(rows.at(i).entry, QLatin1String(e.entry));
        EXPECT_TRUE(rows.hasReadableDateTime(i));
    }
    EXPECT_LT(rows.moment(0), rows.moment(1));
}

// A very long entry is held apart from the others; its neighbours keep their own texts, also
// when the rows are put back in number order.
TEST(LogRows, AVeryLongEntryAmongShortOnesKeepsEveryText) {
    const QString longText(100 * 1024, u'x');
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.log"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[DEFAULTS]\r\nLOGCOUNT=3\r\n");
    const auto section = [&](int number, const QString &entry) {
        file.write(QStringLiteral("[LOGENTRY%1]\r\nUSER=anna\r\nUNIT=unit1\r\nDATE=01/02/2003\r\n"
                                  "TIME=09:15 AM\r\nENTRY=%2\r\n")
                       .arg(number)
                       .arg(entry)
                       .toUtf8());
    };
    section(3, QStringLiteral("third"));
    section(2, longText);
    section(1, QStringLiteral("first"));
    file.close();

    const LogRows rows = LogRows::readAll(path);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.entry(0), QLatin1String("first"));
    EXPECT_EQ(rows.entry(1), longText);
    EXPECT_EQ(rows.entry(2), QLatin1String("third"));
    EXPECT_EQ(rows.entryCharacters(), longText.size() + 10);
}

// A log long enough to be read in several blocks at once: the first copy of each number counts,
// wherever the copies lie, and the rows come in number order with their own texts.
TEST(LogRows, ALogReadInBlocksKeepsTheFirstCopyOfEachNumber) {
    constexpr int count = 20000;
    const auto section = [](int number, const QByteArray &entry) {
        return "[LOGENTRY" + QByteArray::number(number) + "]\r\nUSER=u" +
               QByteArray::number(number % 3) + "\r\nUNIT=c:\\work\\unit" +
               QByteArray::number(number % 5) + "\r\nENTRY=" + entry + "\r\n";
    };
    QByteArray bytes = "[DEFAULTS]\r\nLOGCOUNT=20000\r\n";
    // 7 is blank where it stands first, and listed so; 3 stands last; 5 has a later copy.
    bytes += section(7, " ");
    for (int n = 1; n <= count; ++n) {
        if (n != 3)
            bytes += section(n, "text " + QByteArray::number(n));
    }
    bytes += section(5, "copy") + section(7, "hidden") + section(3, "text 3");
    ASSERT_GT(bytes.size(), 1024 * 1024); // several blocks, whatever the machine
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.log"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    const LogRows rows = LogRows::readAll(path);
    ASSERT_EQ(rows.size(), count);
    qsizetype characters = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int number = int(i) + 1;
        ASSERT_EQ(rows.number(i), number);
        ASSERT_EQ(rows.entry(i),
                  number == 7 ? QStringLiteral(" ") : QStringLiteral("text %1").arg(number));
        ASSERT_EQ(rows.user(i), QStringLiteral("u%1").arg(number % 3));
        ASSERT_EQ(rows.unitName(i), QStringLiteral("unit%1").arg(number % 5));
        characters += rows.entry(i).size();
    }
    EXPECT_EQ(rows.entryCharacters(), characters);
    EXPECT_EQ(rows.unitNames().size(), 5);
}

} // namespace
