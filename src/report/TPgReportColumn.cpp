/*
 * Passes index changes, joining and leaving on to the column's report; while detached, an index
 * write does nothing and there is nothing to leave.
 */
#include "report/TPgReportColumn.h"

#include "report/TPgReport.h"

TPgReportColumn::TPgReportColumn(QObject *Owner)
    : QObject(Owner) {}

TPgReportColumn::~TPgReportColumn() {
    if (m_reporte)
        m_reporte->ColumnDel(this);
}

void TPgReportColumn::SetIndice(int Value) {
    if (m_reporte)
        m_reporte->ColumnChangeIndex(m_indice, Value);
}

void TPgReportColumn::SetReporte(TPgReport *Value) {
    if (m_reporte)
        m_reporte->ColumnDel(this);
    if (Value)
        Value->ColumnAdd(this);
}
