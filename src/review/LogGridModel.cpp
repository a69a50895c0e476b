/*
 * Serves the review grid's cells from a row list and a list of positions into it, so sorting or
 * filtering only needs a new position list through setRows. A model row is first turned into a
 * position by m_shown, and cellText then makes the text for painting, editing and export alike.
 * Date texts, the search and the last row handed out are made on demand inside const methods and
 * dropped when the rows change. Because of that, those methods must not run on one model from
 * several threads at once.
 */
#include "review/LogGridModel.h"

#include "platform/rtl/CheckedList.h"
#include "platform/rtl/DateTime.h"
#include "worklog/DateConv.h"
#include "worklog/EntryText.h"

#include <algorithm>

LogGridModel::LogGridModel(QObject *parent)
    : QAbstractTableModel(parent) {}

// The date pattern is read anew here, so texts cached in the old one have to go. m_rowAt and
// m_search were made from the old rows and go too, which ends the life of a pointer got from
// rowAt.
void LogGridModel::setRows(const LogRows &rows, QList<qsizetype> shown) {
    beginResetModel();
    m_rows = rows;
    m_shown = std::move(shown);
    m_dateFormat = DefDateFormat(FourDigitYear());
    m_dateTexts.clear();
    m_rowAt.reset();
    m_search.reset();
    endResetModel();
}

const TLogObject *LogGridModel::rowAt(int modelRow) const {
    if (modelRow < 0 || modelRow >= m_shown.size())
        return nullptr;
    m_rowAt = m_rows.at(m_shown.at(modelRow));
    return &*m_rowAt;
}

// Looks through the shown rows one by one, so the cost grows with their number.
int LogGridModel::modelRowOf(int number) const {
    const auto found = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                    [&](qsizetype i) { return m_rows.number(i) == number; });
    return found == m_shown.cend() ? -1 : int(found - m_shown.cbegin());
}

int LogGridModel::numberAt(int modelRow) const {
    return modelRow >= 0 && modelRow < m_shown.size() ? m_rows.number(m_shown.at(modelRow)) : 0;
}

QString LogGridModel::cellText(qsizetype position, Column column) const {
    switch (column) {
    case colLoggedBy:
        return m_rows.user(position);
    case colUnit:
        return m_rows.unitName(position);
    case colDate: {
        const qint32 day = m_rows.day(position);
        if (day == TLogObject::unreadable)
            return m_rows.date(position);
        // The lookup inserts a null string for a day not met before, and null is what marks a text
        // still to be made.
        QString &text = m_dateTexts[day];
        if (text.isNull())
            text = dateText(day);
        return text;
    }
    case colTime:
        return m_rows.time(position);
    case colLogEntry:
        return EntryText::flatten(m_rows.entry(position));
    case colNumber:
        return QString::number(m_rows.number(position));
    }
    Q_UNREACHABLE();
}

QString LogGridModel::dateText(qint32 day) const {
    // In UTC: a local date and time would look up the time zone.
    return FormatDateTime(m_dateFormat, QDateTime(QDate::fromJulianDay(day), QTime(0, 0), Qt::UTC));
}

void LogGridModel::shownCellsAt(qsizetype index, ExportRow &cells) const {
    const qsizetype i = m_shown.at(index);
    cells.loggedBy = cellText(i, colLoggedBy);
    cells.unit = cellText(i, colUnit);
    cells.date = cellText(i, colDate);
    cells.time = cellText(i, colTime);
    // The day and time also go along as numbers, beside their texts.
    cells.day = m_rows.day(i);
    cells.msecs = m_rows.msecs(i);
    cells.project = m_rows.project(i);
    EntryText::flattenInto(m_rows.entry(i), cells.entry);
}

QList<ExportRow> LogGridModel::shownCells() const {
    QList<ExportRow> cells;
    reserveOrThrow(cells, m_shown.size());
    for (qsizetype index = 0; index < m_shown.size(); ++index) {
        ExportRow row;
        shownCellsAt(index, row);
        cells.append(std::move(row));
    }
    return cells;
}

// The search is built over all rows, not just those shown, and kept until setRows; findMatch
// limits it to the shown ones by passing m_shown.
void LogGridModel::prepareFind() const {
    if (!m_search)
        m_search = std::make_shared<const LogSearch>(m_rows);
}

int LogGridModel::findRow(const QString &text, int fromRow, bool forward) const {
    return int(findMatch(text, fromRow, forward).index);
}

LogSearch::Match LogGridModel::findMatch(const QString &text, int fromRow, bool forward) const {
    prepareFind();
    return m_search->findCounted(m_shown, text, fromRow, forward);
}

// A table's cells have no children, hence 0 under a valid parent. The minimum of 1 means that row
// 0 can be asked for while m_shown is empty, so every lookup by model row checks against m_shown
// first.
int LogGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(qMax<qsizetype>(m_shown.size(), 1));
}

int LogGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString LogGridModel::shownEntry(qsizetype position) const {
    const QStringView entry = m_rows.entry(position);
    if (entry.size() <= ShownEntryLength)
        return cellText(position, colLogEntry);
    // One character more, so that a line break cut in two is not shown as a backslash.
    QString shown = EntryText::flatten(entry.left(ShownEntryLength + 1));
    // Flattening can change the length, so the cut is taken from the flattened text. If that has
    // 1001 characters, 1000 are kept; if the 1000th is the first half of a surrogate pair, 999 are
    // kept, as half a pair cannot be drawn.
    qsizetype cut = qMin<qsizetype>(shown.size(), ShownEntryLength);
    if (shown[cut - 1].isHighSurrogate())
        --cut;
    shown.truncate(cut);
    return shown + QChar(0x2026);
}

QVariant LogGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::ToolTipRole) {
        if (index.row() >= m_shown.size() || index.column() != colLogEntry)
            return {};
        // The cut comes last, so each line break counts as one character towards ToolTipLength.
        return EntryText::expand(m_rows.entry(m_shown.at(index.row())).toString())
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .left(ToolTipLength);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (index.row() >= m_shown.size())
        return QString();
    const qsizetype position = m_shown.at(index.row());
    const Column column = Column(index.column());
    // The view lays out what it paints: a long entry would cost it time on every paint.
    if (role == Qt::DisplayRole && column == colLogEntry)
        return shownEntry(position);
    // EditRole gets here for the log entry too and so returns its whole text, not the shortened
    // one.
    return cellText(position, column);
}

QVariant LogGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and sections out of range are left to the base class.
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
    // Views repaint a title only when told of the change.
    emit headerDataChanged(orientation, section, section);
    return true;
}
