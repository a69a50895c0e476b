/*
 * Checks the per-user, per-unit summary of a work log at three levels: the rows counted from a
 * log, the report pages laid out from rows, and the review window that starts the preview. The
 * layout tests feed fixed rows to the report on a printer object of their own and compare the page
 * text. The window tests copy the same sample log beside the demo project and swap the preview
 * opener for one that records the pages as text. That opener is process-wide state, as is the
 * platform printer used by the last test, so both are put back afterwards.
 */
#include "HostFixture.h"
#include "PlayReview.h"

#include "expert/ExpertState.h"
#include "platform/desktop/PrinterDevice.h"
#include "platform/rtl/LowerCase.h"
#include "report/TPgPrinter.h"
#include "review/gui/TfrmReviewLog.h"
#include "review/LogSummary.h"
#include "review/report/LogSummaryReport.h"
#include "support/PageLines.h"
#include "support/PdfText.h"
#include "support/ScopedClock.h"
#include "support/ScopedConfigHome.h"
#include "support/ScopedFormatSettings.h"
#include "support/ScriptedUserInterface.h"
#include "worklog/WorkLogFile.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString fixture = QStringLiteral(JOTRIX_TEST_DATA "/review/summary.log");

QDate day(int year, int month, int d) {
    return QDate(year, month, d);
}

TEST(LogSummary, CountsAndDatesPerUserAndUnit) {
    const ScopedFormatSettings locale("MM/dd/yy", '/');
    // List equality also compares the order: by user first, then by unit. Bob and bob differ only
    // in case and stay two users. The counts 1 + 2 + 1 + 3 + 1 make 8, the grand total expected
    // when the window shows the unfiltered log.
    const QList<LogSummaryRow> expected{
        // Character codes: upper case before lower case.
        {"Bob", "main", 1, day(2026, 12, 24), day(2026, 12, 24)},
        {"ana", "invoices", 2, day(2026, 12, 1), day(2026, 12, 22)},
        {"ana", "project1.dpr", 1, day(2026, 12, 23), day(2026, 12, 23)},
        // One unit name from two folders; the entry whose date does not convert still counts.
        {"bob", "main", 3, day(2026, 12, 20), day(2027, 1, 3)},
        {"carl", "notes", 1, QDate(), QDate()},
    };
    EXPECT_EQ(summarizeLog(TLogObject::readAll(fixture)), expected);
}

TEST(LogSummary, NoRowsGiveNoLines) {
    EXPECT_TRUE(summarizeLog({}).isEmpty());
}

// The summary's pages on a printer of a known page length, at a known moment.
class LogSummaryLayout : public testing::Test {
protected:
    // The length is set before a test generates anything, so the expected page breaks do not
    // depend on the printer's own default.
    LogSummaryLayout() { printer.setLinesPerPage(64); }

    const ScopedFormatSettings locale{"MM/dd/yy", '/'};
    // The page heading prints the current date and time; holding the clock still makes it a
    // constant, 12/25/26 - 17:37.
    const ScopedClock clock{QDateTime(QDate(2026, 12, 25), QTime(17, 37))};
    TPgPrinter printer;
};

TEST_F(LogSummaryLayout, GroupsByUserWithTheirTotalsAndTheGrandTotal) {
    // These rows leave out the upper-case Bob, so the grand total is 2 + 1 + 3 + 1 = 7. The two
    // rows of ana check that a user total adds up several units: 2 + 1 = 3.
    const QList<LogSummaryRow> lines{
        {"ana", "invoices", 2, day(2026, 12, 1), day(2026, 12, 22)},
        {"ana", "project1.dpr", 1, day(2026, 12, 23), day(2026, 12, 23)},
        {"bob", "main", 3, day(2026, 12, 20), day(2027, 1, 3)},
        {"carl", "notes", 1, QDate(), QDate()},
    };
    // The strings of the last argument share one heading line, three spaces apart, below the
    // title.
    LogSummaryReport summary(
        printer, lines,
        {QStringLiteral("c:\\work\\demo\\project1.dpr"), QStringLiteral("Logging user = ana")});
    summary.report().Generate();

    ASSERT_EQ(printer.Paginas(), 1);
    // Centred between columns 2 and 148; the date and time, month first as the dates below,
    // end at column 147.
    const QStringList expected{
        "",
        " Pag. 001" + QString(122, ' ') + "12/25/26 - 17:37",
        QString(63, ' ') + "Jotrix Log Summary",
        QString(49, ' ') + "c:\\work\\demo\\project1.dpr   Logging user = ana",
        "",
        " Unit                           Entries  First date   Last date",
        "",
        " Logged by ana",
        "",
        " invoices                       2        12/01/26     12/22/26",
        " project1.dpr                   1        12/23/26     12/23/26",
        "",
        " User total                     3",
        "",
        " Logged by bob",
        "",
        " main                           3        12/20/26     01/03/27",
        "",
        " User total                     3",
        "",
        " Logged by carl",
        "",
        " notes                          1", // no date that converts
        "",
        " User total                     1",
        "",
        "",
        "",
        " TOTAL GENERAL                  7",
    };
    // Joined into one string, the pages are compared with their blank lines included, and a
    // failure shows the whole text instead of one line.
    EXPECT_EQ(pageLines(printer.Page(1)).join('\n').toStdString(),
              expected.join('\n').toStdString());
}

