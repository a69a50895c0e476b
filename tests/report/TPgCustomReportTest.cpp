/*
 * Runs a report on a printer object whose output goes to a PDF in a temporary folder, and checks
 * what Execute does to that printer. The fixture's generator lays out two pages and records the
 * mode and generator state it finds; the preview opener is swapped for a counter, so a run shows
 * up in m_previews or in the PDF. Tests set the printer's own values, then the report's, call
 * Execute, and compare what held during the run with what is left afterwards. Messages to the user
 * are read back from m_ui.
 */
#include "PrinterErrorOf.h"
#include "ReportPrinterFixture.h"
#include "support/PdfText.h"
#include "support/ScriptedUserInterface.h"

#include "platform/desktop/PrinterDevice.h"
#include "report/TPgCustomReport.h"

#include <QFileInfo>
#include <QPrinter>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CustomReport : public ReportPrinterFixture {
protected:
    // The base SetUp must run first: it saves the opener in place before this one replaces it. Its
    // TearDown puts that opener back while the fixture still exists, so the captured this does not
    // dangle.
    void SetUp() override {
        ReportPrinterFixture::SetUp();
        TPgPrinter::setPreviewOpener([this](TPgPrinter &printer) {
            ++m_previews;
            m_previewedPages = printer.Paginas();
        });
        m_report.setPrinter(&m_printer);
        // Execute puts mode and generator back before it returns, so their values during the run
        // can only be caught in here. One NewPage between two texts gives the 2 pages the tests
        // expect.
        m_report.setOnGenerate([this] {
            ++m_generated;
            m_modeWhileGenerating = m_printer.Mode();
            m_generatorInstalled = bool(m_printer.Generator());
            m_printer.Commence();
            m_printer.setLineStd(2, 2, QStringLiteral("informe"));
            m_printer.NewPage();
            m_printer.setLineStd(2, 2, QStringLiteral("segunda"));
        });
    }

    // QFileInfo gives size 0 for a file that does not exist, so a missing PDF and an empty one
    // both count as not printed.
    bool printed() const { return QFileInfo(pdfPath()).size() > 0; }

    ScriptedUserInterface m_ui;
    TPgPrinter m_printer;
    TPgCustomReport m_report;
    int m_previews = 0;
    int m_previewedPages = 0;
    int m_generated = 0;
    TPrinterMode m_modeWhileGenerating = pmFast;
    bool m_generatorInstalled = false;
};

TEST_F(CustomReport, StartsOnThePrintersOwnSettings) {
    const TPgCustomReport report;
    EXPECT_EQ(report.ModoImpresion(), rmDefault);
    EXPECT_EQ(report.Preview(), pDefault);
    EXPECT_EQ(report.Printer(), nullptr);
    EXPECT_FALSE(report.OnGenerate());
    EXPECT_FALSE(report.OnSendToExcel());
}

// Printer and generator are both missing, yet one message is expected: the missing printer is
// reported and ends the run.
TEST_F(CustomReport, WithoutAPrinterSaysSoOnce) {
    TPgCustomReport report; // no generator either
    report.Execute();
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().front().icon, QMessageBox::Critical);
    EXPECT_EQ(m_ui.messages().front().text, "No default printer selected.");
}

TEST_F(CustomReport, WithoutAGeneratorSaysSoAndLeavesThePrinter) {
    m_report.setOnGenerate({});
    // With preview on, a run that went past the missing generator could open a preview, which the
    // zero counts below would reveal.
    m_printer.setPreview(true);
    m_report.Execute();
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().front().text,
              "Debe asignar un procedimiento de generación del reporte.");
    EXPECT_EQ(m_printer.Paginas(), 0);
    EXPECT_EQ(m_previews, 0);
}

