/*
 * Condenses the rows the grid shows into summary lines and previews them. One click copies those
 * rows, so the filter in force decides what is counted, and hands heading and lines to a run made
 * for that click. An EPrinterError from the run ends in a message box.
 */
#include "review/gui/TfrmReviewLog.h"

#include "platform/gui/UserInterface.h"
#include "platform/rtl/ExceptionText.h"
#include "platform/rtl/LowerCase.h"
#include "report/EPrinterError.h"
#include "review/LogGridModel.h"
#include "review/report/LogSummaryRun.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QDir>
#include <QFileInfo>

QList<TLogObject> TfrmReviewLog::shownRows() const {
    QList<TLogObject> rows;
    rows.reserve(m_model->shownCount());
    for (qsizetype i = 0; i < m_model->shownCount(); ++i)
        rows.append(*m_model->rowAt(int(i)));
    return rows;
}

void TfrmReviewLog::Summary1Click() {
    if (!anythingShown())
        return;
    LogSummaryHeading heading;
    const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject();
    // Without a project the heading's project keeps its default, and no PDF name is proposed
    // further down.
    if (project)
        heading.project = LowerCase(project->GetFileName());
    heading.filter = filterText();
    QList<LogSummaryRow> lines;
    {
        // The block ends before the preview opens, so the busy cursor covers only the summarizing.
        const BusyCursor busy;
        lines = summarizeLog(shownRows());
    }
    try {
        LogSummaryRun run(heading, std::move(lines));
        // The preview's save dialog opens beside the project, as the report's does.
        if (project) {
            // completeBaseName() drops only the last suffix: My.App.dpr proposes
            // My.App-summary.pdf in the project's directory.
            const QFileInfo file(project->GetFileName());
            run.setPdfFile(file.absoluteDir().filePath(file.completeBaseName() +
                                                       QStringLiteral("-summary.pdf")));
        }
        run.execute(true);
    } catch (const EPrinterError &error) {
        // Why the pages could not be made, under the engine's own message.
        UserInterface::current().messageBox(this, QMessageBox::Critical,
                                            QStringLiteral("Jotrix Expert"), ExceptionText(error));
    }
}
