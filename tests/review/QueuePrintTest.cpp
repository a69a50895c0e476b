#include "HostFixture.h"
#include "PlayReview.h"
#include "ReportSampleLog.h"

#include "platform/desktop/PrinterDevice.h"
#include "review/gui/TfrmReviewLog.h"
#include "support/PdfText.h"
#include "support/PrivateCupsServer.h"
#include "support/ScopedClock.h"
#include "support/ScopedConfigHome.h"
#include "support/ScopedFormatSettings.h"
#include "support/ScriptedUserInterface.h"
#include "worklog/WorkLogFile.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kOffice = QStringLiteral("OFFICE"); // the default queue, on A4
const QString kLegal = QStringLiteral("LEGALQ");  // a queue whose paper is Legal

// The user, who may also change a queue while the job is being drawn.
class QueueUser : public ScriptedUserInterface {
public:
    std::function<void()> whilePrinting;

    std::unique_ptr<Progress> progress(QWidget *parent, const QString &caption,
                                       const QString &label, int total) override {
        if (whilePrinting)
            std::exchange(whilePrinting, nullptr)();
        return ScriptedUserInterface::progress(parent, caption, label, total);
    }
};

// The review of a log of 120 entries of bob and 12 of anna, printed through the queues of a
// CUPS scheduler of the test's own; each queue keeps the PDF it is sent.
class QueuePrintTest : public testing::Test {
protected:
    void SetUp() override {
        if (!m_cups.unavailable().isEmpty())
            GTEST_SKIP() << "no CUPS scheduler can run here: "
                         << m_cups.unavailable().toStdString();
        if (!pdfToolsPresent())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed to read the PDF";
        ASSERT_TRUE(m_cups.addPdfQueue(kOffice, QStringLiteral("A4")) &&
                    m_cups.addPdfQueue(kLegal, QStringLiteral("Legal")) &&
                    m_cups.setDefault(kOffice))
            << m_cups.errorString().toStdString();
        startFromTheDefaultQueue();
        host.showUnitInFront(QStringLiteral("Main.pas"));
        writeLog();
    }

    // The application's printer outlives a test and keeps what an earlier one chose: each
    // test starts from this scheduler's default queue, as the first print of a session does.
    static void startFromTheDefaultQueue() {
        QPrinter &printer = PrinterDevice::current();
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(kOffice);
        printer.setCopyCount(1);
        printer.setPrintRange(QPrinter::AllPages);
        PrinterDevice::takeQueuePaper(printer);
    }

    void writeLog() { writeReportSampleLog(WorkLogFile::fileNameFor(host.projectFile()), 120); }

    // The print dialog answered with the queue chosen, its paper left as the dialog had it.
    // Choosing a queue clears the dialog's file, as Qt's dialog does.
    void chooseQueue(const QString &queue, int copies = 1, int from = 0, int to = 0) {
        ui.answerNextPrintDialog([=](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setOutputFileName(QString());
            printer.setPrinterName(queue);
            printer.setCopyCount(copies);
            if (from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(from, to);
            }
            return true;
        });
    }

    void print() {
        playReview(ui, [](TfrmReviewLog &w) { w.ToolButton5->click(); });
    }

    // What the queue's printer got, as a PDF file of the test. The driver wraps the PDF in
    // printer job language, which goes.
    QString printed(const QString &queue) {
        QByteArray bytes = m_cups.output(queue);
        EXPECT_TRUE(bytes.contains("%PDF")) << m_cups.errorString().toStdString();
        bytes = bytes.mid(bytes.indexOf("%PDF"));
        const QString path = m_output.filePath(queue + QStringLiteral(".pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    QString onlyMessage() const {
        EXPECT_EQ(ui.messages().size(), 1);
        return ui.messages().isEmpty() ? QString() : ui.messages().front().text;
    }

    PrivateCupsServer m_cups;
    const ScopedConfigHome configHome;
    HostFixture host;
    QueueUser ui;
    const ScopedFormatSettings locale{"dd/MM/yyyy", '/'};
    const ScopedClock clock{QDateTime(QDate(2026, 12, 25), QTime(17, 37))};
    QTemporaryDir m_output;
};

// The queue chosen in the dialog prints on its own paper, which sets the page length: on
// Legal the 132 rows take two pages (on A4 they would take three).
TEST_F(QueuePrintTest, TheQueueChosenPrintsTheCopiesAndPagesOnItsOwnPaper) {
    chooseQueue(kLegal, 2, 2, 2);
    print();
    EXPECT_EQ(onlyMessage(), QStringLiteral("The report was sent to the printer LEGALQ."));
    const QString pdf = printed(kLegal);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const QString &page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("Page 2\n"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Entry number 1\n")));
    }
    EXPECT_TRUE(pdfInfoField(pdf, QStringLiteral("Page size")).startsWith("612 x 1008"))
        << pdfInfoField(pdf, QStringLiteral("Page size")).toStdString();
    EXPECT_EQ(m_cups.completedJobs(kLegal), 1);
    EXPECT_EQ(m_cups.jobCount(kOffice), 0);
}

// Chosen after PDF output on other paper and margins, the queue brings its own: the driver's
// smallest margins (a quarter inch at the sides, half an inch at top and bottom).
TEST_F(QueuePrintTest, AQueueChosenAfterAFileTakesItsPaperAndMargins) {
    QPrinter &printer = PrinterDevice::current();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(1, 1, 1, 1), QPageLayout::Inch));
    chooseQueue(kLegal);
    print();
    EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Legal)));
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(18, 36, 18, 36));
    EXPECT_EQ(pdfPageTexts(printed(kLegal)).size(), 2);
}

