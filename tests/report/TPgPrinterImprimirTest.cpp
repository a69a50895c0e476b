#include "ReportPrinterFixture.h"
#include "support/ChildProcess.h"
#include "support/FileSizeLimit.h"
#include "support/PdfText.h"
#include "support/ScriptedUserInterface.h"

#include "platform/desktop/PrinterDevice.h"
#include "report/TPgPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Notes whether the hourglass was up when a message box came.
class CursorWatchingUserInterface : public ScriptedUserInterface {
public:
    QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString &informativeText) override {
        busyAtMessage = busyAtMessage || QApplication::overrideCursor();
        return ScriptedUserInterface::messageBox(parent, icon, caption, text, buttons,
                                                 defaultButton, informativeText);
    }
    bool busyAtMessage = false;
};

class Printing : public ReportPrinterFixture {
protected:
    void SetUp() override {
        ReportPrinterFixture::SetUp();
        if (!pdfToolsPresent())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed to read the PDF";
        m_printer.setMode(pmWindows);
    }

    // Each page carries a ruler of 150 digits on row 1 (the last digit of each column
    // number), its number at row 2, column 2, and a marker at row 30, column 72.
    void fill(int pages) {
        QString ruler;
        for (int col = 1; col <= 150; ++col)
            ruler += QChar(u'0' + col % 10);
        m_printer.Commence();
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                m_printer.NewPage();
            m_printer.setLineStd(1, 1, ruler);
            m_printer.setLine(2, 2, QStringLiteral("Hoja%1").arg(page), {fntBold});
            m_printer.setLineStd(72, 30, QStringLiteral("marca-%1-fin").arg(page));
        }
    }

    CursorWatchingUserInterface m_ui;
    TPgPrinter m_printer;
};

TEST_F(Printing, EveryPageLandsOnItsOwnSheet) {
    fill(3);
    m_printer.setTitle(QStringLiteral("Informe"));
    ASSERT_TRUE(m_printer.ImprimirTodo());

    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 3);
    for (int page = 1; page <= 3; ++page) {
        const QString &text = pages.at(page - 1);
        EXPECT_TRUE(text.contains(QStringLiteral("Hoja%1").arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("marca-%1-fin").arg(page)));
        const QStringList lines = text.split(QLatin1Char('\n'));
        const auto lineOf = [&](const QString &word) {
            for (int i = 0; i < lines.size(); ++i) {
                if (lines[i].contains(word))
                    return std::pair(i, int(lines[i].indexOf(word)));
            }
            return std::pair(-1, -1);
        };
        const auto [headRow, headCol] = lineOf(QStringLiteral("Hoja"));
        const auto [markRow, markCol] = lineOf(QStringLiteral("marca"));
        const auto [rulerRow, rulerCol] = lineOf(QStringLiteral("1234567890"));
        EXPECT_LT(rulerRow, headRow);
        EXPECT_LT(headRow, markRow);
        // pdftotext keeps columns of one pitch in step with the ruler above them.
        EXPECT_NEAR(headCol - rulerCol, 1, 1);
        EXPECT_NEAR(markCol - rulerCol, 71, 2);
    }
    EXPECT_EQ(pdfInfoField(pdfPath(), QStringLiteral("Title")), "Informe");
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

TEST_F(Printing, OnePageCarriesItsNumberInTheJobTitle) {
    fill(3);
    m_printer.setTitle(QStringLiteral("Informe"));
    ASSERT_TRUE(m_printer.ImprimirPagina(2));

    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.front().contains(QStringLiteral("Hoja2")));
    EXPECT_EQ(pdfInfoField(pdfPath(), QStringLiteral("Title")), "Informe (Página Nº 2)");
    EXPECT_EQ(PrinterDevice::current().docName(), "Informe (Página Nº 2)");

    m_printer.setTitle({});
    ASSERT_TRUE(m_printer.ImprimirPagina(3));
    EXPECT_EQ(PrinterDevice::current().docName(), " (Página Nº 3)");
}

TEST_F(Printing, LandscapePaperGivesLandscapeSheets) {
    usePaper(QPageSize::Letter, QPageLayout::Landscape, 0.25);
    fill(1);
    ASSERT_TRUE(m_printer.ImprimirTodo());
    EXPECT_TRUE(pdfInfoField(pdfPath(), QStringLiteral("Page size")).startsWith("792 x 612"));
    EXPECT_TRUE(pdfPageTexts(pdfPath()).value(0).contains(QStringLiteral("marca-1-fin")));
}

