#include "review/report/LogReportLayout.h"

#include "report/PgPageWriter.h"
#include "report/TPgPrinter.h"
#include "review/ReviewText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
constexpr TFuente Bold{fntBold};

// One text, so that a language keeps the columns: each heading starts where its column does.
QString columnHeading() {
    return QCoreApplication::translate(
        "LogReportLayout",
        "Logged by                 Unit                Date                    Log Entry");
}

// The rule under the column heading: the macron of the Windows Latin-1 code page.
const QString &headingRule() {
    static const QString text = makestr(QChar(0x00AF), LogReportLayout::RuleLength);
    return text;
}

// Calls piece(begin, length) for each piece of entryPieces(), begin counted from 0, until it
// returns false. A carriage return and the character after it become blanks in entry, which is
// read through its constant data otherwise, so an entry without one is never copied.
template <class Piece> void forEachPiece(QString &entry, Piece piece) {
    constexpr qsizetype pieceLength = LogReportLayout::PieceLength;
    const qsizetype length = entry.size();
    // Positions from 1, as the pieces are measured; p is the first of a piece, e its last.
    qsizetype p = 1;
    qsizetype e = 0;
    // The first carriage return from p on, from 0; found by one search rather than piece by
    // piece, since most entries have none.
    qsizetype nextReturn = entry.indexOf(QLatin1Char('\r'));
    do {
        e = std::min<qsizetype>(p + pieceLength - 1, length);
        if (nextReturn >= 0 && nextReturn < e) {
            const qsizetype q = nextReturn + 1;
            entry[q - 1] = QLatin1Char(' ');
            if (q < length)
                entry[q] = QLatin1Char(' ');
            e = q;
            nextReturn = entry.indexOf(QLatin1Char('\r'), q + 1);
        }
        if (e - p + 1 == pieceLength) {
            const QChar *at = entry.constData() - 1;
            for (qsizetype q = e; q >= p; --q) {
                if (at[q] == QLatin1Char(' ')) {
                    e = q;
                    break;
                }
            }
        }
        if (!piece(p - 1, e - p + 1))
            return;
        p = e + 1;
    } while (e < length);
}

const QString &footRule() {
    static const QString text = makestr(QLatin1Char('_'), LogReportLayout::RuleLength);
    return text;
}
} // namespace

LogReportLayout::LogReportLayout(TPgPrinter &printer, const LogReportHeading &heading)
    : m_printer(&printer)
    , m_produced(QCoreApplication::translate("LogReportLayout", "Report produced ") +
                 heading.produced)
    , m_lines(printer.LinesPerPage()) {
    m_printer->Commence();
    placeFirstPageHeading(heading);
}

LogReportLayout::LogReportLayout(PgPageWriter &page, const LogReportHeading &heading,
                                 int linesPerPage, int pageNumber)
    : m_onePage(&page)
    , m_produced(QCoreApplication::translate("LogReportLayout", "Report produced ") +
                 heading.produced)
    , m_lines(linesPerPage)
    , m_page(pageNumber) {
    if (pageNumber == 1) {
        placeFirstPageHeading(heading);
        return;
    }
    // As a page break opens it.
    placeColumnHeading(2);
    m_row = 4;
    placeFoot();
}

QString LogReportLayout::title() {
    return QCoreApplication::translate("LogReportLayout", "Jotrix Report Log");
}

void LogReportLayout::placeFirstPageHeading(const LogReportHeading &heading) {
    place(LeftColumn, 2, title(), {fntBold, fntUnderline});

    // Order and filter end at column 146; the filter starts where the order does.
    const int n = int(heading.order.size());
    place(LeftColumn, 4, QCoreApplication::translate("LogReportLayout", "Project"), Bold);
    placeStd(12, 4, heading.project);
    place(137 - n, 4, QCoreApplication::translate("LogReportLayout", "Order"), Bold);
    placeStd(147 - n, 4, heading.order);
    if (!heading.filter.isEmpty()) {
        place(137 - n, 5, QCoreApplication::translate("LogReportLayout", "Filter"), Bold);
        placeStd(147 - n, 5, heading.filter);
    }

    placeColumnHeading(7);
    m_row = 9;
    placeFoot();
}

