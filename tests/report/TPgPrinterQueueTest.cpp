#include "FastPrinterFixture.h"
#include "PrinterErrorOf.h"
#include "support/PrivateCupsServer.h"
#include "support/SilentServer.h"

#include "report/gui/PgFastPort.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <functional>

namespace {

const QString kQueue = QStringLiteral("DOTMATRIX");

// The user, who may change the queue while a retry dialog is up.
class QueueUser : public ScriptedUserInterface {
public:
    std::function<void()> onRetryDialog;

    QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString &informativeText) override {
        if (buttons.testFlag(QMessageBox::Retry) && onRetryDialog)
            std::exchange(onRetryDialog, nullptr)();
        return ScriptedUserInterface::messageBox(parent, icon, caption, text, buttons,
                                                 defaultButton, informativeText);
    }
};

// A text-mode printer whose FastPort names a raw queue of a CUPS scheduler of the test's own.
class RawQueue : public testing::Test {
protected:
    void SetUp() override {
        if (!m_cups.unavailable().isEmpty())
            GTEST_SKIP() << "no CUPS scheduler can run here: "
                         << m_cups.unavailable().toStdString();
        ASSERT_TRUE(m_cups.addRawQueue(kQueue)) << m_cups.errorString().toStdString();
        m_printer.setMode(pmFast);
        m_printer.setLinesPerPage(64);
        m_printer.SetFastPuerto(kQueue);
    }

    PrivateCupsServer m_cups;
    QueueUser m_ui;
    TPgPrinter m_printer;
};

TEST_F(RawQueue, ABareNameOfAQueueIsThatQueue) {
    EXPECT_EQ(PgFastPort::kindOf(kQueue), PgFastPort::Queue);
    // CUPS names know no case.
    EXPECT_EQ(PgFastPort::kindOf(kQueue.toLower()), PgFastPort::Queue);
    EXPECT_EQ(PgFastPort::kindOf(QStringLiteral("NOSUCHQUEUE")), PgFastPort::File);
    EXPECT_EQ(PgFastPort::kindOf(QStringLiteral("./") + kQueue), PgFastPort::File);
    EXPECT_EQ(PgFastPort::kindOf(QStringLiteral("/dev/usb/lp0")), PgFastPort::File);
    EXPECT_EQ(PgFastPort::kindOf(QStringLiteral("lpt2")), PgFastPort::Parallel);
}

// Every page of every copy in one job; the printer gets the bytes as they were sent, and a job
// that CUPS calls done without them fails here.
TEST_F(RawQueue, AllPagesAndCopiesGoOutUnchangedAsOneJob) {
    fillThree(m_printer);
    m_printer.setCopies(2);
    ASSERT_TRUE(m_printer.ImprimirTodo()) << m_printer.FastError().toStdString();
    const QByteArray expected =
        pageOf(1) + pageOf(2) + pageOf(3) + pageOf(1) + pageOf(2) + pageOf(3);
    EXPECT_EQ(m_cups.output(kQueue), expected) << m_cups.errorString().toStdString();
    EXPECT_EQ(m_cups.completedJobs(kQueue), 1);
    // Sent as raw bytes, not as text a driver would lay out again, and taken to the end.
    const QList<PrivateCupsServer::CapturedJob> jobs = m_cups.capturedJobs(kQueue);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].format.toStdString(), "application/vnd.cups-raw");
    EXPECT_EQ(jobs[0].bytes, expected.size());

    // One page on its own, with its copies, is a job of its own.
    ASSERT_TRUE(m_printer.ImprimirPagina(2));
    EXPECT_EQ(m_cups.output(kQueue), expected + pageOf(2) + pageOf(2));
    EXPECT_EQ(m_cups.completedJobs(kQueue), 2);
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

// A scheduler that takes at most a few kilobytes in a request refuses the document at its end:
// the print fails, and no job reaches the printer.
TEST(RawQueueLimit, ADocumentTheSchedulerRefusesAtItsEndIsAFailure) {
    PrivateCupsServer cups(2048);
    if (!cups.unavailable().isEmpty())
        GTEST_SKIP() << "no CUPS scheduler can run here: " << cups.unavailable().toStdString();
    ASSERT_TRUE(cups.addRawQueue(kQueue)) << cups.errorString().toStdString();
    QueueUser ui;
    TPgPrinter printer;
    printer.setMode(pmFast);
    printer.setLinesPerPage(64);
    printer.SetFastPuerto(kQueue);
    printer.Commence();
    for (int row = 1; row <= 60; ++row)
        printer.setLineStd(1, row, QString(120, u'x'));
    // Refused at the document's end: the job's last answer is the only word of it.
    const QString error = printerErrorOf([&] { printer.ImprimirTodo(); });
    EXPECT_TRUE(error.contains(kQueue + QStringLiteral(": Request Entity Too Large")))
        << error.toStdString();
    EXPECT_TRUE(cups.capturedJobs(kQueue).isEmpty());
}

