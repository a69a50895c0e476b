#pragma once

#include "review/ExportCells.h"

#include <QString>

#include <memory>

// The export as an .xlsx workbook, written through libxlsxwriter row by row in its
// constant-memory mode: a row is on disk once the next one is added, so a long log's export
// holds one row at a time. The columns and headings are the .xls's, and a seventh holds each
// entry's moment as a date-time cell, which spreadsheets sort and filter by. Text cells keep
// every character; one longer than a cell holds is cut there, and the few characters no
// workbook can store are replaced, their entries counted.
class ExportWorkbook {
public:
    static constexpr qsizetype maxRows = 1048576;
    // In UTF-16 code units, as the spreadsheets count.
    static constexpr qsizetype maxCellLength = 32767;

    // A workbook for rows entries (the heading row is added here), written to fileName by
    // close(); its temporary files go in tempFolder.
    ExportWorkbook(const QString &fileName, const QString &tempFolder, QStringView projectName,
                   qsizetype rows);
    ~ExportWorkbook();
    ExportWorkbook(const ExportWorkbook &) = delete;
    ExportWorkbook &operator=(const ExportWorkbook &) = delete;

    // False once something failed; errorString() then says what.
    bool addRow(const ExportCells &row);
    // Writes the file and frees the workbook.
    bool close();

    // The entries one of whose texts was cut to maxCellLength, or had a character replaced;
    // each entry counts once in changedEntries().
    qsizetype cutEntries() const { return m_cutEntries; }
    qsizetype replacedEntries() const { return m_replacedEntries; }
    qsizetype changedEntries() const { return m_changedEntries; }
    // What the user is told of them, one line; empty when every entry was kept whole.
    QString changesText() const;
    const QString &errorString() const { return m_error; }

    struct CellChanges {
        bool cut = false;
        bool replaced = false;
    };
    // The text as a cell holds it: U+0000, U+FFFE, U+FFFF and half surrogate pairs, which XML
    // cannot hold, replaced by U+FFFD; each "_x" that opens an escape like "_x0041_" itself
    // escaped, so that readers show the text as typed; cut where the text so stored would pass
    // maxCellLength (never inside an escape or between the two halves of a character).
    static QByteArray cellText(QStringView text, CellChanges *changes = nullptr);

private:
    struct Book;

    bool addText(int column, QStringView text, CellChanges &changes);
    bool failed(int error);

    std::unique_ptr<Book> m_book;
    QByteArray m_projectName;
    quint32 m_row = 0;
    qsizetype m_cutEntries = 0;
    qsizetype m_replacedEntries = 0;
    qsizetype m_changedEntries = 0;
    QString m_error;
};
