/*
 * Loads the work log, passes it through order and filter, and updates the grid with the labels and
 * actions that depend on it. definelogGrid fills m_rows and m_order from the file, orderLogGrid
 * sorts, and drawlogGrid filters and shows; drawlogGrid leaves the first two results unchanged, so
 * it can run alone when just the filter changes. The selection is carried over a redraw by entry
 * number, and StringGrid::FixedRows converts between grid rows and the model's rows. The rest
 * restores and stores the window's place and keeps the last column filling the width.
 */
#include "review/gui/TfrmReviewLog.h"

#include "expert/ExpertState.h"
#include "platform/gui/ElidedLabel.h"
#include "platform/gui/MarkedPalette.h"
#include "platform/gui/StringGrid.h"
#include "platform/gui/WindowPlacement.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/LowerCase.h"
#include "review/gui/LogFindBar.h"
#include "review/LogFileWatch.h"
#include "review/LogGridModel.h"
#include "settings/gui/WindowPositions.h"
#include "settings/SettingsStore.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

const QString formName = QStringLiteral("frmReviewLog");
constexpr int designWidth = 640;
constexpr int designHeight = 350;
// Four widths for five columns: FormResize gives the last one what remains.
constexpr std::array<int, 4> defaultColumnWidths{100, 80, 74, 64};

// Names the setting for one column's width, "frmReviewLogCOL2" for column 2. placeWindow reads and
// FormClose writes under the same key, so a change here loses the stored widths.
QString columnKey(int col) {
    return formName + QStringLiteral("COL") + QString::number(col);
}

} // namespace

void TfrmReviewLog::FormShow() {
    // QT_TR_NOOP just marks the titles for translation; the tr call in the loop looks them up when
    // the window is shown.
    const char *const titles[] = {QT_TR_NOOP("Logged By"), QT_TR_NOOP("Unit"), QT_TR_NOOP("Date"),
                                  QT_TR_NOOP("Time"), QT_TR_NOOP("Log Entry")};
    for (int col = 0; col < 5; ++col)
        logGrid->setCells(col, 0, tr(titles[col]));
    {
        // Keeps the resetting of the boxes from starting their change handlers before the log is
        // loaded; the reloadLog below draws once with all the choices in place.
        const QSignalBlocker order(ComboBox1), direction(ComboBox2), kind(ComboBox3),
            value(ComboBox4);
        ComboBox1->setCurrentIndex(okDateTime);
        ComboBox2->setCurrentIndex(1); // descending: newest first
        ComboBox3->setCurrentIndex(-1);
        ComboBox4->clear();
    }
    ToolBar1->setFixedHeight(32);
    showStatus();
    reloadLog();
    // Off when the setting is absent; when on, the window opens as if SpeedButton1 had been
    // clicked.
    if (SettingsStore::readBool(QStringLiteral("defaultcurrentUnit"), false))
        SpeedButton1Click();
    logGrid->setFocus();
}

// Centred from the design size unless a stored place is to be used.
void TfrmReviewLog::placeWindow() {
    const QSize design(designWidth, designHeight);
    // The size with the expected frame, so that centring takes title bar and borders into account;
    // the window itself is still given the size without them.
    const QSize outer = design.grownBy(WindowPlacement::expectedFrameMargins());
    if (!savewindowPos) {
        WindowPlacement::place(*this, SettingsStore::centredPosition(outer), design);
        for (int col = 0; col < 4; ++col)
            logGrid->setColWidths(col, defaultColumnWidths[col]);
        return;
    }
    const QPoint topLeft = SettingsStore::readPosition(formName, outer);
    WindowPlacement::place(
        *this, topLeft,
        QSize(SettingsStore::readInteger(formName + QStringLiteral("WIDTH"), designWidth),
              SettingsStore::readInteger(formName + QStringLiteral("HEIGHT"), designHeight)));
    // A missing key gives the default width, and a negative stored one is raised to 0.
    for (int col = 0; col < 4; ++col)
        logGrid->setColWidths(
            col, std::max(0, SettingsStore::readInteger(columnKey(col), defaultColumnWidths[col])));
}

