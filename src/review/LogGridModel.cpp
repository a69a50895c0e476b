#include "review/LogGridModel.h"

#include "platform/rtl/DateTime.h"
#include "review/ReviewText.h"
#include "worklog/DateConv.h"
#include "worklog/EntryText.h"

LogGridModel::LogGridModel(QObject *parent)
    : QAbstractTableModel(parent) {}

void LogGridModel::setRows(const QList<TLogObject> &rows, QList<qsizetype> shown) {
    beginResetModel();
    m_rows = rows;
    m_shown = std::move(shown);
    m_dateFormat = DefDateFormat(FourDigitYear());
    m_dateTexts.clear();
    m_unitNames.fill({});
    endResetModel();
}

const TLogObject *LogGridModel::rowAt(int modelRow) const {
    return modelRow >= 0 && modelRow < m_shown.size() ? &m_rows.at(m_shown.at(modelRow)) : nullptr;
}

QString LogGridModel::cellText(const TLogObject &row, Column column) const {
    switch (column) {
    case colLoggedBy:
        return row.user;
    case colUnit: {
        // The log's reader gives equal units one string, so a unit is known by where its
        // characters lie; the slot holds that string, so the place cannot be reused meanwhile.
        UnitName &slot = m_unitNames[(quintptr(row.unit.constData()) >> 4) % m_unitNames.size()];
        if (slot.unit.constData() != row.unit.constData() || slot.unit.size() != row.unit.size())
            slot = {row.unit, truncatedUnit(row.unit)};
        return slot.name;
    }
    case colDate: {
        if (row.day == TLogObject::unreadable)
            return row.date;
        QString &text = m_dateTexts[row.day];
        // In UTC: a local date and time would look up the time zone.
        if (text.isNull())
            text = FormatDateTime(m_dateFormat, QDateTime(row.dateValue(), QTime(0, 0), Qt::UTC));
        return text;
    }
    case colTime:
        return row.time;
    case colLogEntry:
        return EntryText::flatten(row.entry);
    case colNumber:
        return QString::number(row.number);
    }
    Q_UNREACHABLE();
}

QList<ExportRow> LogGridModel::shownCells() const {
    QList<ExportRow> cells;
    cells.reserve(m_shown.size());
    for (const qsizetype i : m_shown) {
        const TLogObject &row = m_rows.at(i);
        cells.append({cellText(row, colLoggedBy), cellText(row, colUnit), cellText(row, colDate),
                      cellText(row, colTime), cellText(row, colLogEntry)});
    }
    return cells;
}

int LogGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(qMax<qsizetype>(m_shown.size(), 1));
}

int LogGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LogGridModel::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const TLogObject *row = rowAt(index.row());
    return row ? cellText(*row, Column(index.column())) : QString();
}

QVariant LogGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return role == Qt::DisplayRole ? QVariant(m_titles[section]) : QVariant();
}

bool LogGridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                 int role) {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_titles[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}
