#pragma once

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class PgSheet;
class QPrinter;
class SafeWrite;
struct TPage;

// One print job on a printer: a CUPS queue, which must be there and take jobs, and which must
// show the job once it is sent (Qt hands it over without saying whether CUPS took it); or, when the
// printer is set to PDF output, a PDF file that replaces the old one only once every byte of it is
// written, so that a failed or cut-short job (a full disk included) leaves the old file (or none)
// instead of a broken one. Every step reports failure with a message for the user; a job not
// finished is cancelled when the object goes.
class PgPrintJob {
public:
    explicit PgPrintJob(QPrinter &printer);
    ~PgPrintJob();
    PgPrintJob(const PgPrintJob &) = delete;
    PgPrintJob &operator=(const PgPrintJob &) = delete;

    bool begin(const QString &title, int copies);
    // How many times the caller must send the pages itself: a PDF file has no copy count.
    int copiesToSend() const { return m_copiesToSend; }
    bool newPage();
    // The device the job draws on, for measuring fonts: 96 dots per inch.
    const QPaintDevice &device() const { return *m_device; }
    // Draws a page on the current sheet, stretched over its printable area.
    void drawPage(const PgSheet &sheet, const TPage &page);
    bool finish();
    const QString &errorString() const { return m_error; }
    // The queue took the job but is paused: the job waits there until the queue is resumed.
    bool queuePaused() const { return m_queuePaused; }

private:
    bool fail(const QString &message);
    bool checkQueue();
    QString target() const;

    QPrinter &m_printer;
    std::unique_ptr<SafeWrite> m_file;
    QBuffer m_pdfBytes;
    std::unique_ptr<QPdfWriter> m_pdf;
    QPagedPaintDevice *m_device = nullptr;
    QPainter m_painter;
    int m_copiesToSend = 1;
    // The queue's newest job before this one: the job sent must come after it.
    int m_jobBefore = 0;
    bool m_queuePaused = false;
    // The job's copies are its own: the printer gets back the count it had.
    int m_copiesBefore;
    QString m_error;
};
