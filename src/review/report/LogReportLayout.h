#pragma once

#include "report/TFuente.h"
#include "review/LogReportHeading.h"

#include <QString>
#include <QStringList>

class PgPageWriter;
class TPgPrinter;

// Lays out the log report on a page model, one row of the review at a time: the title,
// project, order and filter on the first page, the column heading and the foot on every
// page, and each entry's text in pieces of up to 75 characters, one body line each. It
// knows no widget: the caller hands it the texts of the rows it shows. It lays out the whole
// report on a printer, or a single page, from the row and piece where that page starts.
class LogReportLayout {
public:
    static constexpr int LeftColumn = 2;
    static constexpr int UnitColumn = 28;
    static constexpr int WhenColumn = 48;
    static constexpr int EntryColumn = 72;
    static constexpr int RuleLength = 147;
    static constexpr int PieceLength = 75;

    // The report's title, over its first page and in the document it prints into.
    static QString title();

    // Starts the report on printer (its pages are cleared) for its LinesPerPage as it is now,
    // and writes the first page's heading and foot.
    LogReportLayout(TPgPrinter &printer, const LogReportHeading &heading);
    // Lays out page pageNumber alone onto page, for a sheet of linesPerPage rows: its heading
    // and foot now, then body lines through addRow until full().
    LogReportLayout(PgPageWriter &page, const LogReportHeading &heading, int linesPerPage,
                    int pageNumber);

    // One row of the grid: who, which unit, date, time and the entry on one line. From a
    // fromPiece above 0 on, the row continues from an earlier page: only the entry's pieces
    // from that one (counted from 0) are placed.
    void addRow(const QString &loggedBy, const QString &unit, const QString &date,
                const QString &time, const QString &entry, qsizetype fromPiece = 0);
    // Laying out a single page: its last body line is placed, and rows added now are left out.
    bool full() const { return m_full; }

    // The page and row that the next body line goes to, both from 1.
    int pageNumber() const { return m_page; }
    int row() const { return m_row; }

    // The pieces an entry is printed in: up to 75 characters each, broken at the last blank
    // of a full piece when it has one, and after a carriage return, which is printed as a
    // blank together with the character after it. An empty entry is one empty piece.
    static QStringList entryPieces(QString entry);
    // How many pieces entryPieces() gives, without making them.
    static qsizetype pieceCount(const QString &entry);
    // How many body lines page pageNumber (from 1) has room for on a sheet of linesPerPage
    // rows: at least one, however short the sheet.
    static int bodyLines(int pageNumber, int linesPerPage);

private:
    // Rows and columns are bytes on the page: a place outside 1 to 255 is left out.
    void place(int col, int row, const QString &text, TFuente font);
    void placeStd(int col, int row, const QString &text);
    void placeFirstPageHeading(const LogReportHeading &heading);
    void placeColumnHeading(int row);
    void placeFoot();
    void nextRow();

    // Where the lines go: the whole report onto m_printer, or one page onto m_onePage.
    TPgPrinter *m_printer = nullptr;
    PgPageWriter *m_onePage = nullptr;
    bool m_full = false;
    QString m_produced;
    QString m_date;
    QString m_time;
    QString m_when; // m_date, ", " and m_time
    int m_lines;
    int m_page = 1;
    int m_row = 2;
};
