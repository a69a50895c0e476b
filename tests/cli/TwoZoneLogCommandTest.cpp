#include "CliFixture.h"

#include "support/ScopedTimeZone.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Entries written in three time zones (tests/data/worklog/two-zones.log): JSON keeps each
// writer's offset, and --since takes the instant each was written.
TEST(TwoZoneLogCommandTest, JsonKeepsTheOffsetAndSinceTakesTheInstant) {
    const ScopedTimeZone zone("UTC");
    CliFixture fixture;
    CliFixture::write(fixture.logPath(),
                      CliFixture::read(QStringLiteral(JOTRIX_TEST_DATA "/worklog/two-zones.log")));

    const LogRun json = fixture.run({"list", "LOG", "--format", "json", "--ascending"});
    ASSERT_EQ(json.exitCode, 0) << json.err.constData();
    QList<int> numbers;
    QStringList timestamps;
    for (const QJsonValue &entry : QJsonDocument::fromJson(json.out).array()) {
        numbers.append(entry.toObject().value("number").toInt());
        timestamps.append(entry.toObject().value("timestamp").toString());
    }
    // Entry 5 has no MOMENT: its DATE, read month first in the C locale, without an offset.
    EXPECT_EQ(numbers, (QList<int>{5, 3, 4, 1, 6, 2}));
    EXPECT_EQ(timestamps, (QStringList{"2026-01-06T10:00:00", "2026-10-25T02:40:00+02:00",
                                       "2026-10-25T02:10:00+01:00", "2027-01-03T09:00:00+05:30",
                                       "2027-01-02T23:30:00-08:00", "2027-01-03T03:30:00-08:00"}));

    const LogRun since =
        fixture.run({"list", "LOG", "--format", "csv", "--ascending", "--since", "2027-01-03"});
    ASSERT_EQ(since.exitCode, 0) << since.err.constData();
    const QList<QByteArray> lines = since.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4) << since.out.constData(); // the heading and entries 1, 6, 2
    EXPECT_TRUE(lines[1].contains("morning in Bangalore"));
    // The day it was written on in Seattle, in this locale's format.
    EXPECT_TRUE(lines[2].contains("01/02/27")) << lines[2].constData();
    EXPECT_TRUE(lines[3].contains("eight hours later in Seattle"));
}

} // namespace
