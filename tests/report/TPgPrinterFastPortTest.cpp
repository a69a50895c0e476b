#include "FastPrinterFixture.h"
#include "PrinterErrorOf.h"
#include "support/FileSizeLimit.h"

#include "platform/desktop/InProcessParallelPorts.h"
#include "report/EPrinterError.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The start of a page that went no further than the second look at the printer.
const QByteArray kStartOnly = kEpsonStart + kEpsonPlain;

const char *const kOffLineRetry =
    "La impresora se encuentra fuera de linea. Solucione el problema y reintente.";
const char *const kUnknownFailure =
    "Ha ocurrido un error desconocido en la impresora. Solucionelo antes de volver a intentar";

TEST_F(FastPrinterFixture, AllPagesGoOutCopiesTimesInOrder) {
    fillThree(m_printer);
    m_printer.setCopies(2);
    ASSERT_TRUE(m_printer.ImprimirTodo());
    EXPECT_EQ(sent(), pageOf(1) + pageOf(2) + pageOf(3) + pageOf(1) + pageOf(2) + pageOf(3));

    ASSERT_TRUE(m_printer.ImprimirPagina(2));
    EXPECT_EQ(sent(), pageOf(2) + pageOf(2));
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

// No copies, or fewer, is nothing to print, and no failure.
TEST_F(FastPrinterFixture, NoCopiesPrintNothing) {
    fillThree(m_printer);
    for (const int copies : {0, -2}) {
        SCOPED_TRACE(copies);
        m_printer.setCopies(copies);
        EXPECT_TRUE(m_printer.ImprimirPagina(3));
        EXPECT_TRUE(m_printer.ImprimirTodo());
        EXPECT_FALSE(QFileInfo::exists(portFile())) << "a port was opened";
        EXPECT_TRUE(m_ui.messages().isEmpty());
    }
}

// Each page on its own starts the file over, as a port opened afresh.
TEST_F(FastPrinterFixture, APageOnItsOwnReplacesTheFile) {
    fillThree(m_printer);
    ASSERT_TRUE(m_printer.ImprimirPaginaFast(1));
    ASSERT_TRUE(m_printer.ImprimirPaginaFast(3));
    EXPECT_EQ(sent(), pageOf(3));
}

// A parallel port whose printer is played: LPT1 writes into a file of the test.
class ParallelPort : public FastPrinterFixture {
protected:
    void SetUp() override {
        FastPrinterFixture::SetUp();
        QFile device(portFile());
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        m_printer.SetFastPuerto(QStringLiteral("LPT1"));
    }
    InProcessParallelPorts m_ports{portFile()};
};

TEST_F(ParallelPort, AFailureOnPageTwoEndsAllFurtherOutput) {
    fillThree(m_printer);
    m_printer.setCopies(2);
    // Page 1: ready before and after its start; page 2: ready, then off line.
    m_ports.play({PrinterPortState::Ready, PrinterPortState::Ready, PrinterPortState::Ready,
                  PrinterPortState::OffLine});
    m_ui.answerNextMessage(QMessageBox::Cancel);
    const QString error = printerErrorOf([&] { m_printer.ImprimirTodo(); });
    EXPECT_EQ(sent(), pageOf(1) + kStartOnly);
    EXPECT_EQ(m_ports.questions(), QList<int>({1, 1, 1, 1}));
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages()[0].text, kOffLineRetry);
    EXPECT_TRUE(error.startsWith("La impresora esta fuera de linea. Pongala en estado en "
                                 "linea antes de volver a intentar"))
        << error.toStdString();
    EXPECT_TRUE(error.contains("LPT1"));
}

TEST_F(ParallelPort, RetryAfterOffLineSendsThePage) {
    m_printer.Commence();
    m_printer.setLineStd(1, 1, QStringLiteral("P1"));
    m_ports.play({PrinterPortState::OffLine, PrinterPortState::Ready});
    m_ui.answerNextMessage(QMessageBox::Retry);
    EXPECT_TRUE(m_printer.ImprimirPagina(1));
    ASSERT_EQ(m_ui.messages().size(), 1);
    const ScriptedUserInterface::Message &dialog = m_ui.messages().front();
    EXPECT_EQ(dialog.icon, QMessageBox::Critical);
    EXPECT_EQ(dialog.text, kOffLineRetry);
    EXPECT_EQ(dialog.buttons, QMessageBox::Retry | QMessageBox::Cancel);
    // Off line, ready, then ready again after the page start.
    EXPECT_EQ(m_ports.questions().size(), 3);
    EXPECT_EQ(sent(), pageOf(1));
}

// Each state the printer can be in: what the retry dialog says, and what the failure says
// when the user cancels after the page started.
struct StateCase {
    const char *name;
    PrinterPortState state;
    const char *retry;
    const char *failure;
};

void PrintTo(const StateCase &c, std::ostream *os) {
    *os << c.name;
}

class PrinterState : public ParallelPort, public testing::WithParamInterface<StateCase> {};

// Cancelled before the page: nothing is sent, nothing more is said.
TEST_P(PrinterState, CancelledBeforeThePageSendsNothingAndSaysNothingMore) {
    fillThree(m_printer);
    int handlerCalls = 0;
    m_printer.setOnPrinterError([&](QObject *) { ++handlerCalls; });
    m_ports.play({GetParam().state});
    m_ui.answerNextMessage(QMessageBox::Cancel);
    EXPECT_FALSE(m_printer.ImprimirTodo());
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().front().text, GetParam().retry);
    EXPECT_EQ(handlerCalls, 0);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(m_ports.questions().size(), 1);
}