TEST_F(LogSummaryLayout, EveryGenerationStartsAgainOnThePrintersPageLength) {
    QList<LogSummaryRow> lines;
    // A hundred rows overflow one page at either length used here. The number is padded to three
    // digits, unit000 to unit099, so the names sort in the order they are added.
    for (int n = 0; n < 100; ++n)
        lines.append({"ana", QStringLiteral("unit%1").arg(n, 3, 10, QLatin1Char('0')), 1,
                      day(2026, 1, 1), day(2026, 1, 1)});
    LogSummaryReport summary(printer, lines, {});
    summary.report().Generate();
    // Kept in a variable because the next generation changes the printer's page count.
    const int letterPages = printer.Paginas();
    // The last row a page shows carries a line.
    EXPECT_FALSE(pageLines(printer.Page(1)).value(62).isEmpty());
    // A full page reads back as one line fewer than the page length: 63 for 64 here, 39 for 40
    // below. The check above therefore looks at index 62, the last line.
    EXPECT_EQ(pageLines(printer.Page(1)).size(), 63);

    // The same report object is generated again without being rebuilt, so it has to pick up the
    // new length by itself.
    printer.setLinesPerPage(40);
    summary.report().Generate();
    EXPECT_GT(printer.Paginas(), letterPages);
    EXPECT_EQ(pageLines(printer.Page(1)).size(), 39);
    // Each row counts one entry, so the total is 100. Totals or pages carried over from the first
    // generation would show here, for example as 200.
    EXPECT_TRUE(pageLines(printer.Page(printer.Paginas())).last().endsWith(" 100"));
}

// The review window of the demo project on the real host, opened on the fixture log.
class SummaryFromReview : public testing::Test {
protected:
    SummaryFromReview() {
        host.showUnitInFront(QStringLiteral("Main.pas"));
        // QFile::copy does not overwrite an existing file, so any log already beside the project
        // has to go first.
        QFile::remove(WorkLogFile::fileNameFor(host.projectFile()));
        QFile::copy(fixture, WorkLogFile::fileNameFor(host.projectFile()));
        // Stands in for the preview window. One call adds one to previews but one string per page
        // to previewed, so the two differ for a longer report. The hook runs last, when the pages
        // are already recorded.
        m_opener = TPgPrinter::setPreviewOpener([this](TPgPrinter &printer) {
            ++previews;
            for (int page = 1; page <= printer.Paginas(); ++page)
                previewed.append(pageLines(printer.Page(page)).join(QLatin1Char('\n')));
            if (whilePreviewing)
                whilePreviewing(printer);
        });
    }
    // The installed opener captures this object, so it must not outlive it. The destructor body
    // runs while the members still exist, and the earlier opener goes back for later tests.
    ~SummaryFromReview() override { TPgPrinter::setPreviewOpener(std::move(m_opener)); }

    // Members are built in declaration order and destroyed in reverse, so the configuration folder
    // is in place before the host starts and until after it is gone.
    const ScopedConfigHome configHome;
    HostFixture host;
    ScriptedUserInterface ui;
    const ScopedFormatSettings locale{"MM/dd/yy", '/'};
    // A global flag, held at false for the test and then returned to its earlier value.
    QScopedValueRollback<bool> savePositions{savewindowPos, false};
    int previews = 0;
    QStringList previewed;
    // Empty unless a test sets it, which has to happen before the review is played.
    std::function<void(TPgPrinter &)> whilePreviewing;

private:
    TPgPrinter::PreviewOpener m_opener;
};

