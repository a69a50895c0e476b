#include "CliFixture.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

// Memory that runs short while a log is read ends the run with a message and status 2, not an
// abort: a log far larger than the memory the process may have, read in one piece.
TEST(LastResortTest, MemoryRunningShortIsToldAndEndsWithStatusTwo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address-space "
                    "limit";
#endif
    CliFixture fixture;
    QFile log(fixture.path("huge.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nENTRY=");
    ASSERT_TRUE(log.resize(qint64(2) << 30)); // sparse: takes no room on the disk
    log.close();
    const LogRun run =
        LogRun::runLimited({"check", fixture.path("huge.log")}, RLIMIT_AS, quint64(512) << 20);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "jotrix-log: stopped: out of memory\n");
}

} // namespace
