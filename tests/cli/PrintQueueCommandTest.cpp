#include "CliFixture.h"
#include "support/PrivateCupsServer.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// jotrix-log against a CUPS scheduler of the test's own: a raw queue for a dot-matrix printer
// and a PDF queue, the default.
class PrintQueueCommandTest : public testing::Test {
protected:
    void SetUp() override {
        if (!m_cups.unavailable().isEmpty())
            GTEST_SKIP() << "no CUPS scheduler can run here: "
                         << m_cups.unavailable().toStdString();
        ASSERT_TRUE(m_cups.addRawQueue(QStringLiteral("DOTMATRIX")) &&
                    m_cups.addPdfQueue(QStringLiteral("OFFICE"), QStringLiteral("A4")) &&
                    m_cups.setDefault(QStringLiteral("OFFICE")))
            << m_cups.errorString().toStdString();
    }

    PrivateCupsServer m_cups;
    CliFixture m_fixture;
};

// One name a line, as --text-printer takes it: a queue that turns jobs away is still one.
TEST_F(PrintQueueCommandTest, ListPrintersNamesEveryQueue) {
    ASSERT_TRUE(m_cups.rejectJobs(QStringLiteral("DOTMATRIX")));
    const LogRun run = LogRun::run({"print", "--list-printers"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, "DOTMATRIX\nOFFICE\n");
}

TEST_F(PrintQueueCommandTest, ATextPrinterNamingARawQueuePrintsThroughIt) {
    const LogRun run = m_fixture.run({"print", "LOG", "--text-printer", "DOTMATRIX"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    const QByteArray printed = m_cups.output(QStringLiteral("DOTMATRIX"));
    EXPECT_TRUE(printed.startsWith("\x1b@")) << printed.left(20).toHex().constData();
    EXPECT_TRUE(printed.contains("Jotrix Report Log"));
    EXPECT_TRUE(printed.endsWith('\f'));
    EXPECT_EQ(m_cups.completedJobs(QStringLiteral("DOTMATRIX")), 1);
    EXPECT_FALSE(QFileInfo::exists(m_fixture.path("DOTMATRIX")));
}

// A bare name that no queue has is a file in the current folder, as ever.
TEST_F(PrintQueueCommandTest, ABareNameOfNoQueueIsAFileInTheCurrentFolder) {
    const LogRun run = m_fixture.run({"print", "LOG", "--text-printer", "report.prn"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(CliFixture::read(m_fixture.path("report.prn")).startsWith("\x1b@"));
    EXPECT_EQ(m_cups.jobCount(QStringLiteral("DOTMATRIX")), 0);
    // The service answered that it has no such queue: nothing to tell.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
}

// Without a print service no queue can be looked up: the file is written, and the user told why.
TEST(PrintQueueAbsentTest, ABareNameWithoutAPrintServiceIsAFileAndSaysWhy) {
    CliFixture fixture;
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    const LogRun run = fixture.run({"print", "LOG", "--text-printer", "DOTMATRIX"});
    if (saved.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", saved);
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(CliFixture::read(fixture.path("DOTMATRIX")).startsWith("\x1b@"));
    EXPECT_EQ(run.err, "jotrix-log: print: The print service (CUPS at /nonexistent/cups.sock) "
                       "cannot be reached: no print service answers at /nonexistent/cups.sock. "
                       "So \"DOTMATRIX\" is written to a file of that name in the current "
                       "folder.\n");
}

TEST(PrintQueueListTest, ListPrintersWithoutAPrintServiceSaysSo) {
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    const LogRun run = LogRun::run({"print", "--list-printers"});
    if (saved.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", saved);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("The print service (CUPS at /nonexistent/cups.sock) cannot be "
                                 "reached: no print service answers at /nonexistent/cups.sock."))
        << run.err.constData();
    EXPECT_TRUE(run.out.isEmpty());
}

} // namespace