TEST_F(SummaryFromReview, TheMenuItemPreviewsTheSummaryOfTheRowsShown) {
    playReview(ui, [](TfrmReviewLog &w) {
        const QList<QAction *> items = w.PopupMenu1->actions();
        // After the print items, before the export.
        EXPECT_EQ(items.indexOf(w.Summary1), items.indexOf(w.Printdisplayedlogentries1) + 1);
        EXPECT_EQ(w.Summary1->text(), "&Summary...");
        EXPECT_TRUE(w.Summary1->isEnabled());
        w.Summary1->trigger();
    });
    // These assertions stop the test before front() is called on an empty list, which would be
    // undefined.
    ASSERT_EQ(previews, 1);
    ASSERT_EQ(previewed.size(), 1);
    const QString &page = previewed.front();
    for (const char *text : {"Logged by Bob", "Logged by ana", "Logged by bob", "Logged by carl",
                             " TOTAL GENERAL                  8"})
        EXPECT_TRUE(page.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The window's own tool bar reaches the summary too, with the menu item's state.
TEST_F(SummaryFromReview, TheToolBarButtonPreviewsTheSummary) {
    playReview(ui, [](TfrmReviewLog &w) {
        EXPECT_EQ(w.SummaryButton->parentWidget(), w.ToolBar1);
        EXPECT_EQ(w.SummaryButton->toolTip(), QStringLiteral("Summary of displayed log entries"));
        EXPECT_FALSE(w.SummaryButton->icon().isNull());
        // A click on a disabled button does nothing, so the preview counted below also shows that
        // the button was enabled.
        w.SummaryButton->click();
    });
    EXPECT_EQ(previews, 1);
}

TEST_F(SummaryFromReview, FollowsTheFilter) {
    playReview(ui, [](TfrmReviewLog &w) {
        w.ComboBox3->setCurrentIndex(1); // Logging user
        // findText matches the whole text and its case by default, so this picks bob and not Bob.
        // The value is looked up after the column is chosen.
        w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("bob")));
        w.Summary1->trigger();
    });
    ASSERT_EQ(previewed.size(), 1);
    const QString &page = previewed.front();
    EXPECT_TRUE(page.contains(QStringLiteral("Logging user = bob")));
    EXPECT_TRUE(page.contains(QStringLiteral(" main                           3")));
    // The search respects case, so this line and the next rule out both other users separately.
    // Counting Bob's entry with bob's would also turn the total of 3 into 4.
    EXPECT_FALSE(page.contains(QStringLiteral("ana")));
    EXPECT_FALSE(page.contains(QStringLiteral("Bob")));
    EXPECT_TRUE(page.contains(QStringLiteral(" TOTAL GENERAL                  3")));
}

// Printed from the preview into a PDF file, the summary proposes one beside the project, as
// the log report does.
TEST_F(SummaryFromReview, ThePreviewProposesAPdfFileBesideTheProject) {
    QString proposed;
    whilePreviewing = [&](TPgPrinter &printer) { proposed = printer.PdfFile(); };
    playReview(ui, [](TfrmReviewLog &w) { w.Summary1->trigger(); });
    ASSERT_EQ(previews, 1);
    // Only the folder and the suffix are checked, which leaves the proposed file name free to
    // change.
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(host.projectFile()).absolutePath());
    EXPECT_EQ(QFileInfo(proposed).suffix(), QStringLiteral("pdf"));
}

TEST_F(SummaryFromReview, IsOffWhileNoRowIsShown) {
    // The fixture has already copied a log in; it is removed before the window opens, so the
    // review has no entry to show.
    QFile::remove(WorkLogFile::fileNameFor(host.projectFile()));
    playReview(ui, [](TfrmReviewLog &w) {
        EXPECT_FALSE(w.Summary1->isEnabled());
        EXPECT_FALSE(w.SummaryButton->isEnabled());
        // Triggering a disabled action does nothing, so the handler is called directly to check
        // that it opens no preview by itself when there are no rows.
        w.Summary1Click();
    });
    EXPECT_EQ(previews, 0);
}

TEST_F(SummaryFromReview, ThePreviewPrintsThroughThePlatformPrinter) {
    // Skips before the shared printer is touched, so there is nothing to restore on this path.
    if (!pdfToolsPresent())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    QTemporaryDir output;
    QPrinter &device = PrinterDevice::current();
    const QString savedFile = device.outputFileName();
    const QPrinter::OutputFormat savedFormat = device.outputFormat();
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(output.filePath(QStringLiteral("summary.pdf")));
    bool printed = false;
    // Prints from inside the preview, while the report's pages are at hand. If no preview opens,
    // printed stays false and the assertion below fails.
    whilePreviewing = [&](TPgPrinter &printer) {
        EXPECT_EQ(printer.Mode(), pmWindows);
        printed = printer.ImprimirTodo();
    };
    playReview(ui, [](TfrmReviewLog &w) { w.Summary1->trigger(); });
    // The file name goes back before the format because setting a name can itself change the
    // format. Both are restored ahead of the assertions, since a failed ASSERT returns at once and
    // would leave the shared printer pointing into the temporary folder.
    device.setOutputFileName(savedFile);
    device.setOutputFormat(savedFormat);

    ASSERT_TRUE(printed);
    const QStringList pages = pdfPageTexts(output.filePath(QStringLiteral("summary.pdf")));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Jotrix Log Summary")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("TOTAL GENERAL")));
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
