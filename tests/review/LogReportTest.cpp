#include "HostFixture.h"
#include "PlayReview.h"
#include "ReportSampleLog.h"

#include "expert/ExpertState.h"
#include "platform/desktop/PrinterDevice.h"
#include "platform/rtl/LowerCase.h"
#include "review/gui/TfrmReviewLog.h"
#include "support/PdfText.h"
#include "support/ScopedClock.h"
#include "support/ScopedConfigHome.h"
#include "support/ScopedFormatSettings.h"
#include "support/ScriptedUserInterface.h"
#include "support/ScriptSamples.h"
#include "worklog/WorkLogFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The words stand in this order on one line of the page, with blanks between them.
bool hasLine(const QString &page, const QStringList &words) {
    QStringList escaped;
    for (const QString &word : words)
        escaped.append(QRegularExpression::escape(word));
    return page.contains(QRegularExpression(escaped.join(QStringLiteral("[ ]+"))));
}

// The review window of the demo project on the real host, with the process's printer put
// back as it was afterwards. Bob's entries are numbered in the order they were written, a
// day apart, so the newest comes first.
class LogReportTest : public testing::Test {
protected:
    LogReportTest() {
        host.showUnitInFront(QStringLiteral("Main.pas"));
        QPrinter &printer = PrinterDevice::current();
        m_savedLayout = printer.pageLayout();
        m_savedFormat = printer.outputFormat();
        m_savedFileName = printer.outputFileName();
    }
    ~LogReportTest() override {
        QPrinter &printer = PrinterDevice::current();
        printer.setOutputFormat(m_savedFormat);
        printer.setOutputFileName(m_savedFileName);
        printer.setPageLayout(m_savedLayout);
    }

    void SetUp() override {
        if (!pdfToolsPresent())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed to read the PDF";
    }

    void writeLog(int bobEntries) {
        writeReportSampleLog(WorkLogFile::fileNameFor(host.projectFile()), bobEntries);
    }

    QString pdfPath(const char *name = "report.pdf") const {
        return m_output.filePath(QLatin1String(name));
    }

    // The print dialog answered with PDF output into path on the paper given.
    void choosePdfPrinter(const QString &path, QPageSize::PageSizeId paper = QPageSize::Letter) {
        ui.answerNextPrintDialog([path, paper](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                              QMarginsF(0.25, 0.25, 0.25, 0.25),
                                              QPageLayout::Inch));
            return true;
        });
    }

    void review(const std::function<void(TfrmReviewLog &)> &step) { playReview(ui, step); }

    // A print that went through says where it went, and nothing else is said.
    void expectToldPrintedTo(const QString &path) {
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Information);
        EXPECT_EQ(
            ui.messages()[0].text,
            QStringLiteral("The report was printed to %1.").arg(QDir::toNativeSeparators(path)));
    }

    static void filterOnUser(TfrmReviewLog &w, const QString &user) {
        w.ComboBox3->setCurrentIndex(1); // Logging user
        w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(user));
    }

    const ScopedConfigHome configHome;
    HostFixture host;
    ScriptedUserInterface ui;
    const ScopedFormatSettings locale{"dd/MM/yyyy", '/'};
    const ScopedClock clock{QDateTime(QDate(2026, 12, 25), QTime(17, 37))};
    QScopedValueRollback<bool> savePositions{savewindowPos, false};

private:
    QTemporaryDir m_output;
    QPageLayout m_savedLayout;
    QPrinter::OutputFormat m_savedFormat = QPrinter::PdfFormat;
    QString m_savedFileName;
};

