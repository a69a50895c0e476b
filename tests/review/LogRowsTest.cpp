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
    ASSERT_EQ(rows.size(), 3);
    const struct {
        int number;
        const char *user, *unit, *unitName, *time, *entry;
    } expected[] = {
        {1, "anna", "c:\\work\\demo\\unit1", "unit1", "09:15 AM", "first"},
        {2, "anna", "", "", "11:30 AM", "second, no unit"},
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

} // namespace