// A PDF file has no copy count, so the sheets are repeated, collated.
TEST_F(Printing, CopiesRepeatTheSheetsInAFile) {
    fill(2);
    m_printer.setCopies(2);
    ASSERT_TRUE(m_printer.ImprimirTodo());
    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Hoja1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Hoja2")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Hoja1")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Hoja2")));
}

TEST_F(Printing, ThreeHundredPagesPrintInOrder) {
    fill(300);
    ASSERT_TRUE(m_printer.ImprimirTodo());
    EXPECT_EQ(pdfInfoField(pdfPath(), QStringLiteral("Pages")), "300");
    const QStringList pages = pdfPageTexts(pdfPath());
    ASSERT_EQ(pages.size(), 300);
    for (int page : {1, 255, 256, 257, 300})
        EXPECT_TRUE(pages.at(page - 1).contains(QStringLiteral("marca-%1-fin").arg(page))) << page;
}

// Every way printing can fail tells the user why and reports nothing as printed.
struct FailureCase {
    const char *name;
    std::function<void(TPgPrinter &, const QString &folder)> arrange;
    std::function<bool(TPgPrinter &)> print;
    const char *messagePart; // "%1" stands for the folder
};

void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class PrintFailure : public Printing, public testing::WithParamInterface<FailureCase> {};

TEST_P(PrintFailure, IsToldAndNothingIsPrinted) {
    fill(2);
    GetParam().arrange(m_printer, folder());
    const QString output = PrinterDevice::current().outputFileName();
    EXPECT_FALSE(GetParam().print(m_printer));
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().front().icon, QMessageBox::Critical);
    EXPECT_TRUE(m_ui.messages().front().text.contains(
        QString::fromUtf8(GetParam().messagePart).arg(folder())))
        << m_ui.messages().front().text.toStdString();
    EXPECT_FALSE(!output.isEmpty() && QFileInfo(output).isFile() && QFileInfo(output).size() > 0);
    EXPECT_FALSE(m_ui.busyAtMessage);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PrintFailure,
    testing::Values(
        FailureCase{"MissingFolder",
                    [](TPgPrinter &, const QString &folder) {
                        PrinterDevice::current().setOutputFileName(folder + "/none/out.pdf");
                    },
                    [](TPgPrinter &p) { return p.ImprimirTodo(); }, "%1/none/out.pdf"},
        // Holds for any user, root included.
        FailureCase{"ParentIsAFile",
                    [](TPgPrinter &, const QString &folder) {
                        QFile blocker(folder + "/plain");
                        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
                        PrinterDevice::current().setOutputFileName(folder + "/plain/out.pdf");
                    },
                    [](TPgPrinter &p) { return p.ImprimirPagina(1); }, "%1/plain/out.pdf"}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// Without a printer and without a file the print asks for the file, proposing the report's;
// giving none prints nothing and is no failure.
TEST_F(Printing, WithoutAFileThePrintAsksForOne) {
    fill(2);
    PrinterDevice::current().setOutputFileName(QString());
    m_printer.setPdfFile(folder() + QStringLiteral("/project1.pdf"));
    EXPECT_FALSE(m_printer.ImprimirTodo());
    EXPECT_EQ(m_printer.LastPrint().kind, PgPrintOutcome::poNone);
    EXPECT_TRUE(m_ui.messages().isEmpty());
    ASSERT_EQ(m_ui.saveRequests().size(), 1);
    EXPECT_EQ(m_ui.saveRequests()[0].folder, folder());
    EXPECT_EQ(m_ui.saveRequests()[0].fileName, QStringLiteral("project1.pdf"));

    m_ui.answerNextSave(folder() + QStringLiteral("/chosen"));
    EXPECT_TRUE(m_printer.ImprimirTodo());
    EXPECT_EQ(pdfPageTexts(folder() + QStringLiteral("/chosen.pdf")).size(), 2);
    EXPECT_EQ(m_printer.LastPrint().kind, PgPrintOutcome::poPrinted);
    EXPECT_EQ(m_printer.LastPrint().target, folder() + QStringLiteral("/chosen.pdf"));
    // Chosen once: the next print goes there without asking.
    EXPECT_TRUE(m_printer.ImprimirPagina(1));
    EXPECT_EQ(m_ui.saveRequests().size(), 2);
}

// The disk fills while the PDF is written: the file there before stays whole, and the user is
// told which file and why. The limit stands in for the disk and stops root too.
TEST_F(Printing, AFullDiskKeepsTheEarlierFile) {
    fill(1);
    ASSERT_TRUE(m_printer.ImprimirTodo());
    QFile earlier(pdfPath());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();

    fill(2);
    {
        FileSizeLimit full(2048);
        EXPECT_FALSE(m_printer.ImprimirTodo());
    }
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(
        m_ui.messages().front().text,
        QStringLiteral("No se pudo escribir el archivo \"%1\": File too large.").arg(pdfPath()));
    QFile file(pdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(pdfPath()).fileName()});
}

