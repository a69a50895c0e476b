#pragma once

#include "platform/desktop/PrinterDevice.h"
#include "report/TPgPrinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Puts the process's printer on PDF output into a temporary folder, on a paper the test
// names; the printer's settings and the preview opener are put back afterwards.
class ReportPrinterFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QPrinter &printer = PrinterDevice::current();
        m_savedLayout = printer.pageLayout();
        m_savedFormat = printer.outputFormat();
        m_savedFileName = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        usePaper(QPageSize::Letter, QPageLayout::Portrait, 0.25);
        // Remember the opener in place, to put it back afterwards.
        m_previewOpener = TPgPrinter::setPreviewOpener({});
        TPgPrinter::setPreviewOpener(m_previewOpener);
    }
    void TearDown() override {
        TPgPrinter::setPreviewOpener(std::move(m_previewOpener));
        QPrinter &printer = PrinterDevice::current();
        printer.setOutputFormat(m_savedFormat);
        printer.setOutputFileName(m_savedFileName);
        printer.setPageLayout(m_savedLayout);
    }

    static void usePaper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation,
                         double marginInches) {
        const QMarginsF margins(marginInches, marginInches, marginInches, marginInches);
        ASSERT_TRUE(PrinterDevice::current().setPageLayout(
            QPageLayout(QPageSize(size), orientation, margins, QPageLayout::Inch)));
    }

    QString pdfPath() const { return m_dir.filePath(QStringLiteral("report.pdf")); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    TPgPrinter::PreviewOpener m_previewOpener;
    QPageLayout m_savedLayout;
    QPrinter::OutputFormat m_savedFormat = QPrinter::PdfFormat;
    QString m_savedFileName;
};