// Entries in many scripts print with every character at its own cell, as the PDF export
// writes them, from the review and from its preview.
TEST_F(LogReportTest, EveryScriptPrintsAtItsOwnCells) {
    const WorkLogFile log(WorkLogFile::fileNameFor(host.projectFile()));
    log.append({0, "plain", "u", "24/12/2026", "09:15 AM", "plain end"});
    for (const ScriptSample &sample : scriptSamples())
        log.append({0, sample.text, "u", "24/12/2026", "09:15 AM", sample.text + " end"});
    choosePdfPrinter(pdfPath());
    // The preview's "print all pages" too: its pages are recorded as text, not as glyphs.
    const auto printFromPreview = [&](QDialog &preview) {
        PrinterDevice::current().setOutputFileName(pdfPath("previewed.pdf"));
        preview.findChild<QToolButton *>(QStringLiteral("BtnImpTodo"))->click();
        preview.findChild<QPushButton *>(QStringLiteral("BtnCancelar"))->click();
    };
    review([&](TfrmReviewLog &w) {
        w.ToolButton5->click();
        ui.onNextModal(printFromPreview);
        w.ToolButton8->click();
    });
    expectToldPrintedTo(pdfPath());
    {
        SCOPED_TRACE("printed");
        expectEveryScriptAtItsCells(pdfPath());
    }
    {
        SCOPED_TRACE("printed from the preview");
        expectEveryScriptAtItsCells(pdfPath("previewed.pdf"));
    }
}

TEST_F(LogReportTest, PrintsTheRowsShownWithTheirHeadingOnThePrinterChosen) {
    writeLog(60);
    choosePdfPrinter(pdfPath());
    review([&](TfrmReviewLog &w) {
        filterOnUser(w, QStringLiteral("bob"));
        w.ToolButton5->click();
    });
    expectToldPrintedTo(pdfPath());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // 52 body rows on the first Letter page, the rest on the second.
    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 2);
    const QString &first = pages[0];
    EXPECT_TRUE(first.contains(QStringLiteral("Jotrix Report Log")));
    EXPECT_TRUE(
        hasLine(first, {QStringLiteral("Project"), LowerCase(host.projectFile()),
                        QStringLiteral("Order"), QStringLiteral("Date and time descending")}));
    EXPECT_TRUE(hasLine(first, {QStringLiteral("Filter"), QStringLiteral("Logging user = bob")}));
    EXPECT_TRUE(hasLine(first, {QStringLiteral("Logged by"), QStringLiteral("Unit"),
                                QStringLiteral("Date"), QStringLiteral("Log Entry")}));
    EXPECT_TRUE(first.contains(QStringLiteral("Entry number 60")));
    EXPECT_TRUE(first.contains(QStringLiteral("Entry number 9\n")));
    EXPECT_FALSE(first.contains(QStringLiteral("Entry number 8\n")));
    EXPECT_TRUE(hasLine(first, {QStringLiteral("Report produced 25/12/2026, 05:37 PM"),
                                QStringLiteral("Page 1\n")}));
    EXPECT_FALSE(first.contains(QStringLiteral("anna")));
    // The newest first: entry 60 was written on the 60th day of 2020.
    EXPECT_LT(first.indexOf(QStringLiteral("Entry number 60")),
              first.indexOf(QStringLiteral("Entry number 59")));
    EXPECT_TRUE(hasLine(first, {QStringLiteral("bob"), QStringLiteral("main"),
                                QStringLiteral("01/03/2020, 09:15 AM"),
                                QStringLiteral("Entry number 60")}));

    const QString &second = pages[1];
    EXPECT_FALSE(second.contains(QStringLiteral("Jotrix Report Log")));
    EXPECT_TRUE(second.contains(QStringLiteral("Logged by")));
    EXPECT_TRUE(second.contains(QStringLiteral("Entry number 8\n")));
    EXPECT_TRUE(second.contains(QStringLiteral("Entry number 1\n")));
    EXPECT_TRUE(second.contains(QStringLiteral("Page 2")));
}