TEST_P(PrinterState, CancelledAfterThePageStartRaisesTheFailure) {
    m_printer.Commence();
    m_ports.play({PrinterPortState::Ready, GetParam().state});
    m_ui.answerNextMessage(QMessageBox::Cancel);
    try {
        m_printer.ImprimirPaginaFast(1);
        ADD_FAILURE() << "no failure raised";
    } catch (const EPrinterError &error) {
        EXPECT_TRUE(error.Message().startsWith(GetParam().failure)) << error.what();
        EXPECT_TRUE(error.Message().contains("LPT1")) << error.what();
    }
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().front().text, GetParam().retry);
    EXPECT_EQ(sent(), kStartOnly);
}

INSTANTIATE_TEST_SUITE_P(
    States, PrinterState,
    testing::Values(
        StateCase{"OffLine", PrinterPortState::OffLine, kOffLineRetry,
                  "La impresora esta fuera de linea. Pongala en estado en linea antes de volver "
                  "a intentar"},
        StateCase{"PaperOut", PrinterPortState::PaperOut,
                  "La impresora se encuentra sin papel. Solucione el problema y reintente.",
                  "La impresora se ha quedado sin papel. Agregue papel antes de volver a intentar"},
        StateCase{"PoweredOff", PrinterPortState::PoweredOff,
                  "La impresora se encuentra apagada. Solucione el problema y reintente.",
                  "La impresora está apagada o desenchufada. Enciendala antes de volver a "
                  "intentar"},
        StateCase{"Unknown", PrinterPortState::Unknown,
                  "La impresora tiene un problema desconocido. Solucione el problema y "
                  "reintente.",
                  kUnknownFailure}),
    [](const testing::TestParamInfo<StateCase> &info) { return std::string(info.param.name); });

// A file port is never asked for its state.
TEST_F(ParallelPort, AFilePortIsNotChecked) {
    m_printer.SetFastPuerto(folder() + "/out.prn");
    m_printer.Commence();
    m_ports.play({PrinterPortState::OffLine});
    EXPECT_TRUE(m_printer.ImprimirPaginaFast(1));
    EXPECT_TRUE(m_ports.questions().isEmpty());
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

// Ways a write can fail; each is told once, naming the port and the cause, and ends the print.
struct WriteFailureCase {
    const char *name;
    const char *port; // in the test's folder; empty: the fixture's file port
    bool parallel;    // LPT1, with its device at port
    bool diskFull;    // room for the page start only
    const char *cause;
};

void PrintTo(const WriteFailureCase &c, std::ostream *os) {
    *os << c.name;
}

class WriteFailure : public FastPrinterFixture,
                     public testing::WithParamInterface<WriteFailureCase> {
protected:
    void print(const std::function<void()> &printing) {
        fillThree(m_printer);
        const WriteFailureCase &failure = GetParam();
        m_port = *failure.port ? folder() + "/" + failure.port : portFile();
        if (failure.parallel) {
            m_ports = std::make_unique<InProcessParallelPorts>(m_port);
            m_printer.SetFastPuerto(QStringLiteral("LPT1"));
        } else {
            m_printer.SetFastPuerto(m_port);
        }
        std::optional<FileSizeLimit> limit;
        if (failure.diskFull)
            limit.emplace(12);
        printing();
    }
    QString m_port;
    std::unique_ptr<InProcessParallelPorts> m_ports;
};

// Without a handler the failure reaches the caller of the print, which tells its user.
TEST_P(WriteFailure, ReachesTheCallerOnceAndEndsThePrint) {
    QString error;
    print([&] { error = printerErrorOf([&] { m_printer.ImprimirTodo(); }); });
    EXPECT_TRUE(m_ui.messages().isEmpty());
    EXPECT_TRUE(error.startsWith(kUnknownFailure)) << error.toStdString();
    EXPECT_TRUE(error.contains(m_port)) << error.toStdString();
    EXPECT_TRUE(error.contains(GetParam().cause)) << error.toStdString();
    EXPECT_EQ(error, m_printer.FastError());
}

TEST_P(WriteFailure, GoesToTheHandlerInsteadOfTheUser) {
    QList<QObject *> senders;
    m_printer.setOnPrinterError([&](QObject *sender) { senders.append(sender); });
    bool result = true;
    print([&] { result = m_printer.ImprimirTodo(); });
    EXPECT_FALSE(result);
    EXPECT_EQ(senders, QList<QObject *>({&m_printer}));
    EXPECT_TRUE(m_ui.messages().isEmpty());
    EXPECT_TRUE(m_printer.FastError().contains(GetParam().cause));
}

TEST_P(WriteFailure, RaisesWhenThereIsNoHandler) {
    print([&] { EXPECT_THROW(m_printer.ImprimirPaginaFast(1), EPrinterError); });
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, WriteFailure,
    testing::Values(WriteFailureCase{"MissingFolder", "none/out.prn", false, false,
                                     "No such file or directory"},
                    // A parallel port whose device is not there is never created.
                    WriteFailureCase{"MissingDevice", "lp0", true, false,
                                     "No such file or directory"},
                    WriteFailureCase{"DiskFull", "", false, true, "File too large"}),
    [](const testing::TestParamInfo<WriteFailureCase> &info) {
        return std::string(info.param.name);
    });

} // namespace
