#pragma once

#include "report/PgFastStyles.h"
#include "report/PgPrintOutcome.h"
#include "report/PgTypes.h"
#include "report/TFuente.h"
#include "report/TPage.h"

#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class PgFastOutput;
class PgPageSource;
class QPicture;

// A procedure of the report's client, called without arguments (generation, sending to a
// spreadsheet).
using TPgProcedure = std::function<void()>;
// An event that names the object raising it.
using TNotifyEvent = std::function<void(QObject *Sender)>;

// A report as a list of pages of character cells. A generator fills it (Commence, setLine,
// boxes, lines, NewPage); the pages are then rendered, printed or previewed. Columns and rows
// count from 1, column first. Writing keeps no pictures: a page is drawn only when it is shown
// or printed, which keeps long reports cheap. A generator may instead hand over a page source
// that lays out each page when it is asked for, so that a long report is never held whole.
class TPgPrinter : public QObject {
    Q_OBJECT
    // The published properties, reachable by name. The enumerations are named with their
    // namespace so that the meta-object system takes them for enumerations.
    Q_PROPERTY(PgTypes::TModelo FastPrinter READ FastPrinter WRITE SetModelo)
    Q_PROPERTY(QString FastPort READ FastPort WRITE SetFastPuerto)
    Q_PROPERTY(PgTypes::TPrinterMode Mode READ Mode WRITE setMode)
    Q_PROPERTY(int Columnas READ Columnas)
    Q_PROPERTY(int Paginas READ Paginas)
    Q_PROPERTY(TFuente FastFont READ FastFont WRITE setFastFont)
    Q_PROPERTY(QString CompanyData READ CompanyData WRITE setCompanyData)
    Q_PROPERTY(PgTypes::TInitialZoom Zoom READ Zoom WRITE setZoom)
    Q_PROPERTY(bool Preview READ Preview WRITE setPreview)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(QString WinPrinter READ WinPrinter WRITE setWinPrinter)
    Q_PROPERTY(QString WinPort READ WinPort WRITE setWinPort)
    Q_PROPERTY(int Copies READ Copies WRITE setCopies)
    Q_PROPERTY(TNotifyEvent OnPrinterError READ OnPrinterError WRITE setOnPrinterError)
    Q_PROPERTY(int PrintingWidth READ PrintingWidth)
    Q_PROPERTY(int PrintingHeight READ PrintingHeight)

public:
    explicit TPgPrinter(QObject *Owner = nullptr);
    ~TPgPrinter() override;

    // --- the page model ---------------------------------------------------------------------
    // Every write goes to the current page and does nothing while there are no pages (before
    // Commence, after Finalizar). Coordinates are not checked: a renderer leaves out what
    // falls outside its grid.
    void Clear();
    void Commence();
    void Finalizar();
    void NewPage();
    void setLine(quint8 Col, quint8 Row, const QString &Text, TFuente Font);
    void setLineStd(quint8 Col, quint8 Row, const QString &Text);
    void Cuadro(quint8 Col1, quint8 Row1, quint8 Col2, quint8 Row2, TLinea Kind);
    void LineaHorizontal(quint8 Col1, quint8 Col2, quint8 Row, TLinea Kind);
    void LineaVertical(quint8 Col, quint8 Row1, quint8 Row2, TLinea Kind);

    // The report's pages are source's from now on, each laid out when it is shown or printed:
    // the pages written so far are released, and pages written later are no part of the
    // report, until the next Commence, Clear or Finalizar releases the source. setLineStd on
    // the source's pages writes in the FastFont of this call.
    void setPageSource(std::shared_ptr<const PgPageSource> source);

    // The full page count; a report is not limited to 255 pages.
    int Paginas() const;
    // Index from 0 of the page that receives writes.
    int CurrentPage() const { return m_currentPage; }
    // Pages count from 1; Pagina must be between 1 and Paginas(). A page of a source is laid
    // out at the first call and kept among the last few asked for: the reference holds until
    // the next call for another page.
    const TPage &Page(int Pagina) const;

    // --- properties -------------------------------------------------------------------------
    TModelo FastPrinter() const { return m_fastPrinter; }
    void SetModelo(TModelo Value);
    const QString &FastPort() const { return m_fastPort; }
    void SetFastPuerto(const QString &Value);
    TPrinterMode Mode() const { return m_mode; }
    void setMode(TPrinterMode Value) { m_mode = Value; }
    int Columnas() const { return 80; }
    TFuente FastFont() const { return m_fastFont; }
    void setFastFont(TFuente Value) { m_fastFont = Value; }
    const QString &CompanyData() const { return m_companyData; }
    void setCompanyData(const QString &Value) { m_companyData = Value; }
    TInitialZoom Zoom() const { return m_zoom; }
    void setZoom(TInitialZoom Value) { m_zoom = Value; }
    bool Preview() const { return m_preview; }
    void setPreview(bool Value) { m_preview = Value; }
    const QString &Title() const { return m_title; }
    void setTitle(const QString &Value) { m_title = Value; }
    int Copies() const { return m_copies; }
    void setCopies(int Value) { m_copies = Value; }
    const TNotifyEvent &OnPrinterError() const { return m_onPrinterError; }
    void setOnPrinterError(TNotifyEvent Value) { m_onPrinterError = std::move(Value); }

    // Rows per page: six lines per inch of paper height, less two; at most 255, never below 0.
    int LinesPerPage() const { return m_linesPerPage; }
    void setLinesPerPage(int Value);

