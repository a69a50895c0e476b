#pragma once

#include "review/ExportRow.h"
#include "review/LogRows.h"
#include "review/LogSearch.h"

#include <QAbstractTableModel>
#include <QHash>

#include <array>
#include <memory>
#include <optional>

// The review grid's cells, worked out from the rows when asked for: no text is stored per
// cell. It holds a copy of the row list (shared, not copied) and the positions of the rows
// shown, so it stays valid while the window reloads or re-sorts its own list.
class LogGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { colLoggedBy, colUnit, colDate, colTime, colLogEntry, colNumber };
    static constexpr int ColumnCount = colNumber + 1;
    static constexpr int ToolTipLength = 2000;

    explicit LogGridModel(QObject *parent = nullptr);

    // Shows rows[i] for each i of shown, in that order. With nothing to show the grid still
    // has one empty row, as the class library's grid always keeps a row under its titles.
    void setRows(const LogRows &rows, QList<qsizetype> shown);
    qsizetype shownCount() const { return m_shown.size(); }
    // The position in rows() of the row shown at index (0 to shownCount() - 1).
    qsizetype shownPosition(qsizetype index) const { return m_shown.at(index); }
    // The row shown at a model row, made on request and valid until the next call; nullptr
    // for the empty row.
    // Every row handed over, shown or not.
    qsizetype rowListCount() const { return m_rows.size(); }
    const TLogObject *rowAt(int modelRow) const;
    // The model row showing entry number, or -1 when it is not shown.
    int modelRowOf(int number) const;
    // The entry number shown at a model row, or 0 for the empty row.
    int numberAt(int modelRow) const;
    const LogRows &rows() const { return m_rows; }

    // The model row of the next shown row from fromRow on (inclusive) whose user, unit name or
    // text holds text, ignoring case, going round past the end; -1 when none does.
    int findRow(const QString &text, int fromRow, bool forward) const;
    // findRow with the place of the row found among the matching rows shown, and their count.
    LogSearch::Match findMatch(const QString &text, int fromRow, bool forward) const;
    // Makes what findRow searches now rather than at the first find (when a find bar opens).
    void prepareFind() const;

    // The text of a cell: user; unit name; date in the log's date pattern (the stored text
    // when it does not convert); time as stored; entry on one line; entry number.
    QString cellText(qsizetype position, Column column) const; // position in rows()
    // What the grid shows of an entry: its text on one line, or of a longer text its first
    // ShownEntryLength characters and an ellipsis. The cell itself (EditRole, and the
    // grid's Cells) holds the whole text.
    static constexpr qsizetype ShownEntryLength = 1000;
    QString shownEntry(qsizetype position) const; // position in rows()
    // A converted date as its cell shows it, made anew on each call.
    QString dateText(qint32 day) const;
    // The five cells of the row shown at index (0 to shownCount() - 1), written into cells:
    // its entry's buffer is reused, so a writer going through every row allocates once.
    void shownCellsAt(qsizetype index, ExportRow &cells) const;
    // The five cells of every row shown, in grid order: what print and export take.
    QList<ExportRow> shownCells() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The log entry's tooltip is its text with its line breaks, up to ToolTipLength characters.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

private:
    LogRows m_rows;
    mutable std::optional<TLogObject> m_rowAt;
    // Made at the first find after the rows were set.
    mutable std::shared_ptr<const LogSearch> m_search;
    QList<qsizetype> m_shown;
    QString m_dateFormat;
    // Each day's text in m_dateFormat, made once: printing, export and painting ask for every
    // date cell, and a log holds few distinct days.
    mutable QHash<qint32, QString> m_dateTexts;
    std::array<QString, ColumnCount> m_titles;
};
