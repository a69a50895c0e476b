#pragma once

#include "review/LogSummary.h"

#include <QList>
#include <QString>

class ReviewedLog;

// Points the process's printer at a PDF file: what the reports print then goes there, on the
// paper of the default queue or of the locale. Needs the GUI application object.
void printIntoPdfFile(const QString &fileName);

// The log report of what log shows, printed into fileName; the engine tells what fails.
bool printLogReportToPdf(const ReviewedLog &log, const QString &fileName);
// The summary of lines, with the heading of log, printed into fileName.
bool printSummaryToPdf(const ReviewedLog &log, QList<LogSummaryRow> lines, const QString &fileName);