void TfrmReviewLog::showStatus() {
    const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject();
    projectPanel->setText(tr(" Project filename : ") +
                          (project ? LowerCase(project->GetFileName()) : QString()));
}

// When the file cannot be read the rows of the last reading stay.
void TfrmReviewLog::definelogGrid() {
    const QString path = TfrmEntryLog::getfullpathINI();
    // Marked before reading: a change made while the file is read is noticed afterwards.
    m_watch->watch(path);
    m_watch->markRead();
    m_rows = LogRows::readAll(path);
    // The order holds positions in m_rows, so it must be rebuilt with every reading; an old order
    // could point past the end of a shorter list. If readAll throws, neither member is assigned
    // and the two still fit each other.
    m_order = fileOrder(m_rows);
}

void TfrmReviewLog::reloadLog() {
    definelogGrid();
    // Index 0 of ComboBox2 is ascending, index 1 descending.
    orderLogGrid(ComboBox2->currentIndex() == 0);
    drawlogGrid();
}

void TfrmReviewLog::drawlogGrid() {
    FormResize();
    const DateRange range = currentDateRange();
    // The chosen filter narrows m_order first and the date range narrows the result. The list
    // holds positions in m_rows, not entries: an order of 2, 0, 1 with row 0 filtered out gives 2,
    // 1.
    const QList<qsizetype> shown =
        range.shownRows(m_rows, currentFilter().shownRows(m_rows, m_order));
    // An end that is not a date is marked, as the find bar marks a text found nowhere.
    for (QLineEdit *edit : {DateEdit1, DateEdit2}) {
        // An empty field is an open end and a hidden one is not in use, so neither is marked. The
        // palette is set on each redraw, which also clears the mark once the text is corrected.
        const bool unread = edit->isVisible() && !edit->text().trimmed().isEmpty() &&
                            !DateRange::parseShownDay(edit->text(), Now().date(), nullptr);
        edit->setPalette(unread ? markedPalette(*edit) : QApplication::palette(edit));
    }
    // The selected entry stays selected wherever it now stands; when it is no longer shown,
    // the grid keeps the row index, which selects its neighbour.
    const int selected = selectedNumber();
    m_unreadableShown = std::count_if(
        shown.begin(), shown.end(), [this](qsizetype i) { return !m_rows.hasReadableDateTime(i); });
    // The selected number has to be read before this call, since afterwards the same row may hold
    // another entry. If entry 12 stood in row 3 and a newer one came in above it, selectEntry
    // finds 12 in row 4.
    m_model->setRows(m_rows, shown);
    selectEntry(selected);
    // Called directly because another entry can move into the selected row without the row index
    // changing.
    showSelectedLine();

    unreadableLabel->setText(
        m_unreadableShown == 0 ? QString()
        : m_unreadableShown == 1
            ? tr("1 entry has an unreadable date or time")
            : tr("%1 entries have an unreadable date or time").arg(m_unreadableShown));
    unreadableLabel->setToolTip(
        unreadableLabel->text().isEmpty()
            ? QString()
            : tr("They show their stored text and come first in ascending date "
                 "order, last in descending."));

    const qsizetype total = m_model->rowListCount();
    // The noun follows the total, not the shown count: "1 of 12 entries", but "1 of 1 entry".
    countLabel->setText(tr("%1 of %2 %3")
                            .arg(m_model->shownCount())
                            .arg(total)
                            .arg(total == 1 ? tr("entry") : tr("entries")));

    showUndoSteps();
    // A reload, another filter or another order changes which rows match and where they stand.
    countMatches();

    const bool any = anythingShown();
    // ToolButton1 is not in the list, as adding an entry needs no row.
    for (QToolButton *button :
         {ToolButton2, ToolButton3, ToolButton5, ToolButton6, ToolButton8, SummaryButton})
        button->setEnabled(any);
    for (QAction *action :
         {Editselectedlogentry1, Deleteselectedlogentry1, Printpreviewdisplayedlogentries1,
          Printdisplayedlogentries1, Summary1, Openunit1, Exportdisplayedlogentries1})
        action->setEnabled(any);
}

