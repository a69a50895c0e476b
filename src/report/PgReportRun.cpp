/*
 * Turns a report's settings and its row-by-row events into text placed by column and row on the
 * pages of the report's printer. run() checks the layout, clears the totals, then takes each data
 * row through the group comparison, the footers of closed groups, the headers of opened ones and
 * the cells. The blocks below the page header share m_row: they move it with Advance(), which may
 * end the page and start another, and only then write. Totals build up in the column and group
 * objects themselves, so two runs over one report must not overlap.
 */
#include "report/PgReportRun.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatFormat.h"
#include "report/TPgPrinter.h"
#include "report/TPgReport.h"
#include "report/TPgReportColumn.h"
#include "report/TPgReportGroup.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
constexpr int LastCell = 255;
}

// Only the lists are copied, not the columns and groups they point to, so those must live until
// run() returns. The report must have a printer, since its pointer is dereferenced here.
PgReportRun::PgReportRun(TPgReport &report)
    : m_report(report)
    , m_printer(*report.Printer())
    , m_columns(report.Columns())
    , m_groups(report.Groups()) {}

void PgReportRun::run() {
    if (m_report.OnBeginQuery())
        m_report.OnBeginQuery()();
    // Has to come before the search below, which reads the start column that this call gives each
    // column.
    checkLayout();
    resetTotals();
    const auto firstSummed =
        std::find_if(m_columns.begin(), m_columns.end(),
                     [](const TPgReportColumn *column) { return column->SumaColumna(); });
    m_hasTotals = firstSummed != m_columns.end();
    m_firstSummedStart = m_hasTotals ? (*firstSummed)->StartColumn() : 0;
    // The locale's short date, as the entries of the page show theirs.
    m_dateTime = FormatDateTime(QStringLiteral("ddddd - hh:nn"), Now());

    m_printer.Commence();
    m_row = 1;
    m_page = 1;
    StartPage();
    int rows = 0;
    while (nextRow()) {
        // Tested after the data offered another row, so exactly MaxFilas rows still print and only
        // the next one throws.
        if (rows == TPgReport::MaxFilas)
            throw Exception(
                QCoreApplication::translate(
                    "PgReportRun", "Los datos del listado no terminaron después de %1 filas.")
                    .arg(FormatFloat(QStringLiteral(",0"), TPgReport::MaxFilas)));
        // Called for the first row too, although it then returns -1, because it also loads the
        // keys that groupHeaders() remembers.
        const int changed = changedGroup(rows == 0);
        // Footers print the totals of the closing group, headers set them to zero, and dataRow()
        // adds the new row; in another order a row would count in the wrong group.
        if (rows > 0 && changed >= 0)
            groupFooters(changed, false);
        if (rows == 0 && !m_groups.empty())
            groupHeaders(0);
        else if (changed >= 0)
            groupHeaders(changed);
        dataRow();
        ++rows;
    }
    if (rows > 0 && !m_groups.empty())
        groupFooters(0, true);
    if (m_hasTotals)
        grandTotal();
    EndPage(false);
}

// Start columns and the body's first row, worked out before the first page.
void PgReportRun::checkLayout() {
    int start = m_report.MargenIzquierdo();
    for (TPgReportColumn *column : m_columns) {
        // Only the start is tested, not where the column ends. With margin 1, widths 10 and 20 and
        // a separation of 2, the columns start at 1 and 13, and a third at 35.
        if (start > LastCell)
            throw Exception(
                QCoreApplication::translate("PgReportRun",
                                            "La columna %1 («%2») empezaría en la columna %3; la "
                                            "última columna de la hoja es la 255.")
                    // In one pass: a title may hold "%3" itself.
                    .arg(QString::number(column->Indice()), column->Titulo(),
                         QString::number(start)));
        column->m_startColumn = start;
        start += column->Ancho() + m_report.SeparacionDeColumnas();
    }
    int headingRow = 2;
    if (!m_report.Titulo().isEmpty())
        headingRow = m_report.LineaDeTitulo();
    if (!m_report.SubTitulo().isEmpty())
        headingRow = m_report.LineaDeSubTitulo();
    headingRow += 2;
    if (headingRow + 1 > LastCell)
        throw Exception(
            QCoreApplication::translate("PgReportRun",
                                        "El cuerpo del listado empezaría en la fila %1; la última "
                                        "fila de la hoja es la 255.")
                .arg(headingRow + 1));
}

