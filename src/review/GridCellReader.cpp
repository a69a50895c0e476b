#include "review/GridCellReader.h"

#include "review/LogGridModel.h"
#include "worklog/EntryText.h"

const ExportCells &GridCellReader::at(qsizetype index) {
    const LogRows &rows = m_grid->rows();
    const qsizetype i = m_grid->shownPosition(index);
    m_cells.loggedBy = rows.user(i);
    m_cells.unit = rows.unitName(i);
    const qint32 day = rows.day(i);
    if (day == TLogObject::unreadable) {
        m_cells.date = rows.date(i);
    } else {
        QString &text = m_dateTexts[day];
        if (text.isNull())
            text = m_grid->dateText(day);
        m_cells.date = text;
    }
    m_cells.time = rows.time(i);
    EntryText::flattenInto(rows.entry(i), m_entry);
    m_cells.entry = m_entry;
    return m_cells;
}