TEST_F(LogReportTest, TheMenuItemPrintsAndAFilterKindWithoutAValueIsNotNamed) {
    writeLog(10);
    choosePdfPrinter(pdfPath());
    review([&](TfrmReviewLog &w) {
        // A filter kind without a value filters nothing, so the report names no filter.
        w.ComboBox3->setCurrentIndex(1);
        ASSERT_EQ(w.ComboBox4->currentIndex(), -1);
        w.Printdisplayedlogentries1->trigger();
    });
    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Entry number 10")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Note of anna")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Filter")));
}

TEST_F(LogReportTest, ThePagesFollowThePaperChosenInTheSetUp) {
    // A4 has 68 rows a page, four more than Letter: 56 body rows on the first page.
    writeLog(60);
    choosePdfPrinter(pdfPath(), QPageSize::A4);
    review([&](TfrmReviewLog &w) {
        filterOnUser(w, QStringLiteral("bob"));
        w.ToolButton5->click();
    });
    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Entry number 5\n")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Entry number 4\n")));
}

TEST_F(LogReportTest, CancellingThePrinterSetUpPrintsNothing) {
    writeLog(3);
    ui.answerNextPrintDialog([this](QPrinter &printer) {
        printer.setOutputFileName(pdfPath());
        return false;
    });
    review([&](TfrmReviewLog &w) { w.ToolButton5->click(); });
    EXPECT_FALSE(QFile::exists(pdfPath()));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(ui.modalCount(), 1); // only the review itself
}

TEST_F(LogReportTest, AFailedPrintIsReportedWithTheFileAndNothingElse) {
    writeLog(3);
    const QString unwritable = pdfPath("missing folder/report.pdf");
    choosePdfPrinter(unwritable);
    review([&](TfrmReviewLog &w) { w.ToolButton5->click(); });
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(ui.messages()[0].text.contains(unwritable)) << ui.messages()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LogReportTest, ThePreviewShowsTheSamePagesThatPrintingGives) {
    writeLog(60);
    choosePdfPrinter(pdfPath("printed.pdf"));
    const auto playPreview = [&](QDialog &preview) {
        // No printer set-up before a preview, and no hourglass over it.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("Jotrix Expert (Print Preview)"));
        auto *pageText = preview.findChild<QLabel *>(QStringLiteral("StatusBar1Panel3"));
        ASSERT_NE(pageText, nullptr);
        EXPECT_EQ(pageText->text(), QStringLiteral("Page 1 of 2"));
        PrinterDevice::current().setOutputFileName(pdfPath("previewed.pdf"));
        preview.findChild<QToolButton *>(QStringLiteral("BtnImpTodo"))->click();
        preview.findChild<QPushButton *>(QStringLiteral("BtnCancelar"))->click();
    };
    review([&](TfrmReviewLog &w) {
        w.ToolButton5->click();
        ui.onNextModal(playPreview);
        w.ToolButton8->click();
    });
    expectToldPrintedTo(pdfPath("printed.pdf"));
    const QStringList printed = pdfPageTexts(pdfPath("printed.pdf"));
    // Bob's 60 rows and anna's 6: 52 on the first page, 14 on the second.
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(pdfPageTexts(pdfPath("previewed.pdf")), printed);
}

TEST_F(LogReportTest, AReportOfMoreThan255PagesPrintsEveryPage) {
    // 52 rows on the first page and 57 on each further one: row 14588 opens page 257.
    writeLog(14600);
    choosePdfPrinter(pdfPath());
    review([&](TfrmReviewLog &w) {
        filterOnUser(w, QStringLiteral("bob"));
        w.ToolButton5->click();
    });
    expectToldPrintedTo(pdfPath());
    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 257);
    for (int page : {1, 255, 256, 257}) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(pages[page - 1].contains(QStringLiteral("Logged by")));
        EXPECT_TRUE(pages[page - 1].contains(QStringLiteral("Page %1\n").arg(page)));
    }
    // Newest first: page 257 holds the 13 oldest.
    EXPECT_TRUE(pages[256].contains(QStringLiteral("Entry number 13\n")));
    EXPECT_TRUE(pages[256].contains(QStringLiteral("Entry number 1\n")));
    EXPECT_FALSE(pages[255].contains(QStringLiteral("Entry number 13\n")));
}

