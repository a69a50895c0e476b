#pragma once

#include "review/DateRange.h"
#include "review/LogOrdering.h"
#include "review/LogUndoStack.h"
#include "review/TLogFilter.h"
#include "review/TLogObject.h"

#include <QDialog>

#include <array>
#include <functional>

class ElidedLabel;
class LogFileWatch;
class LogFindBar;
class LogGridModel;
class QAction;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolBar;
class QToolButton;
class StringGrid;

// The review window: the current project's work log in a grid, newest first, to order,
// filter, add to, edit, delete from, print and export. Created for one use, shown modally
// and freed. Print, preview and export take their rows from the grid's cells.
class TfrmReviewLog : public QDialog {
    Q_OBJECT

public:
    explicit TfrmReviewLog(QWidget *parent = nullptr);
    ~TfrmReviewLog() override;

    // Reloads the row list from the work log file.
    void definelogGrid();
    // Sorts the row list on the key chosen in ComboBox1.
    void orderLogGrid(bool ascending);
    // Refills the grid from the row list through the filter and sets which actions apply.
    void drawlogGrid();
    // definelogGrid, orderLogGrid in the chosen direction, drawlogGrid; the order, the filter
    // and its value list, the find text and the selected entry stay. F5 does it, and so does a
    // change of the log by someone else while the window is open.
    void reloadLog();
    // The entry number of the selected row; 0 when no row is shown.
    int selectedNumber() const;
    // Selects the row showing entry number and scrolls it into view; false when it is not
    // shown, and the selection stays.
    bool selectEntry(int number);

    // The filter chosen in ComboBox3 and ComboBox4.
    TLogFilter currentFilter() const;
    // The range of days typed into DateEdit1 and DateEdit2 while ComboBox3 chooses "Dates";
    // an end that is not a date counts as none (its field is marked).
    DateRange currentDateRange() const;
    // The filter as the report and the export name it; empty while nothing is filtered.
    QString filterText() const;
    // The unit the IDE is editing, as the grid names units.
    static QString currentUnitName();
    // Entries shown whose date or time does not convert (they are listed, sorted first).
    qsizetype unreadableShownCount() const { return m_unreadableShown; }

    void FormShow();
    void FormResize();
    void logGridMouseUp();
    void FormClose();
    void ComboBox1Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void SpeedButton1Click();
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    // Preview for ToolButton8 and its menu item, print for ToolButton5 and its menu item.
    void ToolButton8Click(QObject *Sender);
    void ToolButton6Click();
    // Takes back the window's last delete or edit (Ctrl+Z), or makes again the last one taken
    // back (Ctrl+Shift+Z, Ctrl+Y); refuses, saying why, when another writer changed the entry
    // or took its number meanwhile.
    void UndoClick();
    void RedoClick();
    // Opens the selected entry's unit in the IDE with the caret on the entry's line; says so
    // when the unit's file is gone.
    void OpenUnitClick();
    // Previews the summary of the rows shown: entries per user and unit.
    void Summary1Click();
    // The rows the grid shows, in its order.
    QList<TLogObject> shownRows() const;
    // A click on a column heading orders by that column; a second click reverses the order.
    void logGridHeaderClick(int section);
    // Moves the selection to the next (or previous) shown entry holding the find bar's text,
    // from the selected row itself or from the one after it.
    void findInLog(bool forward, bool afterSelected);
    // Tells the find bar again how many shown rows hold its text, and which of them the
    // selection is, leaving the selection where it is.
    void countMatches();

    void setVisible(bool visible) override;

    QWidget *Panel2;
    QLabel *Label1;
    QLabel *Label2;
    QToolBar *ToolBar1;
    QToolButton *ToolButton1;
    QToolButton *ToolButton2;
    QToolButton *ToolButton3;
    QToolButton *ToolButton8;
    QToolButton *ToolButton5;
    QToolButton *ToolButton6;
    QToolButton *SummaryButton;
    QWidget *Panel4;
    StringGrid *logGrid;
    QWidget *Panel1;
    QLabel *Label3;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QLabel *Label4;
    QComboBox *ComboBox3;
    QComboBox *ComboBox4;
    QLineEdit *DateEdit1; // from, shown instead of ComboBox4 for "Dates"
    QLineEdit *DateEdit2; // to
    QLineEdit *TextEdit1; // the text entries hold, shown instead of ComboBox4 for "Text"
    QToolButton *SpeedButton1;
    QPushButton *Button1;
    QStatusBar *StatusBar1;
    ElidedLabel *projectPanel; // the status bar's panel: the project line
    QLabel *unreadableLabel;   // how many shown entries have a date or time that does not convert
    QLabel *countLabel;        // how many entries are shown of those the log holds
    QLabel *lineLabel;         // the unit's line the selected entry was written at
    LogFindBar *findBar;
    QMenu *PopupMenu1;
    QAction *Addnewlogentry1;
    QAction *Editselectedlogentry1;
    QAction *Deleteselectedlogentry1;
    QAction *Printpreviewdisplayedlogentries1;
    QAction *Printdisplayedlogentries1;
    QAction *Summary1;
    QAction *Openunit1;
    QAction *Undo1; // names the step it takes back: "Undo delete of entry 12"
    QAction *Redo1;
    QAction *Exportdisplayedlogentries1;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setupHeading();
    void setupToolBar();
    void setupGrid();
    void setupBottomPanel();
    void setupPopupMenu();
    void setupKeys();
    void showOrderInHeader();
    void placeWindow();
    void showStatus();
    // Puts the filter beside the order, or under it where the window is too narrow for both.
    void arrangeBottomPanel();
    void showSelectedLine();
    void showUndoSteps();
    // Runs an action of the window; a failure is shown to the user, naming the file and the
    // cause, instead of leaving the event loop.
    void guarded(const std::function<void()> &action);
    // The selected row's entry, or nullptr when no row is shown.
    const TLogObject *selectedRow() const;
    bool anythingShown() const;

    LogRows m_rows;           // the row list, in file order
    QList<qsizetype> m_order; // the display order: positions in m_rows
    LogGridModel *m_model;
    LogFileWatch *m_watch;
    LogUndoStack m_undo; // this window's own deletes and edits
    std::array<int, 5> colspacing{};
    qsizetype m_unreadableShown = 0;
    int m_orderSection = -1; // the heading last clicked, so Time keeps the mark it was given
    bool m_shown = false;
    QHBoxLayout *m_orderRow = nullptr;
    QHBoxLayout *m_filterRow = nullptr;
    QGridLayout *m_bottomGrid = nullptr;
    bool m_bottomTwoLines = false;
};

extern TfrmReviewLog *frmReviewLog;
