#pragma once

#include "review/ExportCells.h"

#include <QHash>
#include <QString>

class LogGridModel;

// The cells of the rows a grid shows, as LogGridModel::shownCellsAt makes them, for a writer
// going through many rows: the texts are seen in the grid's own tables and only the entry is
// made, in a buffer reused from row to row. Each thread reads through a reader of its own;
// several may read one grid at once while it is not changed.
class GridCellReader {
public:
    explicit GridCellReader(const LogGridModel &grid)
        : m_grid(&grid) {}

    // The cells of the row shown at index (0 to shownCount() - 1); valid until the next call.
    const ExportCells &at(qsizetype index);

private:
    const LogGridModel *m_grid;
    // Each day's text, made once per reader: a log holds few distinct days.
    QHash<qint32, QString> m_dateTexts;
    QString m_entry;
    ExportCells m_cells;
};
