#pragma once

#include "review/report/LogReportRows.h"

class LogGridModel;

// The review grid's data rows as the log report reads them, each when a page needs it: a long
// log is not copied before its preview opens. The model must not change while the report
// runs; the preview and the print dialog are modal over the window, so it stands still.
class LogReportGridRows : public LogReportRows {
public:
    explicit LogReportGridRows(const LogGridModel &model)
        : m_model(model) {}

    // With nothing shown, the one empty row the grid keeps.
    qsizetype count() const override;
    void cellsAt(qsizetype index, ExportRow &cells) const override;
    void entryAt(qsizetype index, QString &entry) const override;

private:
    const LogGridModel &m_model;
};