// Line drawing and every byte value pass a raw queue untouched: no filter sees them.
TEST_F(RawQueue, LineDrawingComesOutAsCodePage437) {
    m_printer.Commence();
    m_printer.Cuadro(2, 1, 6, 3, Doble);
    ASSERT_TRUE(m_printer.ImprimirTodo());
    const QByteArray corner = bytes({201, 205, 205, 205, 187});
    const QByteArray side = bytes({186}) + "   " + bytes({186});
    const QByteArray foot = bytes({200, 205, 205, 205, 188});
    EXPECT_EQ(m_cups.output(kQueue), epsonPage({" " + corner, " " + side, " " + foot}));
}

TEST_F(RawQueue, APausedQueueIsAPrinterOffLineUntilResumed) {
    fillThree(m_printer);
    ASSERT_TRUE(m_cups.pause(kQueue));
    // Cancelled: nothing is sent and no job is left behind.
    m_ui.answerNextMessage(QMessageBox::Cancel);
    EXPECT_FALSE(m_printer.ImprimirTodo());
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages()[0].text,
              "La impresora se encuentra fuera de linea. Solucione el problema y reintente.");
    EXPECT_EQ(m_cups.jobCount(kQueue), 0);

    // Resumed while the dialog is up: Retry prints it all.
    m_ui.onRetryDialog = [&] { ASSERT_TRUE(m_cups.resume(kQueue)); };
    m_ui.answerNextMessage(QMessageBox::Retry);
    EXPECT_TRUE(m_printer.ImprimirTodo());
    EXPECT_EQ(m_cups.output(kQueue), pageOf(1) + pageOf(2) + pageOf(3));
}

TEST_F(RawQueue, AQueueRefusingJobsFailsWithTheServersReason) {
    fillThree(m_printer);
    ASSERT_TRUE(m_cups.rejectJobs(kQueue));
    const QString text = printerErrorOf([&] { m_printer.ImprimirTodo(); });
    EXPECT_TRUE(m_ui.messages().isEmpty());
    EXPECT_TRUE(text.startsWith("Ha ocurrido un error desconocido en la impresora."))
        << text.toStdString();
    EXPECT_TRUE(text.contains(kQueue + QStringLiteral(": "))) << text.toStdString();
    EXPECT_TRUE(text.contains("not accepting jobs")) << text.toStdString();
    EXPECT_EQ(m_cups.jobCount(kQueue), 0);
}

// The queue goes while the print waits on it: the print fails naming it, and no file of its
// name is written instead.
TEST_F(RawQueue, AQueueGoneWhileThePrintWaitsIsAFailure) {
    fillThree(m_printer);
    ASSERT_TRUE(m_cups.pause(kQueue));
    m_ui.onRetryDialog = [&] { ASSERT_TRUE(m_cups.remove(kQueue)); };
    m_ui.answerNextMessage(QMessageBox::Retry);
    const QString text = printerErrorOf([&] { m_printer.ImprimirTodo(); });
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("%1: The print service has no printer \"%1\".").arg(kQueue)))
        << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(kQueue));
}

// A bare name while CUPS is not there, or there and silent, in a current folder of its own.
class BareNameWithoutAnswer : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_savedFolder = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        m_savedServer = qgetenv("CUPS_SERVER");
        const QByteArray socket = QFile::encodeName(m_dir.filePath(QStringLiteral("cups.sock")));
        qputenv("CUPS_SERVER", socket);
        cupsSetServer(socket.constData());
        if (GetParam())
            m_silent = std::make_unique<SilentServer>(QString::fromLocal8Bit(socket));
        m_printer.setMode(pmFast);
        m_printer.setLinesPerPage(64);
        m_printer.SetFastPuerto(kQueue);
        fillThree(m_printer);
    }
    void TearDown() override {
        m_silent.reset();
        QDir::setCurrent(m_savedFolder);
        qputenv("CUPS_SERVER", m_savedServer);
        cupsSetServer(nullptr);
    }

    QTemporaryDir m_dir;
    QString m_savedFolder;
    QByteArray m_savedServer;
    std::unique_ptr<SilentServer> m_silent;
    QueueUser m_ui;
    TPgPrinter m_printer;
};

// No CUPS: no queue can have the name, so it is a file as ever. A CUPS that does not answer
// may have that queue: nothing is written, and the user is told why.
TEST_P(BareNameWithoutAnswer, IsAFileOnlyWhenThereIsNoPrintService) {
    const bool silent = GetParam();
    bool printed = false;
    const QString text = printerErrorOf([&] { printed = m_printer.ImprimirTodo(); });
    EXPECT_EQ(printed, !silent);
    EXPECT_EQ(QFileInfo::exists(m_dir.filePath(kQueue)), !silent);
    EXPECT_TRUE(m_ui.messages().isEmpty());
    if (!silent) {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        return;
    }
    EXPECT_TRUE(text.contains(kQueue + QStringLiteral(": The print service (CUPS at ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("does not answer")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("so nothing was written.")) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Services, BareNameWithoutAnswer, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Silent" : "Absent");
                         });

} // namespace