void LogReportLayout::place(int col, int row, const QString &text, TFuente font) {
    if (col < 1 || col > 255 || row < 1 || row > 255)
        return;
    if (m_onePage)
        m_onePage->setLine(quint8(col), quint8(row), text, font);
    else
        m_printer->setLine(quint8(col), quint8(row), text, font);
}

void LogReportLayout::placeStd(int col, int row, const QString &text) {
    if (col < 1 || col > 255 || row < 1 || row > 255)
        return;
    if (m_onePage)
        m_onePage->setLineStd(quint8(col), quint8(row), text);
    else
        m_printer->setLineStd(quint8(col), quint8(row), text);
}

void LogReportLayout::placeColumnHeading(int row) {
    place(LeftColumn, row, columnHeading(), Bold);
    placeStd(LeftColumn, row + 1, headingRule());
}

void LogReportLayout::placeFoot() {
    placeStd(LeftColumn, m_lines - 2, footRule());
    place(LeftColumn, m_lines - 1, m_produced, Bold);
    const QString page = QCoreApplication::translate("LogReportLayout", "Page %1").arg(m_page);
    place(149 - int(page.size()), m_lines - 1, page, Bold);
}

void LogReportLayout::addRow(const QString &loggedBy, const QString &unit, const QString &date,
                             const QString &time, const QString &entry, qsizetype fromPiece) {
    if (m_full)
        return;
    if (fromPiece > 0) {
        QString text = entry;
        qsizetype index = 0;
        forEachPiece(text, [this, &text, &index, fromPiece](qsizetype begin, qsizetype length) {
            if (index++ < fromPiece)
                return true;
            placeStd(EntryColumn, m_row, text.mid(begin, length));
            nextRow();
            return !m_full;
        });
        return;
    }
    placeStd(LeftColumn, m_row, loggedBy);
    placeStd(UnitColumn, m_row, unit);
    // Entries of a day often share date and time: their text is made once.
    if (date != m_date || time != m_time || m_when.isNull()) {
        m_date = date;
        m_time = time;
        m_when = date + QStringLiteral(", ") + time;
    }
    placeStd(WhenColumn, m_row, m_when);
    // Shorter than a piece and without a carriage return: the entry is its own piece, shared
    // rather than copied.
    if (entry.size() < PieceLength && !entry.contains(QLatin1Char('\r'))) {
        placeStd(EntryColumn, m_row, entry);
        nextRow();
        return;
    }
    QString text = entry;
    forEachPiece(text, [this, &text](qsizetype begin, qsizetype length) {
        placeStd(EntryColumn, m_row, text.mid(begin, length));
        nextRow();
        return !m_full;
    });
}

// At or past the foot, not only on it: on a sheet too short for the first page's heading the
// body would otherwise run on past row 255.
void LogReportLayout::nextRow() {
    ++m_row;
    if (m_row < m_lines - 3)
        return;
    if (m_onePage) {
        m_full = true;
        return;
    }
    m_printer->NewPage();
    ++m_page;
    placeColumnHeading(2);
    m_row = 4;
    placeFoot();
}

QStringList LogReportLayout::entryPieces(QString entry) {
    QStringList pieces;
    forEachPiece(entry, [&pieces, &entry](qsizetype begin, qsizetype length) {
        pieces.append(entry.mid(begin, length));
        return true;
    });
    return pieces;
}

qsizetype LogReportLayout::pieceCount(const QString &entry) {
    if (entry.size() < PieceLength && !entry.contains(QLatin1Char('\r')))
        return 1;
    QString text = entry;
    qsizetype count = 0;
    forEachPiece(text, [&count](qsizetype, qsizetype) {
        ++count;
        return true;
    });
    return count;
}

int LogReportLayout::bodyLines(int pageNumber, int linesPerPage) {
    // Body rows run from 9 (first page) or 4 up to the row before linesPerPage - 3, and the
    // first one is always placed.
    const int firstRow = pageNumber == 1 ? 9 : 4;
    return std::max(1, linesPerPage - 3 - firstRow);
}
