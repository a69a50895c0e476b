/*
 * Runs one job through an ExportWorkbook and hands its outcome back in the job.
 */
#include "review/ExportWorkbook.h"
#include "review/WorkbookModule.h"

// What the export calls once it has loaded the module.
extern "C" Q_DECL_EXPORT bool jotrixWriteWorkbook(WorkbookJob *job) {
    ExportWorkbook workbook(job->fileName, job->tempFolder, job->projectName, job->rows);
    // A stop at a failed row needs no check here: the workbook keeps the error and close() then
    // returns false.
    job->forEachRow([&](const ExportCells &row) { return workbook.addRow(row); });
    if (!workbook.close()) {
        job->error = workbook.errorString();
        return false;
    }
    job->changedEntries = workbook.changedEntries();
    job->changesText = workbook.changesText();
    return true;
}