// How the report's Preview and the printer's own Preview decide between preview and print.
struct PreviewCase {
    const char *name;
    // pDefault leaves the choice to printerPreview; pYes and pNo override it.
    TPgPreviewType reportPreview;
    bool printerPreview;
    bool previewed;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of raw bytes.
void PrintTo(const PreviewCase &c, std::ostream *os) {
    *os << c.name;
}

class PreviewChoice : public CustomReport, public testing::WithParamInterface<PreviewCase> {};

// For pNo on a previewing printer, m_previews stays 0, the PDF is written, and Preview() is true
// again after the run.
TEST_P(PreviewChoice, PreviewsOrPrintsAndPutsThePrinterBack) {
    m_printer.setMode(pmWindows);
    m_printer.setPreview(GetParam().printerPreview);
    m_report.setPreview(GetParam().reportPreview);
    m_report.Execute();

    EXPECT_EQ(m_generated, 1);
    EXPECT_EQ(m_previews, GetParam().previewed ? 1 : 0);
    EXPECT_EQ(printed(), !GetParam().previewed);
    if (GetParam().previewed) {
        // Counted when the opener is called, so this also shows that the pages are generated
        // before the preview opens.
        EXPECT_EQ(m_previewedPages, 2);
    }
    EXPECT_EQ(m_printer.Preview(), GetParam().printerPreview);
    EXPECT_TRUE(m_ui.messages().isEmpty());
    EXPECT_EQ(m_printer.Paginas(), 2); // the pages stay after the run
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PreviewChoice,
    testing::Values(PreviewCase{"YesOverridesThePrinter", pYes, false, true},
                    PreviewCase{"NoOverridesThePrinter", pNo, true, false},
                    PreviewCase{"DefaultFollowsAPreviewingPrinter", pDefault, true, true},
                    PreviewCase{"DefaultFollowsAPrintingPrinter", pDefault, false, false}),
    [](const testing::TestParamInfo<PreviewCase> &info) { return std::string(info.param.name); });

TEST_F(CustomReport, WindowsModeForOneRunPrintsThroughThePlatformPrinter) {
    if (!pdfToolsPresent())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    m_printer.setMode(pmFast);
    m_report.setModoImpresion(rmWindows);
    m_report.setPreview(pNo);
    m_report.Execute();

    EXPECT_EQ(m_modeWhileGenerating, pmWindows);
    EXPECT_EQ(m_printer.Mode(), pmFast);
    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("informe")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("segunda")));
}

TEST_F(CustomReport, TextModeForOneRunIsToldWhenItCannotPrint) {
    m_printer.setMode(pmWindows);
    // Never the machine's own parallel port.
    m_printer.SetFastPuerto(folder() + "/missing/out.prn");
    m_report.setModoImpresion(rmFast);
    // Unlike the platform printer's failure in the next test, this one leaves Execute as an
    // EPrinterError, so m_ui stays empty.
    m_report.setPreview(pNo);
    // The text-mode printer's failure reaches the caller, which tells its user.
    const QString error = printerErrorOf([&] { m_report.Execute(); });
    EXPECT_EQ(m_modeWhileGenerating, pmFast);
    EXPECT_EQ(m_printer.Mode(), pmWindows);
    EXPECT_FALSE(printed());
    EXPECT_TRUE(error.contains(folder() + "/missing/out.prn")) << error.toStdString();
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

TEST_F(CustomReport, AFailedPrintIsToldAndNothingIsPrinted) {
    m_printer.setMode(pmWindows);
    m_report.setPreview(pNo);
    // Replaces the file name set by the base fixture with one in a folder that does not exist, so
    // the PDF cannot be opened for writing.
    PrinterDevice::current().setOutputFileName(folder() + "/missing/out.pdf");
    m_report.Execute();
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_TRUE(m_ui.messages().front().text.contains(folder() + "/missing/out.pdf"));
    EXPECT_FALSE(QFileInfo::exists(folder() + "/missing/out.pdf"));
}

TEST_F(CustomReport, GeneratorIsInstalledForTheRunOnly) {
    bool earlierCalled = false;
    m_printer.setGenerator([&] { earlierCalled = true; });
    m_report.setPreview(pYes);
    m_report.Execute();
    EXPECT_TRUE(m_generatorInstalled);
    ASSERT_TRUE(m_printer.Generator());
    // Calling the generator left on the printer proves which one it is: the report's own would
    // raise m_generated to 2.
    m_printer.Generator()();
    EXPECT_TRUE(earlierCalled);
    EXPECT_EQ(m_generated, 1);
}

TEST_F(CustomReport, ExcelSenderIsHandedOverAndNotPutBack) {
    bool sent = false;
    m_report.setOnSendToExcel([&] { sent = true; });
    m_report.setPreview(pYes);
    m_report.Execute();
    ASSERT_TRUE(m_printer.ExcelSender());
    EXPECT_FALSE(sent); // the engine only keeps it

    // An empty sender is handed over too, so the second run clears the one left by the first.
    m_report.setOnSendToExcel({});
    m_report.Execute();
    EXPECT_FALSE(m_printer.ExcelSender());
}

// Mode and preview differ between report and printer, so the checks can tell restored values from
// those of the run. The exception comes before the preview would open, hence no preview despite
// pYes.
TEST_F(CustomReport, AFailingGeneratorPassesOnAndThePrinterIsPutBack) {
    m_printer.setMode(pmFast);
    m_printer.setPreview(false);
    m_report.setModoImpresion(rmWindows);
    m_report.setPreview(pYes);
    m_report.setOnGenerate([] { throw std::runtime_error("generation failed"); });
    EXPECT_THROW(m_report.Execute(), std::runtime_error);
    EXPECT_EQ(m_printer.Mode(), pmFast);
    EXPECT_FALSE(m_printer.Preview());
    EXPECT_FALSE(m_printer.Generator());
    EXPECT_EQ(m_previews, 0);
}

} // namespace