// No printer and no file chosen for this report: the first print from the preview asks for
// the PDF file, proposing the project's name beside it, and the next one uses it.
TEST_F(LogReportTest, PrintingFromThePreviewAsksOnceForThePdfFile) {
    writeLog(60);
    QPrinter &printer = PrinterDevice::current();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath("an earlier report.pdf"));
    ui.answerNextSave(pdfPath("chosen"));
    QString outcome;
    const auto playPreview = [&](QDialog &preview) {
        preview.findChild<QToolButton *>(QStringLiteral("BtnImpTodo"))->click();
        preview.findChild<QToolButton *>(QStringLiteral("BtnImpActual"))->click();
        outcome = preview.findChild<QLabel *>(QStringLiteral("StatusBar1Outcome"))->text();
        preview.findChild<QPushButton *>(QStringLiteral("BtnCancelar"))->click();
    };
    review([&](TfrmReviewLog &w) {
        ui.onNextModal(playPreview);
        w.ToolButton8->click();
    });

    ASSERT_EQ(ui.saveRequests().size(), 1);
    const UserInterface::SaveRequest &request = ui.saveRequests()[0];
    const QFileInfo project(host.projectFile());
    EXPECT_EQ(request.folder, project.absolutePath());
    EXPECT_EQ(request.fileName, project.completeBaseName() + QStringLiteral(".pdf"));
    EXPECT_EQ(request.extensions, QStringList{QStringLiteral("pdf")});
    EXPECT_TRUE(ui.messages().isEmpty());
    // The second print, of the page shown, replaced the first in the file chosen.
    EXPECT_EQ(pdfPageTexts(pdfPath("chosen.pdf")).size(), 1);
    EXPECT_FALSE(QFile::exists(pdfPath("an earlier report.pdf")));
    EXPECT_EQ(outcome,
              QStringLiteral("Impreso en %1").arg(QDir::toNativeSeparators(pdfPath("chosen.pdf"))));
}

// Bob's 170 rows and anna's 17 fill four Letter pages.
TEST_F(LogReportTest, TheCopiesAndPagesChosenInThePrintDialogArePrinted) {
    writeLog(170);
    ui.answerNextPrintDialog([this](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        printer.setCopyCount(2);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    });
    review([&](TfrmReviewLog &w) { w.ToolButton5->click(); });

    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 4);
    for (int sheet = 0; sheet < 4; ++sheet)
        EXPECT_TRUE(pages[sheet].contains(QStringLiteral("Page %1\n").arg(2 + sheet % 2))) << sheet;
    // The choice was this print's: the next one prints every page once again.
    EXPECT_EQ(PrinterDevice::current().printRange(), QPrinter::AllPages);
    EXPECT_EQ(PrinterDevice::current().copyCount(), 1);
}

// The user stops a long print: the file printed before stays as it was, and is named.
TEST_F(LogReportTest, ACancelledPrintLeavesTheEarlierFileAndSaysSo) {
    writeLog(170);
    QFile earlier(pdfPath());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier report");
    earlier.close();
    choosePdfPrinter(pdfPath());
    ui.cancelNextProgressAt(2);
    review([&](TfrmReviewLog &w) { w.ToolButton5->click(); });

    QFile file(pdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the earlier report");
    ASSERT_EQ(ui.progresses().size(), 1);
    EXPECT_EQ(ui.progresses()[0].total, 4);
    EXPECT_EQ(ui.progresses()[0].label, QStringLiteral("Imprimiendo la página %1 de %2…"));
    EXPECT_EQ(ui.progresses()[0].lastStep, 2);
    EXPECT_TRUE(ui.progresses()[0].cancelled);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text,
              QStringLiteral("Printing was cancelled; %1 was left as it was.")
                  .arg(QDir::toNativeSeparators(pdfPath())));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
