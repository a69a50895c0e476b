#pragma once

#include "report/PgReportEvents.h"
#include "report/PgTypes.h"
#include "report/TFuente.h"
#include "report/TPgPrinter.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <vector>

class TPgReportColumn;
class TPgReportGroup;

// A tabular report laid out on a TPgPrinter from its columns and groups: a page header
// (company line, page number, date and time, title, subtitle, column headings), one body row
// per row of the client's data, group headers and footers with totals, the grand total and
// a page footer. The data is the client's: OnBeginQuery before the first row, OnEndQuery
// before each row, then each group's key and each column's cell.
class TPgReport : public QObject {
    Q_OBJECT
    Q_PROPERTY(TPgPrinter *Printer READ Printer WRITE setPrinter)
    Q_PROPERTY(int Lineas READ Lineas WRITE setLineas)
    Q_PROPERTY(int MargenIzquierdo READ MargenIzquierdo WRITE setMargenIzquierdo)
    Q_PROPERTY(int MargenDerecho READ MargenDerecho WRITE setMargenDerecho)
    Q_PROPERTY(bool NumerarPaginas READ NumerarPaginas WRITE setNumerarPaginas)
    Q_PROPERTY(bool EscribirFechaHora READ EscribirFechaHora WRITE setEscribirFechaHora)
    Q_PROPERTY(int SeparacionDeColumnas READ SeparacionDeColumnas WRITE setSeparacionDeColumnas)
    Q_PROPERTY(QString Titulo READ Titulo WRITE setTitulo)
    Q_PROPERTY(int LineaDeTitulo READ LineaDeTitulo WRITE setLineaDeTitulo)
    Q_PROPERTY(int ColumnaDeTitulo READ ColumnaDeTitulo WRITE setColumnaDeTitulo)
    Q_PROPERTY(QString SubTitulo READ SubTitulo WRITE setSubTitulo)
    Q_PROPERTY(int LineaDeSubTitulo READ LineaDeSubTitulo WRITE setLineaDeSubTitulo)
    Q_PROPERTY(int ColumnaDeSubTitulo READ ColumnaDeSubTitulo WRITE setColumnaDeSubTitulo)
    Q_PROPERTY(QString PieDePagina READ PieDePagina WRITE setPieDePagina)
    Q_PROPERTY(int LineaDePieDePagina READ LineaDePieDePagina WRITE setLineaDePieDePagina)
    Q_PROPERTY(int ColumnaDePieDePagina READ ColumnaDePieDePagina WRITE setColumnaDePieDePagina)
    Q_PROPERTY(TFuente Fuente READ Fuente WRITE setFuente)
    Q_PROPERTY(PgTypes::TPgPreviewType Preview READ Preview WRITE setPreview)
    Q_PROPERTY(PgTypes::TPgPrinterMode ModoImpresion READ ModoImpresion WRITE setModoImpresion)
    Q_PROPERTY(QString TablaFiltro READ TablaFiltro WRITE setTablaFiltro)
    Q_PROPERTY(QString TablaIndice READ TablaIndice WRITE setTablaIndice)
    Q_PROPERTY(bool TablaAutoFirst READ TablaAutoFirst WRITE setTablaAutoFirst)
    Q_PROPERTY(TPgEndQueryEvent OnEndQuery READ GetEndQueryEvent WRITE SetEndQueryEvent)
    Q_PROPERTY(TPgProcedure OnBeginQuery READ OnBeginQuery WRITE setOnBeginQuery)

public:
    // A source that has not ended after this many rows is taken to never end.
    static constexpr int MaxFilas = 1'000'000;

    explicit TPgReport(QObject *Owner = nullptr);
    // Detaches the columns and groups; they are not destroyed.
    ~TPgReport() override;

    // Not owned: the client keeps the printer alive while the report can run.
    TPgPrinter *Printer() const { return m_printer; }
    void setPrinter(TPgPrinter *Value) { m_printer = Value; }