// With index 4 selected, the search starts at 5 going forward or 3 going back when afterSelected
// is set, and at 4 itself otherwise. At the ends the start may be -1 or one past the last row,
// which findMatch is handed as it is. Without a match the selection stays and the find bar still
// gets the counts.
void TfrmReviewLog::findInLog(bool forward, bool afterSelected) {
    const QString text = findBar->text();
    const int selected = logGrid->Row() - StringGrid::FixedRows;
    const int from = afterSelected ? selected + (forward ? 1 : -1) : selected;
    const LogSearch::Match match = m_model->findMatch(text, from, forward);
    if (match.index >= 0)
        logGrid->setRow(int(match.index) + StringGrid::FixedRows);
    findBar->setMatches(match.ordinal, match.total);
}

void TfrmReviewLog::countMatches() {
    if (findBar->text().isEmpty()) {
        findBar->setMatches(0, 0); // nothing sought: no search to prepare over the whole log
        return;
    }
    const int selected = logGrid->Row() - StringGrid::FixedRows;
    // Searching forward from the selected row returns that row if it matches and another one if
    // not. With matches at 2, 5 and 9, selection 5 reports match 2 of 3, while selection 6 finds 9
    // and so reports 0 of 3.
    LogSearch::Match match = m_model->findMatch(findBar->text(), selected, true);
    if (match.index != selected)
        match.ordinal = 0; // the selection holds no match
    findBar->setMatches(match.ordinal, match.total);
}

bool TfrmReviewLog::anythingShown() const {
    return m_model->shownCount() > 0;
}

int TfrmReviewLog::selectedNumber() const {
    return m_model->numberAt(logGrid->Row() - StringGrid::FixedRows);
}

bool TfrmReviewLog::selectEntry(int number) {
    // 0 is what selectedNumber gives when no row is shown, so its result can be passed back here
    // unchecked.
    const int row = number == 0 ? -1 : m_model->modelRowOf(number);
    if (row < 0)
        return false;
    logGrid->setRow(row + StringGrid::FixedRows);
    return true;
}

// The pointer is meant for immediate use; callers copy the entry before they open a dialog or
// reload.
const TLogObject *TfrmReviewLog::selectedRow() const {
    return m_model->rowAt(logGrid->Row() - StringGrid::FixedRows);
}

// Gives the last column the width the other four leave and records all five in colspacing. With
// the default widths, 318 in sum, a viewport of 600 leaves 282; one of 300 would leave -18, which
// becomes 0.
void TfrmReviewLog::FormResize() {
    int rest = logGrid->viewport()->width();
    for (int col = 0; col < 4; ++col)
        rest -= logGrid->ColWidths(col);
    logGrid->setColWidths(LogGridModel::colLogEntry, std::max(rest, 0));
    for (int col = 0; col < 5; ++col)
        colspacing[col] = logGrid->ColWidths(col);
}

// Notices a dragged column border by comparing the widths with those FormResize recorded. Widening
// column 0 from 100 to 130 thus takes 30 from the last column, as far as it has them. One
// difference is enough, as FormResize handles all columns.
void TfrmReviewLog::logGridMouseUp() {
    for (int col = 0; col < 5; ++col) {
        if (logGrid->ColWidths(col) != colspacing[col]) {
            FormResize();
            return;
        }
    }
}

void TfrmReviewLog::FormClose() {
    if (!savewindowPos)
        return;
    // pos() includes the window frame while width() and height() do not, the same split
    // placeWindow uses when it reads them back.
    SettingsStore::writePosition(formName, pos());
    SettingsStore::writeInteger(formName + QStringLiteral("WIDTH"), width());
    SettingsStore::writeInteger(formName + QStringLiteral("HEIGHT"), height());
    for (int col = 0; col < 4; ++col)
        SettingsStore::writeInteger(columnKey(col), logGrid->ColWidths(col));
}
