#pragma once

#include "report/PgReportEvents.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <vector>

class TPgReport;

// A grouping of a columnar report's rows: rows with equal keys (OnGetKey) form one group,
// headed by Titulo and closed by a footer with totals. It attaches itself to a report through
// Reporte and leaves it when destroyed; a report that goes first detaches it.
class TPgReportGroup : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Indice READ Indice WRITE SetIndice)
    Q_PROPERTY(TPgReport *Reporte READ Reporte WRITE SetReporte)
    Q_PROPERTY(QString Titulo READ Titulo WRITE setTitulo)
    Q_PROPERTY(bool Totaliza READ Totaliza WRITE setTotaliza)
    Q_PROPERTY(QString FormatoTotal READ FormatoTotal WRITE setFormatoTotal)
    Q_PROPERTY(bool SaltaDeHoja READ SaltaDeHoja WRITE setSaltaDeHoja)
    Q_PROPERTY(QString TextoEncabezado READ TextoEncabezado WRITE setTextoEncabezado)
    Q_PROPERTY(TPgEndGroupEvent OnEndGroupQuery READ GetEndGroupEvent WRITE SetEndGroupEvent)
    Q_PROPERTY(TPgGroupKeyEvent OnGetKey READ GetKeyEvent WRITE SetKeyEvent)

public:
    explicit TPgReportGroup(QObject *Owner = nullptr);
    ~TPgReportGroup() override;

    // Position in the report's groups from 1, outermost first; 0 while detached.
    int Indice() const { return m_indice; }
    void SetIndice(int Value);
    TPgReport *Reporte() const { return m_reporte; }
    void SetReporte(TPgReport *Value);

    // Written by the group's header; OnGetKey may change it for the group it opens.
    const QString &Titulo() const { return m_titulo; }
    void setTitulo(const QString &Value) { m_titulo = Value; }
    bool Totaliza() const { return m_totaliza; }
    void setTotaliza(bool Value) { m_totaliza = Value; }
    const QString &FormatoTotal() const { return m_formatoTotal; }
    void setFormatoTotal(const QString &Value) { m_formatoTotal = Value; }
    // A new page after the footer, when another group follows.
    bool SaltaDeHoja() const { return m_saltaDeHoja; }
    void setSaltaDeHoja(bool Value) { m_saltaDeHoja = Value; }
    const QString &TextoEncabezado() const { return m_textoEncabezado; }
    void setTextoEncabezado(const QString &Value) { m_textoEncabezado = Value; }
    const TPgEndGroupEvent &GetEndGroupEvent() const { return m_onEndGroupQuery; }
    void SetEndGroupEvent(TPgEndGroupEvent Value) { m_onEndGroupQuery = std::move(Value); }
    const TPgGroupKeyEvent &GetKeyEvent() const { return m_onGetKey; }
    void SetKeyEvent(TPgGroupKeyEvent Value) { m_onGetKey = std::move(Value); }

    // The sum of the totalled columns' cells since the group's header.
    double Total() const { return m_total; }

private:
    friend class TPgReport;
    friend class PgReportRun;

    int m_indice = 0;
    TPgReport *m_reporte = nullptr;
    QString m_titulo;
    bool m_totaliza = false;
    QString m_formatoTotal = QStringLiteral(",0.00");
    bool m_saltaDeHoja = true;
    QString m_textoEncabezado;
    TPgEndGroupEvent m_onEndGroupQuery;
    TPgGroupKeyEvent m_onGetKey;

    double m_total = 0;
    std::vector<double> m_columnTotals; // per column, since the group's header
    QVariant m_currentKey;
    QVariant m_previousKey;
};
