/*
 * Feeds a list of summary rows to a columnar report and sets up its columns, groups and totals.
 * The report drives the work through callbacks set in the constructor: the begin event rewinds,
 * the end event steps to the next row or ends the run, and the text and key events read the row
 * m_line points to. These callbacks capture this, so the object must stay in place while the
 * report is used, and the printer must outlive it.
 */
#include "review/report/LogSummaryReport.h"

#include "platform/rtl/DateTime.h"
#include "report/TPgPrinter.h"
#include "worklog/DateConv.h"

#include <QCoreApplication>

#include <algorithm>

LogSummaryReport::LogSummaryReport(TPgPrinter &printer, QList<LogSummaryRow> lines,
                                   const LogSummaryHeading &heading)
    : m_printer(printer)
    , m_lines(std::move(lines))
    , m_dateFormat(DefDateFormat(FourDigitYear())) {
    m_report.setObjectName(QStringLiteral("PgReport1"));
    m_report.setPrinter(&printer);
    m_report.setTitulo(QCoreApplication::translate("LogSummaryReport", "Jotrix Log Summary"));
    m_report.setSubTitulo(heading.filter.isEmpty()
                              ? heading.project
                              : heading.project + QStringLiteral("   ") + heading.filter);
    // Across the page's 150 columns, as the log report's rules run.
    m_report.setMargenIzquierdo(2);
    m_report.setMargenDerecho(148);
    m_report.setOnBeginQuery([this] { beginQuery(); });
    m_report.SetEndQueryEvent([this](bool &EndReport) { endQuery(EndReport); });

    // Titles are translated here, since QT_TRANSLATE_NOOP at the calls only marks the literals for
    // extraction. The widths add up to 30 + 8 + 12 + 12 = 62, well inside the margins.
    const auto column = [this](TPgReportColumn &c, const char *name, const char *title, int width,
                               TPgGetTextEvent text) {
        c.setObjectName(QLatin1String(name));
        c.setTitulo(QCoreApplication::translate("LogSummaryReport", title));
        c.setAncho(width);
        c.SetTextEvent(std::move(text));
        c.SetReporte(&m_report);
    };
    column(Unit1, "Unit1", QT_TRANSLATE_NOOP("LogSummaryReport", "Unit"), 30,
           [this](QString &Text) { Text = m_line->unit; });
    column(Entries1, "Entries1", QT_TRANSLATE_NOOP("LogSummaryReport", "Entries"), 8,
           [this](QString &Text) { Text = QString::number(m_line->entries); });
    Entries1.setSumaColumna(true);
    Entries1.setFormato(QStringLiteral("0"));
    column(FirstDate1, "FirstDate1", QT_TRANSLATE_NOOP("LogSummaryReport", "First date"), 12,
           [this](QString &Text) { Text = dateText(m_line->first); });
    column(LastDate1, "LastDate1", QT_TRANSLATE_NOOP("LogSummaryReport", "Last date"), 12,
           [this](QString &Text) { Text = dateText(m_line->last); });

    // The lines of several logs come project by project, each project's users together.
    if (!m_lines.isEmpty() && !m_lines.first().project.isEmpty()) {
        // The first line decides for the whole list, so either every line names a project or none
        // does. This outer group joins the report ahead of User1.
        Project1.setObjectName(QStringLiteral("Project1"));
        Project1.setTotaliza(true);
        Project1.setFormatoTotal(QCoreApplication::translate(
            "LogSummaryReport", "\"Project total\"", "a format: quoted"));
        Project1.setSaltaDeHoja(false);
        Project1.SetKeyEvent([this](QVariant &Key) {
            Key = m_line->project;
            Project1.setTitulo(
                QCoreApplication::translate("LogSummaryReport", "Project %1").arg(m_line->project));
        });
        Project1.SetReporte(&m_report);
    }
    User1.setObjectName(QStringLiteral("User1"));
    User1.setTotaliza(true);
    // The footer names itself; the user's count stands in the entries column.
    User1.setFormatoTotal(
        QCoreApplication::translate("LogSummaryReport", "\"User total\"", "a format: quoted"));
    User1.setSaltaDeHoja(false);
    // The header is written after the key of the user's first line is known.
    User1.SetKeyEvent([this](QVariant &Key) {
        Key = m_line->user;
        User1.setTitulo(
            QCoreApplication::translate("LogSummaryReport", "Logged by %1").arg(m_line->user));
    });
    User1.SetReporte(&m_report);
}

void LogSummaryReport::beginQuery() {
    m_next = 0;
    m_line = nullptr;
    // The last row a printed page shows.
    m_report.setLineas(std::max(1, m_printer.LinesPerPage() - 1));
}

void LogSummaryReport::endQuery(bool &EndReport) {
    // With three rows, calls one to three select rows 0 to 2 and the fourth ends the run, leaving
    // m_line on the last row. An empty list ends at the first call with m_line still null, so no
    // row may be read before this answers false.
    EndReport = m_next >= m_lines.size();
    if (!EndReport)
        m_line = &m_lines[m_next++];
}

QString LogSummaryReport::dateText(const QDate &day) const {
    // In UTC, as the grid writes its dates: no time zone to look up.
    return day.isValid() ? FormatDateTime(m_dateFormat, QDateTime(day, QTime(0, 0), Qt::UTC))
                         : QString();
}
