#pragma once

#include <QBuffer>
#include <QPainter>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPicture;
class QPrinter;
class SafeWrite;

// One print job on a printer: a CUPS queue, or, when the printer is set to PDF output, a PDF
// file that replaces the old one only once every byte of it is written, so that a failed or
// cut-short job (a full disk included) leaves the old file (or none) instead of a broken one. Every
// step reports failure with a message for the user; a job not finished is cancelled when the object
// goes.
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
    // Stretches a page picture over the printable area of the sheet.
    void drawPage(const QPicture &page);
    bool finish();
    const QString &errorString() const { return m_error; }

private:
    bool fail(const QString &message);
    QString target() const;

    QPrinter &m_printer;
    std::unique_ptr<SafeWrite> m_file;
    QBuffer m_pdfBytes;
    std::unique_ptr<QPdfWriter> m_pdf;
    QPagedPaintDevice *m_device = nullptr;
    QPainter m_painter;
    int m_copiesToSend = 1;
    QString m_error;
};