    // Installed by a report driver for one run; the preview calls Generator again to rebuild
    // the pages after the paper changed. ExcelSender is only kept.
    const TPgProcedure &Generator() const { return m_generator; }
    void setGenerator(TPgProcedure Value) { m_generator = std::move(Value); }
    const TPgProcedure &ExcelSender() const { return m_excelSender; }
    void setExcelSender(TPgProcedure Value) { m_excelSender = std::move(Value); }

    // --- the platform printer's facts, as taken at construction or by ReadPrinterFacts --------
    // The names are only shown: setting them chooses no printer.
    const QString &WinPrinter() const { return m_winPrinter; }
    void setWinPrinter(const QString &Value) { m_winPrinter = Value; }
    const QString &WinPort() const { return m_winPort; }
    void setWinPort(const QString &Value) { m_winPort = Value; }
    QPageLayout::Orientation Orientation() const { return m_orientation; }
    double PageWidthInches() const { return m_pageWidthInches; }
    double PageHeightInches() const { return m_pageHeightInches; }
    // Re-reads orientation, paper size and names from the platform printer; LinesPerPage is
    // left to the caller (the preview decides whether the report is rebuilt).
    void ReadPrinterFacts();
    // Printable area of the platform printer now, in its device units.
    int PrintingWidth() const;
    int PrintingHeight() const;

    // --- rendering and printing -------------------------------------------------------------
    // Draws page Pagina (from 1) into Metafile, replacing its content: the printable area for
    // the printer, or the whole sheet with its margins for the preview. A page that does not
    // exist draws as an empty sheet.
    void HacerHoja(int Pagina, QPicture &Metafile, bool ForPrinter) const;
    // Print one page or every page (of PrintRange), Copies times. False, after telling the
    // user why, when the job could not be printed; false and silent when it was cancelled, or
    // when no job was started (no such page, no page at all, no file chosen); LastPrint says
    // which. In pmWindows a progress window can cancel the job, and a printer that prints to a
    // PDF file without one asks for the file first, proposing PdfFile. In pmFast the pages go
    // to FastPort one at a time and the first page that fails ends the print: OnPrinterError,
    // when set, is told (false), else EPrinterError reaches the caller; Copies of 0 or less
    // print nothing and give true.
    bool ImprimirPagina(int Pagina);
    bool ImprimirTodo();
    const PgPrintOutcome &LastPrint() const { return m_lastPrint; }
    // The file a print to PDF proposes when none is chosen yet.
    const QString &PdfFile() const { return m_pdfFile; }
    void setPdfFile(const QString &Value) { m_pdfFile = Value; }
    // The pages ImprimirTodo sends, from 1; 0 for either end means the report's own end.
    void setPrintRange(int First, int Last);
    // The preview window when Preview is set, else every page straight to the printer.
    void Imprimir();
    // Shows the preview window over this printer until the user closes it.
    void PreviewReal();

    // --- text-mode printing (pmFast) ----------------------------------------------------------
    // The models' display names: SetModeloName takes only an exact one and ignores others.
    void SetModeloName(const QString &Name);
    static QString GetModeloRealName(TModelo Model);
    QString GetModeloName() const { return GetModeloRealName(m_fastPrinter); }
    static void GetModelos(QStringList &List);
    // Sends page Pagina (from 1) once to FastPort; true when it went out whole. False and
    // silent when the user cancelled the retry dialog before the page. Any later failure
    // calls OnPrinterError when set (false), else raises EPrinterError.
    bool ImprimirPaginaFast(int Pagina);
    // The message of the last text-mode page that failed: what went wrong, the port and the
    // cause. Lets a caller that handles OnPrinterError tell its user.
    const QString &FastError() const { return m_fastError; }

    // The preview window lives above the page model; it installs how it opens here. Returns
    // the opener it replaces, so a test can put it back.
    using PreviewOpener = std::function<void(TPgPrinter &)>;
    static PreviewOpener setPreviewOpener(PreviewOpener opener);

private:
    TPage *currentPage();
    bool printPages(const QString &jobTitle, int first, int last);
    bool printFast(int first, int last);
    bool printFastPage(int Pagina, PgFastOutput &port, bool append);
    bool finishFast(PgFastOutput &port);
    // Records the failure of a text-mode print and tells OnPrinterError, or raises it.
    bool fastFailure(TStatus last, const QString &cause);
    // The printer's state before a page (opened false) or through the open port; a paused
    // queue is a printer off line, a plain file always ready.
    TStatus PortStatus(const PgFastOutput &port, bool opened);

    std::vector<TPage> m_pages;
    int m_currentPage = 0;
    std::shared_ptr<const PgPageSource> m_source;
    TFuente m_sourceFont;
    // The source's pages last asked for, the latest first; a page keeps its place in memory.
    struct LaidOutPage {
        int number;
        std::unique_ptr<TPage> page;
    };
    mutable std::deque<LaidOutPage> m_laidOut;

    TModelo m_fastPrinter = Epson_FX;
    QString m_fastPort = QStringLiteral("LPT1");
    TPrinterMode m_mode = pmFast;
    TFuente m_fastFont;
    QString m_companyData;
    TInitialZoom m_zoom = zWidth;
    bool m_preview = false;
    QString m_title;
    int m_copies = 1;
    TNotifyEvent m_onPrinterError;
    PgFastStyles m_fastStyles;
    QString m_fastError;
    int m_linesPerPage = 0;
    TPgProcedure m_generator;
    TPgProcedure m_excelSender;
    QString m_pdfFile;
    int m_rangeFirst = 0;
    int m_rangeLast = 0;
    PgPrintOutcome m_lastPrint;

    QString m_winPrinter;
    QString m_winPort;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    double m_pageWidthInches = 0;
    double m_pageHeightInches = 0;
};