// Every generation starts from zero, also when the preview generates again.
void PgReportRun::resetTotals() {
    for (TPgReportColumn *column : m_columns)
        column->m_total = 0;
    for (TPgReportGroup *group : m_groups) {
        group->m_total = 0;
        // One entry for each column, summed or not, so that the column's index serves both lists.
        group->m_columnTotals.assign(m_columns.size(), 0);
        group->m_currentKey = QVariant();
        group->m_previousKey = QVariant();
    }
}

bool PgReportRun::nextRow() {
    // Without an event there are no data rows; with one, the data goes on until the handler sets
    // the flag.
    bool end = true;
    if (m_report.GetEndQueryEvent()) {
        end = false;
        m_report.GetEndQueryEvent()(end);
    }
    return !end;
}

int PgReportRun::changedGroup(bool firstRow) {
    int changed = -1;
    // The loop goes on after the first change, because every group's key must be loaded for this
    // row. List order is outer to inner: if group 1 of three changes, 2 and 1 close, 1 and 2 open
    // again, and group 0 keeps summing.
    for (int i = 0; i < int(m_groups.size()); ++i) {
        TPgReportGroup *group = m_groups[i];
        if (group->GetKeyEvent())
            group->GetKeyEvent()(group->m_currentKey);
        bool endGroup = false;
        if (group->GetEndGroupEvent())
            group->GetEndGroupEvent()(endGroup);
        if (changed < 0 && !firstRow && (endGroup || group->m_currentKey != group->m_previousKey))
            changed = i;
    }
    return changed;
}

// After a page break m_row is where StartPage() left it and the rest of n is dropped. With 60
// lines, moving on from row 59 by 2 gives 61, which ends the page.
void PgReportRun::Advance(int n) {
    m_row += n;
    if (m_row > m_report.Lineas())
        EndPage(true);
}

// The footer is written first, while the printer is still on the old page. The last page of the
// run passes false, so no empty page follows.
void PgReportRun::EndPage(bool newPage) {
    const QString &footer = m_report.PieDePagina();
    if (!footer.isEmpty())
        write(placeOf(m_report.ColumnaDePieDePagina(), footer), m_report.LineaDePieDePagina(),
              footer);
    if (newPage) {
        ++m_page;
        StartPage();
    }
}

void PgReportRun::StartPage() {
    if (m_page > 1)
        m_printer.NewPage();
    const int left = m_report.MargenIzquierdo();
    write(left, 1, m_printer.CompanyData());
    if (m_report.NumerarPaginas())
        write(left, 2,
              QCoreApplication::translate("PgReportRun", "Pag. %1")
                  .arg(QString::number(m_page).rightJustified(3, QLatin1Char('0'))));
    // Ends the stamp just before the right margin: 18 characters with the margin at 80 start at
    // column 62.
    if (m_report.EscribirFechaHora())
        write(std::max<int>(1, m_report.MargenDerecho() - m_dateTime.size()), 2, m_dateTime);
    m_row = 2;
    if (!m_report.Titulo().isEmpty()) {
        write(placeOf(m_report.ColumnaDeTitulo(), m_report.Titulo()), m_report.LineaDeTitulo(),
              m_report.Titulo());
        m_row = m_report.LineaDeTitulo();
    }
    if (!m_report.SubTitulo().isEmpty()) {
        write(placeOf(m_report.ColumnaDeSubTitulo(), m_report.SubTitulo()),
              m_report.LineaDeSubTitulo(), m_report.SubTitulo());
        m_row = m_report.LineaDeSubTitulo();
    }
    m_row += 2;
    // A heading may use the separation except for its last blank: width 10 and separation 3 allow
    // 12 characters. The lower bound of 0 matters because left() returns the whole text for a
    // negative length.
    const int cut = m_report.SeparacionDeColumnas() - 1;
    for (TPgReportColumn *column : m_columns)
        write(column->StartColumn(), m_row,
              column->Titulo().left(std::max(0, column->Ancho() + cut)));
    m_row += 1;
    // Cleared last, since write() sets it for the header's own lines as well.
    m_pageHasBody = false;
}

