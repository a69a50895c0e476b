#pragma once

#include "report/PgReportEvents.h"

#include <QObject>
#include <QString>

#include <algorithm>

class TPgReport;

// One column of a columnar report: its heading, width, cells (OnGetText) and whether it is
// totalled. It attaches itself to a report through Reporte and leaves it when destroyed;
// a report that goes first detaches it.
class TPgReportColumn : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Indice READ Indice WRITE SetIndice)
    Q_PROPERTY(TPgReport *Reporte READ Reporte WRITE SetReporte)
    Q_PROPERTY(QString Titulo READ Titulo WRITE setTitulo)
    Q_PROPERTY(int Ancho READ Ancho WRITE setAncho)
    Q_PROPERTY(bool SumaColumna READ SumaColumna WRITE setSumaColumna)
    Q_PROPERTY(QString Formato READ Formato WRITE setFormato)
    Q_PROPERTY(TPgGetTextEvent OnGetText READ GetTextEvent WRITE SetTextEvent)

public:
    explicit TPgReportColumn(QObject *Owner = nullptr);
    ~TPgReportColumn() override;

    // Position in the report from 1; 0 while detached. Writing it moves the column.
    int Indice() const { return m_indice; }
    void SetIndice(int Value);
    TPgReport *Reporte() const { return m_reporte; }
    // Leaves the old report (its columns are renumbered) and joins Value at the end.
    void SetReporte(TPgReport *Value);

    const QString &Titulo() const { return m_titulo; }
    void setTitulo(const QString &Value) { m_titulo = Value; }
    int Ancho() const { return m_ancho; }
    void setAncho(int Value) { m_ancho = quint8(std::clamp(Value, 0, 255)); }
    bool SumaColumna() const { return m_sumaColumna; }
    void setSumaColumna(bool Value) { m_sumaColumna = Value; }
    // The number pattern of the column's totals (FloatFormat.h).
    const QString &Formato() const { return m_formato; }
    void setFormato(const QString &Value) { m_formato = Value; }
    const TPgGetTextEvent &GetTextEvent() const { return m_onGetText; }
    void SetTextEvent(TPgGetTextEvent Value) { m_onGetText = std::move(Value); }

    // Worked out by each generation: where the column starts, and its total so far.
    int StartColumn() const { return m_startColumn; }
    double Total() const { return m_total; }

private:
    friend class TPgReport;
    friend class PgReportRun;

    int m_indice = 0;
    TPgReport *m_reporte = nullptr;
    QString m_titulo;
    quint8 m_ancho = 10;
    bool m_sumaColumna = false;
    QString m_formato;
    TPgGetTextEvent m_onGetText;
    int m_startColumn = 0;
    double m_total = 0;
};
