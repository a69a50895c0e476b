#include "support/PrivateCupsServer.h"
#include "support/SilentServer.h"

#include "platform/desktop/CupsConnection.h"
#include "platform/desktop/PrinterQueues.h"
#include "platform/desktop/PrintService.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <gtest/gtest.h>

namespace {

// The user's CUPS server is a socket that takes connections and never answers; a scheduler of
// the test's own stands by to answer there later.
class PrintServiceTest : public testing::Test {
protected:
    void SetUp() override {
        if (!m_cups.unavailable().isEmpty())
            GTEST_SKIP() << "no CUPS scheduler can run here: "
                         << m_cups.unavailable().toStdString();
        ASSERT_TRUE(m_cups.addRawQueue(QStringLiteral("DOTMATRIX")))
            << m_cups.errorString().toStdString();
        ASSERT_TRUE(m_silent.isListening());
        qputenv("CUPS_SERVER", QFile::encodeName(m_path));
        cupsSetServer(QFile::encodeName(m_path).constData());
    }

    PrivateCupsServer m_cups;
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("cups.sock"));
    SilentServer m_silent{m_path};
};

TEST_F(PrintServiceTest, AServerThatDoesNotAnswerIsLeftAloneUntilItAnswersAgain) {
    QString error;
    EXPECT_EQ(PrintService::check(&error), PrintService::Silent);
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("The print service (CUPS at %1) does not answer: ").arg(m_path)))
        << error.toStdString();
    EXPECT_EQ(m_silent.connections(), 1);

    // Qt's own requests no longer go there: no queue, and no connection made.
    EXPECT_TRUE(QPrinterInfo::availablePrinters().isEmpty());
    EXPECT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    EXPECT_EQ(m_silent.connections(), 1);

    // The service comes back at the same place: the next check finds it, and its queue with it.
    m_silent.stop();
    ASSERT_TRUE(QFile::link(m_cups.socketPath(), m_path));
    EXPECT_EQ(PrintService::check(&error), PrintService::Answers) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    const QList<QPrinterInfo> queues = QPrinterInfo::availablePrinters();
    ASSERT_EQ(queues.size(), 1);
    EXPECT_EQ(queues[0].printerName(), QStringLiteral("DOTMATRIX"));
    ASSERT_TRUE(PrinterQueues::find(QStringLiteral("dotmatrix")));
}

// A server not there at all is no printer: Qt finds none at once, and the message says where
// nothing answered.
struct AbsentCase {
    const char *name;
    QByteArray server; // empty: a socket path in a folder of the test's own
    QString place;
};

void PrintTo(const AbsentCase &c, std::ostream *os) {
    *os << c.name;
}

class PrintServiceAbsentTest : public testing::TestWithParam<AbsentCase> {};

TEST_P(PrintServiceAbsentTest, AServerNotThereIsAbsent) {
    const QTemporaryDir dir;
    const QByteArray socket = QFile::encodeName(dir.filePath(QStringLiteral("none.sock")));
    const QByteArray server = GetParam().server.isEmpty() ? socket : GetParam().server;
    const QString place =
        GetParam().place.isEmpty() ? QString::fromLocal8Bit(socket) : GetParam().place;
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", server);
    cupsSetServer(server.constData());
    QString error;
    EXPECT_EQ(PrintService::check(&error), PrintService::Absent);
    EXPECT_TRUE(error.startsWith(QStringLiteral("The print service (CUPS at %1) cannot be reached")
                                     .arg(CupsConnection::serverName())))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral(": no print service answers at %1.").arg(place)))
        << error.toStdString();
    qputenv("CUPS_SERVER", saved);
    cupsSetServer(nullptr);
}

// Port 1 of this machine: nothing listens there, so the connection is refused at once.
const AbsentCase absentCases[] = {
    {"NoSocket", {}, {}},
    {"NothingListensOnThePort", "127.0.0.1:1", QStringLiteral("127.0.0.1:1")},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrintServiceAbsentTest, testing::ValuesIn(absentCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