// Closes groups from the innermost out to from.
void PgReportRun::groupFooters(int from, bool lastRow) {
    Advance(1);
    for (int j = int(m_groups.size()) - 1; j >= from; --j) {
        TPgReportGroup *group = m_groups[j];
        if (group->Totaliza()) {
            Advance(1);
            // The label holds the group's figure: cut, it would read as another number.
            totalsLine(FormatFloat(group->FormatoTotal(), group->m_total), false,
                       [group](std::size_t c) { return group->m_columnTotals[c]; });
            Advance(1);
        }
        // After the last row no group follows, so no page waits for one; a page that holds
        // nothing below its header yet (an inner group's break came just before) is no
        // page to leave.
        if (group->SaltaDeHoja() && !lastRow && m_pageHasBody)
            EndPage(true);
    }
}

void PgReportRun::groupHeaders(int from) {
    for (int j = from; j < int(m_groups.size()); ++j) {
        TPgReportGroup *group = m_groups[j];
        group->m_previousKey = group->m_currentKey;
        Advance(1);
        write(m_report.MargenIzquierdo(), m_row, group->Titulo());
        Advance(1);
        // Zeroed only for the groups that open here; the outer ones keep their running totals.
        group->m_total = 0;
        std::fill(group->m_columnTotals.begin(), group->m_columnTotals.end(), 0);
    }
}

void PgReportRun::dataRow() {
    Advance(1);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        TPgReportColumn *column = m_columns[c];
        QString text;
        if (column->GetTextEvent())
            column->GetTextEvent()(text);
        if (column->SumaColumna()) {
            // A cell that is no number adds nothing; it is still shown as it is.
            double value = 0;
            if (!TryStrToFloat(text, value))
                value = 0;
            column->m_total += value;
            // Each value goes to every group at once, so outer footers need no adding up of inner
            // ones. Cells of 10 and 5 in two summed columns raise a group's total by 15 and its
            // column totals by 10 and 5.
            for (TPgReportGroup *group : m_groups) {
                group->m_total += value;
                group->m_columnTotals[c] += value;
            }
        }
        // Cut only for display; the sum above used the whole text.
        write(column->StartColumn(), m_row, text.left(column->Ancho()));
    }
}

void PgReportRun::grandTotal() {
    // Leaves two blank rows if the page has room: after row 20 the total stands on row 23.
    Advance(2);
    if (m_row > m_report.Lineas())
        EndPage(true);
    Advance(1);
    totalsLine(QCoreApplication::translate("PgReportRun", "TOTAL GENERAL"), true,
               [this](std::size_t c) { return m_columns[c]->Total(); });
}

void PgReportRun::totalsLine(const QString &label, bool mayCut,
                             const std::function<double(std::size_t)> &totalOf) {
    const int left = m_report.MargenIzquierdo();
    // With the margin at 1 and the first summed column at 20, the label gets 18 characters and
    // column 19 stays blank. A summed column right at the margin leaves no room, so even a label
    // that may be cut goes on its own line.
    const int room = m_firstSummedStart > 0 ? m_firstSummedStart - left - 1 : LastCell;
    if (label.size() <= room || (mayCut && room > 0)) {
        write(left, m_row, label.left(room));
    } else {
        // The label and its totals stay on one page.
        if (m_row + 1 > m_report.Lineas())
            EndPage(true);
        write(left, m_row, label);
        Advance(1);
    }
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c]->SumaColumna())
            write(m_columns[c]->StartColumn(), m_row,
                  FormatFloat(m_columns[c]->Formato(), totalOf(c)));
}

// The printer takes both coordinates as bytes, in which 256 would become 0. The assertion works in
// debug builds only, so callers must keep to the range themselves.
void PgReportRun::write(int col, int row, const QString &text) {
    Q_ASSERT(col >= 0 && col <= LastCell && row >= 0 && row <= LastCell);
    m_printer.setLine(quint8(col), quint8(row), text, m_report.Fuente());
    m_pageHasBody = true;
}

int PgReportRun::placeOf(int column, const QString &text) const {
    if (column > 0)
        return column;
    // Truncating toward zero; the margin is not added.
    const int centred =
        (m_report.MargenDerecho() - m_report.MargenIzquierdo() - int(text.size())) / 2;
    // With margins 1 and 80, a text of 20 characters gives 59 / 2 = 29; one wider than the space
    // between them starts at column 1.
    return std::max(1, centred);
}
