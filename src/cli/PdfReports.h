#pragma once

#include "review/LogSummary.h"

#include <QList>
#include <QString>

class ReviewedLog;

// The reports that export and summary print into a PDF file. Their drawing is no part of
// jotrix-log itself: the drawing module fills these in before it runs a command that draws,
// so the commands that draw nothing start without it.
struct PdfReports {
    // Each false when the report failed, the cause told on stderr.
    bool (*logReport)(const ReviewedLog &log, const QString &fileName) = nullptr;
    bool (*summaryReport)(const ReviewedLog &log, QList<LogSummaryRow> lines,
                          const QString &fileName) = nullptr;
};

PdfReports &pdfReports();