    // Rows and columns are bytes: values outside 0 to 255 are held at the nearest end.
    int Lineas() const { return m_lineas; }
    void setLineas(int Value) { m_lineas = byte(Value); }
    int MargenIzquierdo() const { return m_margenIzquierdo; }
    void setMargenIzquierdo(int Value) { m_margenIzquierdo = byte(Value); }
    int MargenDerecho() const { return m_margenDerecho; }
    void setMargenDerecho(int Value) { m_margenDerecho = byte(Value); }
    bool NumerarPaginas() const { return m_numerarPaginas; }
    void setNumerarPaginas(bool Value) { m_numerarPaginas = Value; }
    bool EscribirFechaHora() const { return m_escribirFechaHora; }
    void setEscribirFechaHora(bool Value) { m_escribirFechaHora = Value; }
    int SeparacionDeColumnas() const { return m_separacionDeColumnas; }
    void setSeparacionDeColumnas(int Value) { m_separacionDeColumnas = byte(Value); }
    const QString &Titulo() const { return m_titulo; }
    void setTitulo(const QString &Value) { m_titulo = Value; }
    int LineaDeTitulo() const { return m_lineaDeTitulo; }
    void setLineaDeTitulo(int Value) { m_lineaDeTitulo = byte(Value); }
    // 0 centres the title between the margins.
    int ColumnaDeTitulo() const { return m_columnaDeTitulo; }
    void setColumnaDeTitulo(int Value) { m_columnaDeTitulo = byte(Value); }
    const QString &SubTitulo() const { return m_subTitulo; }
    void setSubTitulo(const QString &Value) { m_subTitulo = Value; }
    int LineaDeSubTitulo() const { return m_lineaDeSubTitulo; }
    void setLineaDeSubTitulo(int Value) { m_lineaDeSubTitulo = byte(Value); }
    int ColumnaDeSubTitulo() const { return m_columnaDeSubTitulo; }
    void setColumnaDeSubTitulo(int Value) { m_columnaDeSubTitulo = byte(Value); }
    const QString &PieDePagina() const { return m_pieDePagina; }
    void setPieDePagina(const QString &Value) { m_pieDePagina = Value; }
    int LineaDePieDePagina() const { return m_lineaDePieDePagina; }
    void setLineaDePieDePagina(int Value) { m_lineaDePieDePagina = byte(Value); }
    int ColumnaDePieDePagina() const { return m_columnaDePieDePagina; }
    void setColumnaDePieDePagina(int Value) { m_columnaDePieDePagina = byte(Value); }
    // The style of every text, and the printer's FastFont while the report prints.
    TFuente Fuente() const { return m_fuente; }
    void setFuente(TFuente Value) { m_fuente = Value; }
    TPgPreviewType Preview() const { return m_preview; }
    void setPreview(TPgPreviewType Value) { m_preview = Value; }
    TPgPrinterMode ModoImpresion() const { return m_modoImpresion; }
    void setModoImpresion(TPgPrinterMode Value) { m_modoImpresion = Value; }
    // Kept with the report; generation does not read them.
    const QString &TablaFiltro() const { return m_tablaFiltro; }
    void setTablaFiltro(const QString &Value) { m_tablaFiltro = Value; }
    const QString &TablaIndice() const { return m_tablaIndice; }
    void setTablaIndice(const QString &Value) { m_tablaIndice = Value; }
    bool TablaAutoFirst() const { return m_tablaAutoFirst; }
    void setTablaAutoFirst(bool Value) { m_tablaAutoFirst = Value; }

    const TPgEndQueryEvent &GetEndQueryEvent() const { return m_onEndQuery; }
    void SetEndQueryEvent(TPgEndQueryEvent Value) { m_onEndQuery = std::move(Value); }
    // Called at the start of every generation, before anything is laid out: the client puts
    // its source back on the first row (the preview generates again after a paper change)
    // and may fit Lineas to the printer's page.
    const TPgProcedure &OnBeginQuery() const { return m_onBeginQuery; }
    void setOnBeginQuery(TPgProcedure Value) { m_onBeginQuery = std::move(Value); }

    // The columns in order: ColumnAdd attaches a column at the end and returns its position
    // from 1; ColumnDel detaches it; both renumber. ColumnChangeIndex moves the column at From
    // to To when both lie between 1 and the count and differ; otherwise it does nothing.
    int ColumnAdd(TPgReportColumn *Column);
    void ColumnDel(TPgReportColumn *Column);
    void ColumnChangeIndex(int From, int To);
    const std::vector<TPgReportColumn *> &Columns() const { return m_columns; }
    int GroupAdd(TPgReportGroup *Group);
    void GroupDel(TPgReportGroup *Group);
    void GroupChangeIndex(int From, int To);
    const std::vector<TPgReportGroup *> &Groups() const { return m_groups; }

    // Generates the pages and previews or prints them per Preview and ModoImpresion; the
    // printer's FastFont, Title and Mode are put back and its pages released afterwards.
    // Without a printer the user is told; without columns nothing happens. EPrinterError
    // when generation fails.
    void Execute();
    // Fills the printer's pages; the preview calls it again through the printer's Generator.
    // Any failure releases the pages and raises EPrinterError, the cause nested in it.
    void Generate();

private:
    static quint8 byte(int value) { return quint8(std::clamp(value, 0, 255)); }
    template <class Item> static void renumber(std::vector<Item *> &items);
    template <class Item> static void moveItem(std::vector<Item *> &items, int from, int to);
    template <class Item> int addItem(std::vector<Item *> &items, Item *item);
    template <class Item> void delItem(std::vector<Item *> &items, Item *item);

    TPgPrinter *m_printer = nullptr;
    quint8 m_lineas = 66;
    quint8 m_margenIzquierdo = 1;
    quint8 m_margenDerecho = 80;
    bool m_numerarPaginas = true;
    bool m_escribirFechaHora = true;
    quint8 m_separacionDeColumnas = 1;
    QString m_titulo;
    quint8 m_lineaDeTitulo = 3;
    quint8 m_columnaDeTitulo = 0;
    QString m_subTitulo;
    quint8 m_lineaDeSubTitulo = 4;
    quint8 m_columnaDeSubTitulo = 0;
    QString m_pieDePagina;
    quint8 m_lineaDePieDePagina = 66;
    quint8 m_columnaDePieDePagina = 0;
    TFuente m_fuente;
    TPgPreviewType m_preview = pDefault;
    TPgPrinterMode m_modoImpresion = rmDefault;
    QString m_tablaFiltro;
    QString m_tablaIndice;
    bool m_tablaAutoFirst = true;
    TPgEndQueryEvent m_onEndQuery;
    TPgProcedure m_onBeginQuery;

    std::vector<TPgReportColumn *> m_columns; // not owned
    std::vector<TPgReportGroup *> m_groups;   // not owned
};
