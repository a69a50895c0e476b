/*
 * Hands reordering, joining and leaving to the group's report; SetReporte leaves the old report
 * before entering the new, even when both are the same.
 */
#include "report/TPgReportGroup.h"

#include "report/TPgReport.h"

TPgReportGroup::TPgReportGroup(QObject *Owner)
    : QObject(Owner) {}

TPgReportGroup::~TPgReportGroup() {
    if (m_reporte)
        m_reporte->GroupDel(this);
}

void TPgReportGroup::SetIndice(int Value) {
    if (m_reporte)
        m_reporte->GroupChangeIndex(m_indice, Value);
}

void TPgReportGroup::SetReporte(TPgReport *Value) {
    if (m_reporte)
        m_reporte->GroupDel(this);
    if (Value)
        Value->GroupAdd(this);
}
