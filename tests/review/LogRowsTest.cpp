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

} // namespace
