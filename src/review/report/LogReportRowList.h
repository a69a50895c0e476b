#pragma once

#include "review/report/LogReportRows.h"

#include <QList>

// Report rows held as a list of cells; the list must outlive it.
class LogReportRowList : public LogReportRows {
public:
    explicit LogReportRowList(const QList<ExportRow> &rows)
        : m_rows(rows) {}

    qsizetype count() const override { return m_rows.size(); }
    void cellsAt(qsizetype index, ExportRow &cells) const override { cells = m_rows.at(index); }
    void entryAt(qsizetype index, QString &entry) const override { entry = m_rows.at(index).entry; }

private:
    const QList<ExportRow> &m_rows;
};