// A page that is not there, or no page at all, is nothing to print: no job, no file, no
// message, whatever the mode.
struct NothingCase {
    const char *name;
    int pages; // 0: the report was finished and holds none
    TPrinterMode mode;
    std::function<bool(TPgPrinter &)> print;
};

void PrintTo(const NothingCase &c, std::ostream *os) {
    *os << c.name;
}

class NothingToPrint : public Printing, public testing::WithParamInterface<NothingCase> {};

TEST_P(NothingToPrint, DoesNothingAndSaysNothing) {
    fill(std::max(1, GetParam().pages));
    if (GetParam().pages == 0)
        m_printer.Finalizar();
    m_printer.setMode(GetParam().mode);
    m_printer.setTitle(QStringLiteral("Informe"));
    QPrinter &device = PrinterDevice::current();
    device.setDocName(QStringLiteral("earlier job"));

    EXPECT_FALSE(GetParam().print(m_printer));
    EXPECT_TRUE(m_ui.messages().isEmpty()) << m_ui.messages().value(0).text.toStdString();
    EXPECT_EQ(device.docName(), "earlier job");
    EXPECT_TRUE(QDir(folder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, NothingToPrint,
    testing::Values(
        NothingCase{"PastTheLastPage", 2, pmWindows,
                    [](TPgPrinter &p) { return p.ImprimirPagina(3); }},
        NothingCase{"PageZero", 2, pmWindows, [](TPgPrinter &p) { return p.ImprimirPagina(0); }},
        NothingCase{"NegativePage", 2, pmWindows,
                    [](TPgPrinter &p) { return p.ImprimirPagina(-1); }},
        // The byte a page number once was must not bring page 1 back.
        NothingCase{"PageOneMoreThanAByte", 1, pmWindows,
                    [](TPgPrinter &p) { return p.ImprimirPagina(257); }},
        NothingCase{"NoPagesOnePage", 0, pmWindows,
                    [](TPgPrinter &p) { return p.ImprimirPagina(1); }},
        NothingCase{"NoPagesAll", 0, pmWindows, [](TPgPrinter &p) { return p.ImprimirTodo(); }},
        NothingCase{"NoPagesThroughImprimir", 0, pmWindows,
                    [](TPgPrinter &p) {
                        p.Imprimir();
                        return false;
                    }},
        NothingCase{"NoPagesInTextMode", 0, pmFast, [](TPgPrinter &p) { return p.ImprimirTodo(); }},
        NothingCase{"NoSuchPageInTextMode", 2, pmFast,
                    [](TPgPrinter &p) { return p.ImprimirPagina(5); }}),
    [](const testing::TestParamInfo<NothingCase> &info) { return std::string(info.param.name); });

// A job that cannot be written leaves the file that was there before as it was. Where
// permissions bind: root prints as nobody, to whom the folder is read-only too.
TEST_F(Printing, AFailedJobKeepsTheEarlierFile) {
    fill(1);
    ASSERT_TRUE(m_printer.ImprimirTodo());
    const QByteArray before = [&] {
        QFile file(pdfPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    // The folder refuses the new file that would replace it; the old file itself may be written,
    // so that the folder is what refuses.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(folder(), readOnly);
    QFile::setPermissions(pdfPath(),
                          readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    fill(2);
    const std::optional<QString> report = ChildProcess::runBoundByPermissions([&] {
        const bool printed = m_printer.ImprimirTodo();
        return QStringLiteral("%1, %2 message(s)")
            .arg(printed ? QStringLiteral("printed") : QStringLiteral("not printed"))
            .arg(m_ui.messages().size());
    });
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!report)
        GTEST_SKIP() << "no process here is bound by folder permissions";
    EXPECT_EQ(report->toStdString(), "not printed, 1 message(s)");
    QFile file(pdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

} // namespace
