#pragma once

#include "report/TFuente.h"

#include <QString>
#include <QStringList>

class TPgPrinter;

// What the log report says above and below its rows.
struct LogReportHeading {
    QString project;  // the project's full file name, lower case
    QString order;    // the order key and direction, "Date and time descending"
    QString filter;   // "Logging user = bob"; empty when the rows are not filtered
    QString produced; // when the report was made, "25/12/2026, 05:37 PM"
};

// Lays out the log report on a page model, one row of the review at a time: the title,
// project, order and filter on the first page, the column heading and the foot on every
// page, and each entry's text in pieces of up to 75 characters, one body line each. It
// knows no widget: the caller hands it the texts of the rows it shows.
class LogReportLayout {
public:
    static constexpr int LeftColumn = 2;
    static constexpr int UnitColumn = 28;
    static constexpr int WhenColumn = 48;
    static constexpr int EntryColumn = 72;
    static constexpr int RuleLength = 147;
    static constexpr int PieceLength = 75;

    // Starts the report on printer (its pages are cleared) for its LinesPerPage as it is now,
    // and writes the first page's heading and foot.
    LogReportLayout(TPgPrinter &printer, const LogReportHeading &heading);

    // One row of the grid: who, which unit, date, time and the entry on one line.
    void addRow(const QString &loggedBy, const QString &unit, const QString &date,
                const QString &time, const QString &entry);

    // The page and row that the next body line goes to, both from 1.
    int pageNumber() const { return m_page; }
    int row() const { return m_row; }

    // The pieces an entry is printed in: up to 75 characters each, broken at the last blank
    // of a full piece when it has one, and after a carriage return, which is printed as a
    // blank together with the character after it. An empty entry is one empty piece.
    static QStringList entryPieces(QString entry);

private:
    // Rows and columns are bytes on the page: a place outside 1 to 255 is left out.
    void place(int col, int row, const QString &text, TFuente font);
    void placeStd(int col, int row, const QString &text);
    void placeColumnHeading(int row);
    void placeFoot();
    void nextRow();

    TPgPrinter &m_printer;
    QString m_produced;
    QString m_date;
    QString m_time;
    QString m_when; // m_date, ", " and m_time
    int m_lines;
    int m_page = 1;
    int m_row = 2;
};
