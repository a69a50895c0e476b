#include "report/gui/PgPrintJob.h"

#include "platform/desktop/PrinterQueues.h"
#include "platform/rtl/SafeWrite.h"
#include "report/PgSheet.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>

PgPrintJob::PgPrintJob(QPrinter &printer)
    : m_printer(printer)
    , m_copiesBefore(printer.copyCount()) {}

PgPrintJob::~PgPrintJob() {
    m_printer.setCopyCount(m_copiesBefore);
    if (!m_painter.isActive())
        return;
    if (m_pdf) {
        m_painter.end(); // the save file, never committed, is discarded
    } else {
        m_printer.abort();
        m_painter.end();
    }
}

bool PgPrintJob::fail(const QString &message) {
    m_error = message;
    return false;
}

QString PgPrintJob::target() const {
    return m_pdf ? m_file->fileName() : m_printer.printerName();
}

namespace {
QString notAccepting(const PrinterQueues::Queue &queue) {
    return queue.stateMessage.isEmpty()
               ? QCoreApplication::translate("PgPrintJob", "it does not accept jobs.")
               : QCoreApplication::translate("PgPrintJob", "it does not accept jobs (%1).")
                     .arg(queue.stateMessage);
}
} // namespace

bool PgPrintJob::checkQueue() {
    QString why;
    const std::optional<PrinterQueues::Queue> queue =
        PrinterQueues::find(m_printer.printerName(), &why);
    if (!queue)
        return fail(QCoreApplication::translate("PgPrintJob",
                                                "No se puede imprimir en la impresora \"%1\": %2")
                        .arg(m_printer.printerName(), why));
    if (!queue->acceptingJobs)
        return fail(QCoreApplication::translate("PgPrintJob",
                                                "No se puede imprimir en la impresora \"%1\": %2")
                        .arg(m_printer.printerName(), notAccepting(*queue)));
    m_jobBefore = PrinterQueues::newestJob(queue->name).value_or(0);
    return true;
}

bool PgPrintJob::begin(const QString &title, int copies) {
    m_printer.setDocName(title);
    m_printer.setCopyCount(copies);
    if (m_printer.outputFormat() != QPrinter::PdfFormat) {
        if (!checkQueue())
            return false;
        m_device = &m_printer;
        m_copiesToSend = m_printer.supportsMultipleCopies() ? 1 : copies;
        if (!m_painter.begin(&m_printer))
            return fail(QCoreApplication::translate(
                            "PgPrintJob", "No se pudo iniciar la impresión en la impresora \"%1\".")
                            .arg(m_printer.printerName()));
        return true;
    }

    const QString fileName = m_printer.outputFileName();
    if (fileName.isEmpty())
        return fail(QCoreApplication::translate(
            "PgPrintJob", "No hay ninguna impresora instalada ni un archivo PDF de "
                          "salida elegido. Elija el archivo en la configuración de la "
                          "impresora."));
    // The save file is made now, so that a folder that refuses it fails before any page is
    // drawn. The PDF writer does not look at what its device's writes return, so the document
    // is gathered in memory and written out whole at the end, where a failure is seen.
    m_file = std::make_unique<SafeWrite>(fileName);
    if (!m_file->open())
        return fail(
            QCoreApplication::translate("PgPrintJob", "No se pudo crear el archivo \"%1\": %2.")
                .arg(fileName, m_file->errorString()));
    m_pdfBytes.open(QIODevice::WriteOnly);
    m_pdf = std::make_unique<QPdfWriter>(&m_pdfBytes);
    m_pdf->setPageLayout(m_printer.pageLayout());
    // Recorded pictures play back true only on a 96 dpi device.
    m_pdf->setResolution(96);
    m_pdf->setTitle(title);
    m_pdf->setCreator(QCoreApplication::applicationName());
    m_device = m_pdf.get();
    m_copiesToSend = copies;
    if (!m_painter.begin(m_pdf.get()))
        return fail(
            QCoreApplication::translate("PgPrintJob", "No se pudo escribir el archivo \"%1\".")
                .arg(fileName));
    return true;
}

bool PgPrintJob::newPage() {
    if (m_device->newPage())
        return true;
    return fail(
        QCoreApplication::translate("PgPrintJob", "No se pudo empezar una página nueva en \"%1\".")
            .arg(target()));
}

void PgPrintJob::drawPage(const PgSheet &sheet, const TPage &page) {
    const QSize size = sheet.size();
    // A sheet of no size cannot be stretched; it stays blank.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    m_painter.setWorldTransform(QTransform::fromScale(double(m_device->width()) / size.width(),
                                                      double(m_device->height()) / size.height()));
    sheet.draw(m_painter, &page, PgSheet::Output::Glyphs);
}

bool PgPrintJob::finish() {
    if (m_pdf) {
        m_painter.end();
        if (!m_file->write(m_pdfBytes.data()) || !m_file->commit())
            return fail(QCoreApplication::translate("PgPrintJob",
                                                    "No se pudo escribir el archivo \"%1\": %2.")
                            .arg(m_file->fileName(), m_file->errorString()));
        return true;
    }
    if (!m_painter.end() || m_printer.printerState() == QPrinter::Error)
        return fail(QCoreApplication::translate(
                        "PgPrintJob", "La impresora \"%1\" no aceptó el trabajo de impresión.")
                        .arg(m_printer.printerName()));
    // Qt does not tell whether CUPS took the job. A queue that is gone or turned jobs away by
    // now must show the job among its own to have taken it; one that takes jobs is believed,
    // as a server may keep no history of finished jobs.
    QString why;
    const std::optional<PrinterQueues::Queue> queue =
        PrinterQueues::find(m_printer.printerName(), &why);
    if (!queue || !queue->acceptingJobs) {
        const std::optional<int> newest = PrinterQueues::newestJob(m_printer.printerName());
        if (!newest || *newest <= m_jobBefore)
            return fail(
                QCoreApplication::translate(
                    "PgPrintJob", "La impresora \"%1\" no recibió el trabajo de impresión: %2")
                    .arg(m_printer.printerName(), queue ? notAccepting(*queue) : why));
    }
    m_queuePaused = queue && queue->state == PrinterQueues::State::Paused;
    return true;
}
