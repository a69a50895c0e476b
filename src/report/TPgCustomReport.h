#pragma once

#include "report/PgTypes.h"
#include "report/TPgPrinter.h"

#include <QObject>

// Runs a report whose pages the client lays out itself in OnGenerate, then prints them or
// shows them in the preview, choosing text mode or the platform printer for this one run.
class TPgCustomReport : public QObject {
    Q_OBJECT
    Q_PROPERTY(TPgPrinter *Printer READ Printer WRITE setPrinter)
    Q_PROPERTY(PgTypes::TPgPrinterMode ModoImpresion READ ModoImpresion WRITE setModoImpresion)
    Q_PROPERTY(PgTypes::TPgPreviewType Preview READ Preview WRITE setPreview)
    Q_PROPERTY(TPgProcedure OnGenerate READ OnGenerate WRITE setOnGenerate)
    Q_PROPERTY(TPgProcedure OnSendToExcel READ OnSendToExcel WRITE setOnSendToExcel)

public:
    explicit TPgCustomReport(QObject *Owner = nullptr);

    // Not owned: the client keeps the printer alive while the report can run.
    TPgPrinter *Printer() const { return m_printer; }
    void setPrinter(TPgPrinter *Value) { m_printer = Value; }
    TPgPrinterMode ModoImpresion() const { return m_modoImpresion; }
    void setModoImpresion(TPgPrinterMode Value) { m_modoImpresion = Value; }
    TPgPreviewType Preview() const { return m_preview; }
    void setPreview(TPgPreviewType Value) { m_preview = Value; }
    const TPgProcedure &OnGenerate() const { return m_onGenerate; }
    void setOnGenerate(TPgProcedure Value) { m_onGenerate = std::move(Value); }
    const TPgProcedure &OnSendToExcel() const { return m_onSendToExcel; }
    void setOnSendToExcel(TPgProcedure Value) { m_onSendToExcel = std::move(Value); }

    // Generates the pages and prints or previews them. A missing printer or generator is
    // told to the user; failures of generating or printing pass on to the caller, with the
    // printer's mode, preview and generator put back on every path.
    void Execute();

private:
    TPgPrinter *m_printer = nullptr;
    TPgPrinterMode m_modoImpresion = rmDefault;
    TPgPreviewType m_preview = pDefault;
    TPgProcedure m_onGenerate;
    TPgProcedure m_onSendToExcel;
};