TEST_F(QueuePrintTest, TheDefaultQueueTakesItsPaperFromTheStart) {
    chooseQueue(kOffice);
    print();
    const QString pdf = printed(kOffice);
    EXPECT_EQ(pdfPageTexts(pdf).size(), 3);
    EXPECT_TRUE(pdfInfoField(pdf, QStringLiteral("Page size")).startsWith("595 x 842"))
        << pdfInfoField(pdf, QStringLiteral("Page size")).toStdString();
}

// A paused queue keeps the job until it is resumed, and the user is told so.
TEST_F(QueuePrintTest, APausedQueueKeepsTheJobUntilResumed) {
    ASSERT_TRUE(m_cups.pause(kLegal));
    chooseQueue(kLegal);
    print();
    EXPECT_EQ(onlyMessage(), QStringLiteral("The report was sent to the printer LEGALQ, which is "
                                            "paused: it waits in the printer's queue until the "
                                            "printer is resumed."));
    EXPECT_EQ(m_cups.activeJobs(kLegal), 1);
    ASSERT_TRUE(m_cups.resume(kLegal));
    EXPECT_EQ(pdfPageTexts(printed(kLegal)).size(), 2);
}

struct RefusalCase {
    const char *name;
    std::function<bool(PrivateCupsServer &)> before;       // done before the dialog
    std::function<bool(PrivateCupsServer &)> whileDrawing; // done while the pages are drawn
    const char *says;
};

void PrintTo(const RefusalCase &c, std::ostream *os) {
    *os << c.name;
}

class QueueRefusal : public QueuePrintTest, public testing::WithParamInterface<RefusalCase> {};

const RefusalCase refusalCases[] = {
    {"RejectingJobs", [](PrivateCupsServer &cups) { return cups.rejectJobs(kLegal); }, nullptr,
     "No se puede imprimir en la impresora \"LEGALQ\": it does not accept jobs"},
    {"RejectingOnceTheJobIsUnderWay", nullptr,
     [](PrivateCupsServer &cups) { return cups.rejectJobs(kLegal); },
     "La impresora \"LEGALQ\" no recibió el trabajo de impresión: it does not accept jobs"},
    {"GoneWhileDrawing", nullptr, [](PrivateCupsServer &cups) { return cups.remove(kLegal); },
     "La impresora \"LEGALQ\" no recibió el trabajo de impresión: The print service has no "
     "printer \"LEGALQ\"."},
};

// Each refusal is an error naming the queue and why, and nothing is said to have printed.
TEST_P(QueueRefusal, IsAClearError) {
    const RefusalCase &c = GetParam();
    if (c.before) {
        ASSERT_TRUE(c.before(m_cups)) << m_cups.errorString().toStdString();
    }
    if (c.whileDrawing)
        ui.whilePrinting = [&] { ASSERT_TRUE(c.whileDrawing(m_cups)); };
    chooseQueue(kLegal);
    print();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(ui.messages()[0].text.startsWith(QString::fromUtf8(c.says)))
        << ui.messages()[0].text.toStdString();
    EXPECT_EQ(m_cups.completedJobs(kOffice), 0);
}

INSTANTIATE_TEST_SUITE_P(Queues, QueueRefusal, testing::ValuesIn(refusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The preview names the queue it prints on; choosing another one in the set-up lays the
// pages out again for that queue's paper.
TEST_F(QueuePrintTest, ThePreviewNamesTheQueueAndFollowsItsPaper) {
    const auto playPreview = [&](QDialog &preview) {
        const auto panel = [&](int n) {
            auto *label = preview.findChild<QLabel *>(QStringLiteral("StatusBar1Panel%1").arg(n));
            return label ? label->text() : QString();
        };
        EXPECT_EQ(panel(0), kOffice);
        EXPECT_EQ(panel(1), QStringLiteral("A4 (210 x 297mm)"));
        EXPECT_EQ(panel(3), QStringLiteral("Page 1 of 3"));
        ui.answerNextPrinterSetup([](QPrinter &printer) {
            printer.setPrinterName(kLegal);
            return true;
        });
        preview.findChild<QToolButton *>(QStringLiteral("BtnPropiedades"))->click();
        EXPECT_EQ(panel(0), kLegal);
        EXPECT_EQ(panel(1), QStringLiteral("Legal (8½ x 14in)"));
        preview.findChild<QToolButton *>(QStringLiteral("BtnPagUlt"))->click();
        EXPECT_EQ(panel(3), QStringLiteral("Page 2 of 2"));
        preview.reject();
    };
    playReview(ui, [&](TfrmReviewLog &w) {
        ui.onNextModal(playPreview);
        w.ToolButton8->click();
    });
}

} // namespace
