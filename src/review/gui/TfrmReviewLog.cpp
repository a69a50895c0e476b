#include "review/gui/TfrmReviewLog.h"

#include "platform/gui/ElidedLabel.h"
#include "platform/gui/HeadingBand.h"
#include "platform/gui/StringGrid.h"
#include "platform/gui/UserInterface.h"
#include "platform/rtl/Exception.h"
#include "review/DateRange.h"
#include "review/gui/LogFindBar.h"
#include "review/LogFileWatch.h"
#include "review/LogGridModel.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmReviewLog *frmReviewLog = nullptr;

namespace {

// The tool bar's image list, by image index.
const char *const toolBarImages[] = {
    ":/review/review-add.svg",     ":/review/review-edit.svg",   ":/review/review-delete.svg",
    ":/review/review-print.svg",   ":/review/review-export.svg", ":/review/review-preview.svg",
    ":/review/review-summary.svg",
};

QToolButton *toolButton(QToolBar *bar, const char *name, int image, const char *hint) {
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(toolBarImages[image])));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(28, 24);
    button->setAutoRaise(true);
    button->setToolTip(QCoreApplication::translate("TfrmReviewLog", hint));
    // A screen reader names an icon button by what its hint says it does.
    button->setAccessibleName(button->toolTip());
    bar->addWidget(button);
    return button;
}

QComboBox *dropDownList(QWidget *parent, const char *name, const QStringList &items) {
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(false);
    box->addItems(items);
    return box;
}

} // namespace

TfrmReviewLog::TfrmReviewLog(QWidget *parent)
    : QDialog(parent)
    , m_model(new LogGridModel(this))
    , m_watch(new LogFileWatch(this)) {
    setObjectName(QStringLiteral("TfrmReviewLog"));
    setWindowTitle(QStringLiteral("Jotrix Expert"));
    setWindowIcon(QIcon(QStringLiteral(":/review/review-log.svg")));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(640, 350);
    // The same face as the other windows of the system: the stored column widths were made
    // for its metrics, so a four-digit year still fits the date column.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setupHeading();
    setupToolBar();
    setupGrid();
    setupBottomPanel();
    setupPopupMenu();
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // A long path is cut in its middle instead of widening the window.
    projectPanel = new ElidedLabel(StatusBar1);
    projectPanel->setObjectName(QStringLiteral("projectPanel"));
    StatusBar1->addWidget(projectPanel, 1);
    unreadableLabel = new QLabel(StatusBar1);
    unreadableLabel->setObjectName(QStringLiteral("unreadableLabel"));
    StatusBar1->addPermanentWidget(unreadableLabel);
    lineLabel = new QLabel(StatusBar1);
    lineLabel->setObjectName(QStringLiteral("lineLabel"));
    StatusBar1->addPermanentWidget(lineLabel);
    connect(logGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmReviewLog::showSelectedLine);
    countLabel = new QLabel(StatusBar1);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    StatusBar1->addPermanentWidget(countLabel);
    findBar = new LogFindBar(this);
    setupKeys();

    layout->addWidget(Panel2);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(ToolBar1);
    layout->addWidget(Panel4, 1);
    layout->addWidget(findBar);
    layout->addWidget(Panel1);
    layout->addWidget(StatusBar1);
    connect(m_watch, &LogFileWatch::changed, this, [this] { guarded([this] { reloadLog(); }); });
    drawlogGrid(); // nothing loaded yet: only adding applies
}

TfrmReviewLog::~TfrmReviewLog() = default;

void TfrmReviewLog::setupHeading() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(45);
    paintAsHeadingBand(*Panel2);
    Label1 = new QLabel(tr("Jotrix Log Review"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(tr("Jotrix log details for the current project."), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto *heading = new QVBoxLayout(Panel2);
    heading->setContentsMargins(8, 4, 8, 4);
    heading->setSpacing(2);
    heading->addWidget(Label1);
    heading->addWidget(Label2);
    heading->addStretch();
}

void TfrmReviewLog::setupToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolButton1 = toolButton(ToolBar1, "ToolButton1", 0, QT_TR_NOOP("Add new log entry"));
    ToolButton2 = toolButton(ToolBar1, "ToolButton2", 1, QT_TR_NOOP("Edit selected log entry"));
    ToolButton3 = toolButton(ToolBar1, "ToolButton3", 2, QT_TR_NOOP("Delete selected log entry"));
    ToolBar1->addSeparator();
    ToolButton8 =
        toolButton(ToolBar1, "ToolButton8", 5, QT_TR_NOOP("Print preview displayed log entries"));
    ToolButton5 = toolButton(ToolBar1, "ToolButton5", 3, QT_TR_NOOP("Print displayed log entries"));
    ToolBar1->addSeparator();
    ToolButton6 =
        toolButton(ToolBar1, "ToolButton6", 4, QT_TR_NOOP("Export displayed log entries"));
    // The summary is also in the context menu, which not every user finds.
    SummaryButton =
        toolButton(ToolBar1, "SummaryButton", 6, QT_TR_NOOP("Summary of displayed log entries"));

    connect(ToolButton1, &QToolButton::clicked, this,
            [this] { guarded([this] { ToolButton1Click(); }); });
    connect(ToolButton2, &QToolButton::clicked, this,
            [this] { guarded([this] { ToolButton2Click(); }); });
    connect(ToolButton3, &QToolButton::clicked, this,
            [this] { guarded([this] { ToolButton3Click(); }); });
    connect(ToolButton8, &QToolButton::clicked, this,
            [this] { guarded([this] { ToolButton8Click(ToolButton8); }); });
    connect(ToolButton5, &QToolButton::clicked, this,
            [this] { guarded([this] { ToolButton8Click(ToolButton5); }); });
    connect(ToolButton6, &QToolButton::clicked, this,
            [this] { guarded([this] { ToolButton6Click(); }); });
    connect(SummaryButton, &QToolButton::clicked, this,
            [this] { guarded([this] { Summary1Click(); }); });
}

void TfrmReviewLog::setupGrid() {
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *frame = new QVBoxLayout(Panel4);
    frame->setContentsMargins(8, 8, 8, 8);
    logGrid = new StringGrid(Panel4);
    logGrid->setObjectName(QStringLiteral("logGrid"));
    logGrid->setAccessibleName(tr("Log entries"));
    logGrid->setModel(m_model);
    logGrid->setDefaultRowHeight(16);
    // The entry number is how the actions find an entry; it is never shown.
    logGrid->setColumnHidden(LogGridModel::colNumber, true);
    frame->addWidget(logGrid);

    connect(logGrid, &StringGrid::mouseReleased, this, &TfrmReviewLog::logGridMouseUp);
    connect(logGrid, &StringGrid::resized, this, &TfrmReviewLog::FormResize);
    connect(logGrid, &QAbstractItemView::doubleClicked, this,
            [this] { guarded([this] { ToolButton2Click(); }); });
    QHeaderView *header = logGrid->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int section) { guarded([this, section] { logGridHeaderClick(section); }); });
}

void TfrmReviewLog::setupBottomPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Label3 = new QLabel(tr("&Order"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    ComboBox1 = dropDownList(Panel1, "ComboBox1",
                             {orderKeyText(okDateTime), orderKeyText(okLogEntry),
                              orderKeyText(okLoggingUser), orderKeyText(okUnit)});
    ComboBox2 = dropDownList(Panel1, "ComboBox2", {directionText(true), directionText(false)});
    Label4 = new QLabel(tr("F&ilter"), Panel1); // Alt+F finds
    Label4->setObjectName(QStringLiteral("Label4"));
    ComboBox3 = dropDownList(Panel1, "ComboBox3",
                             {TLogFilter::kindText(fkNone), TLogFilter::kindText(fkLoggingUser),
                              TLogFilter::kindText(fkUnit), TLogFilter::kindText(fkDates),
                              TLogFilter::kindText(fkText)});
    ComboBox3->setCurrentIndex(-1);
    ComboBox4 = dropDownList(Panel1, "ComboBox4", {});
    ComboBox4->setMinimumWidth(100);
    const auto dateEdit = [this](const char *name, const QString &placeholder) {
        auto *edit = new QLineEdit(Panel1);
        edit->setObjectName(QLatin1String(name));
        edit->setPlaceholderText(placeholder);
        edit->setToolTip(tr("A date as the list shows it (%1), as YYYY-MM-DD, today, yesterday, "
                            "or days or weeks back (7d, 2w); empty for no end")
                             .arg(DateRange::shownDayForm()));
        // Room for a whole date and for the form the box shows, which a clear button would
        // share at the designed width.
        const QFontMetrics metrics = edit->fontMetrics();
        const int room = std::max(metrics.horizontalAdvance(QStringLiteral("0000-00-00")),
                                  metrics.horizontalAdvance(placeholder)) +
                         edit->minimumSizeHint().width();
        edit->setMinimumWidth(room);
        edit->setMaximumWidth(std::max(110, room));
        edit->hide();
        return edit;
    };
    // The boxes show the form they take.
    DateEdit1 = dateEdit("DateEdit1", tr("from %1").arg(DateRange::shownDayForm()));
    DateEdit2 = dateEdit("DateEdit2", tr("to %1").arg(DateRange::shownDayForm()));
    // The text a shown entry holds, typed; the find bar only moves among the rows shown.
    TextEdit1 = new QLineEdit(Panel1);
    TextEdit1->setObjectName(QStringLiteral("TextEdit1"));
    TextEdit1->setPlaceholderText(tr("text the entry holds"));
    TextEdit1->setToolTip(tr("Shows only the entries whose text holds this, ignoring case"));
    TextEdit1->setClearButtonEnabled(true);
    TextEdit1->hide();
    // What a screen reader says of the controls that have no caption of their own.
    DateEdit1->setAccessibleName(tr("Filter from date"));
    DateEdit2->setAccessibleName(tr("Filter to date"));
    ComboBox2->setAccessibleName(tr("Order direction"));
    ComboBox4->setAccessibleName(tr("Filter value"));
    TextEdit1->setAccessibleName(tr("Filter text"));
    Label3->setBuddy(ComboBox1);
    Label4->setBuddy(ComboBox3);
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/review/review-filter-unit.svg")));
    SpeedButton1->setToolTip(tr("Filter current unit"));
    SpeedButton1->setAccessibleName(SpeedButton1->toolTip());
    Button1 = new QPushButton(tr("Close"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter in the grid must not close the window; Escape does, as QDialog's reject.
    Button1->setAutoDefault(false);

    // The order and the filter, each a row of its own that the panel puts side by side, or
    // the filter under the order where the window is too narrow for both.
    m_orderRow = new QHBoxLayout;
    m_orderRow->setSpacing(4);
    m_orderRow->addWidget(Label3);
    m_orderRow->addWidget(ComboBox1);
    m_orderRow->addWidget(ComboBox2);
    m_filterRow = new QHBoxLayout;
    m_filterRow->setSpacing(4);
    m_filterRow->addWidget(Label4);
    m_filterRow->addWidget(ComboBox3);
    m_filterRow->addWidget(ComboBox4, 1);
    m_filterRow->addWidget(DateEdit1, 1);
    m_filterRow->addWidget(DateEdit2, 1);
    m_filterRow->addWidget(TextEdit1, 1);
    m_filterRow->addWidget(SpeedButton1);
    m_filterRow->addStretch(1); // a line of its own keeps its controls together at the left
    m_bottomGrid = new QGridLayout(Panel1);
    m_bottomGrid->setContentsMargins(8, 4, 8, 4);
    m_bottomGrid->setSpacing(4);
    m_bottomGrid->setColumnStretch(2, 1);
    arrangeBottomPanel();

    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ComboBox1, changed, this, [this] { guarded([this] { ComboBox1Change(); }); });
    connect(ComboBox2, changed, this, [this] { guarded([this] { ComboBox1Change(); }); });
    connect(ComboBox3, changed, this, [this] { guarded([this] { ComboBox3Change(); }); });
    // Choosing the kind shown again rebuilds its values too, which no change of index signals.
    // A new kind arrives by both signals; building its list twice gives the same state.
    connect(ComboBox3, &QComboBox::activated, this,
            [this] { guarded([this] { ComboBox3Change(); }); });
    connect(ComboBox4, changed, this, [this] { guarded([this] { ComboBox4Change(); }); });
    for (QLineEdit *edit : {DateEdit1, DateEdit2, TextEdit1})
        connect(edit, &QLineEdit::textChanged, this,
                [this] { guarded([this] { drawlogGrid(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { guarded([this] { SpeedButton1Click(); }); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmReviewLog::setupPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char *name, const char *text, QKeySequence shortcut, int image,
                             std::function<void()> handler) {
        // The tool bar's image beside the item, so the two are seen as one action.
        QAction *action = PopupMenu1->addAction(tr(text));
        if (image >= 0)
            action->setIcon(QIcon(QLatin1String(toolBarImages[image])));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        // On the window too, so the shortcuts work while the menu is closed.
        addAction(action);
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
        return action;
    };
    Addnewlogentry1 = item("Addnewlogentry1", QT_TR_NOOP("&Add new log entry"),
                           QKeySequence(Qt::Key_Insert), 0, [this] { ToolButton1Click(); });
    Editselectedlogentry1 = item("Editselectedlogentry1", QT_TR_NOOP("&Edit selected log entry"),
                                 {}, 1, [this] { ToolButton2Click(); });
    Deleteselectedlogentry1 =
        item("Deleteselectedlogentry1", QT_TR_NOOP("&Delete selected log entry"),
             QKeySequence(Qt::Key_Delete), 2, [this] { ToolButton3Click(); });
    Undo1 = item("Undo1", QT_TR_NOOP("Undo"), QKeySequence::Undo, -1, [this] { UndoClick(); });
    Redo1 = item("Redo1", QT_TR_NOOP("Redo"), {}, -1, [this] { RedoClick(); });
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    PopupMenu1->addSeparator();
    Printpreviewdisplayedlogentries1 =
        item("Printpreviewdisplayedlogentries1", QT_TR_NOOP("Print pre&view displayed log entries"),
             {}, 5, [this] { ToolButton8Click(Printpreviewdisplayedlogentries1); });
    Printdisplayedlogentries1 =
        item("Printdisplayedlogentries1", QT_TR_NOOP("&Print displayed log entries"),
             QKeySequence(Qt::CTRL | Qt::Key_P), 3,
             [this] { ToolButton8Click(Printdisplayedlogentries1); });
    Summary1 = item("Summary1", QT_TR_NOOP("&Summary..."), {}, -1, [this] { Summary1Click(); });
    PopupMenu1->addSeparator();
    Openunit1 = item("Openunit1", QT_TR_NOOP("&Open unit"), {}, -1, [this] { OpenUnitClick(); });
    // The key pad's Enter too, as Enter alone edits.
    Openunit1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    PopupMenu1->addSeparator();
    Exportdisplayedlogentries1 =
        item("Exportdisplayedlogentries1", QT_TR_NOOP("E&xport displayed log entries"), {}, 4,
             [this] { ToolButton6Click(); });
}

void TfrmReviewLog::setupKeys() {
    const auto key = [this](QWidget *on, const QList<QKeySequence> &keys,
                            const std::function<void()> &handler) {
        auto *action = new QAction(on);
        action->setShortcuts(keys);
        action->setShortcutContext(on == this ? Qt::WindowShortcut : Qt::WidgetShortcut);
        on->addAction(action);
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
    };
    // Enter and F2 in the grid edit the selected entry, as the edit button does.
    key(logGrid,
        {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)},
        [this] { ToolButton2Click(); });
    key(this, QKeySequence::keyBindings(QKeySequence::Refresh), [this] { reloadLog(); });
    // The other key that opens a context menu, beside the Menu key; under the selected row.
    key(this, {QKeySequence(Qt::SHIFT | Qt::Key_F10)}, [this] {
        const QRect row = logGrid->visualRect(logGrid->currentIndex());
        PopupMenu1->popup(row.isValid() ? logGrid->viewport()->mapToGlobal(row.bottomLeft())
                                        : logGrid->mapToGlobal(QPoint(0, 0)));
    });
    // The lines to search are made as the bar opens, so that typing answers at once.
    key(this, QKeySequence::keyBindings(QKeySequence::Find), [this] {
        m_model->prepareFind();
        findBar->open();
    });
    // F3 and Shift+F3 also bring a closed bar back, with the text it had.
    key(this, QKeySequence::keyBindings(QKeySequence::FindNext), [this] {
        findBar->show();
        findInLog(true, true);
    });
    key(this, QKeySequence::keyBindings(QKeySequence::FindPrevious), [this] {
        findBar->show();
        findInLog(false, true);
    });
    connect(findBar, &LogFindBar::textEdited, this,
            [this] { guarded([this] { findInLog(true, false); }); });
    connect(findBar, &LogFindBar::nextRequested, this,
            [this] { guarded([this] { findInLog(true, true); }); });
    connect(findBar, &LogFindBar::previousRequested, this,
            [this] { guarded([this] { findInLog(false, true); }); });
    connect(findBar, &LogFindBar::closed, this, [this] { logGrid->setFocus(); });
}

void TfrmReviewLog::guarded(const std::function<void()> &action) {
    // What the window does itself (a dialog that writes, a print that reads the grid) is not
    // interrupted by a reload; a change made meanwhile by someone else is read afterwards.
    m_watch->hold();
    const auto release = qScopeGuard([this] { m_watch->release(); });
    try {
        action();
    } catch (const Exception &error) {
        UserInterface::current().messageBox(this, QMessageBox::Critical,
                                            QStringLiteral("Jotrix Expert"), error.Message());
    } catch (const std::exception &error) {
        UserInterface::current().messageBox(this, QMessageBox::Critical,
                                            QStringLiteral("Jotrix Expert"),
                                            QString::fromUtf8(error.what()));
    }
}

void TfrmReviewLog::setVisible(bool visible) {
    // Placed before the window first shows: only then is the place taken as the frame's.
    if (visible && !m_shown && !isVisible())
        guarded([this] { placeWindow(); });
    QDialog::setVisible(visible);
}

void TfrmReviewLog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        guarded([this] { FormShow(); });
    }
}

void TfrmReviewLog::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    arrangeBottomPanel();
    FormResize();
}

void TfrmReviewLog::arrangeBottomPanel() {
    m_orderRow->invalidate();
    m_filterRow->invalidate();
    const QMargins margins = m_bottomGrid->contentsMargins();
    const int spacing = m_bottomGrid->spacing();
    const int order = m_orderRow->sizeHint().width();
    const int filter = m_filterRow->sizeHint().width();
    const int close = Button1->sizeHint().width();
    const int oneLine =
        margins.left() + order + spacing + filter + spacing + close + margins.right();
    // However narrow the window is made, the two lines fit, the filter in its widest state
    // (a value list, the two dates or a text): so the window never grows when the filter changes.
    const auto least = [](const QWidget *widget) {
        return std::max(widget->minimumWidth(), widget->minimumSizeHint().width());
    };
    const int rowSpacing = m_filterRow->spacing();
    const int values = std::max(
        {least(ComboBox4), least(DateEdit1) + rowSpacing + least(DateEdit2), least(TextEdit1)});
    const int widestFilter = least(Label4) + least(ComboBox3) + values +
                             SpeedButton1->sizeHint().width() + 3 * rowSpacing;
    Panel1->setMinimumWidth(
        margins.left() +
        std::max(m_orderRow->minimumSize().width() + spacing + least(Button1), widestFilter) +
        margins.right());
    const bool twoLines = width() < oneLine;
    if (m_bottomGrid->count() > 0 && twoLines == m_bottomTwoLines)
        return;
    m_bottomTwoLines = twoLines;
    m_bottomGrid->removeItem(m_orderRow);
    m_bottomGrid->removeItem(m_filterRow);
    m_bottomGrid->removeWidget(Button1);
    m_bottomGrid->addItem(m_orderRow, 0, 0);
    if (twoLines)
        m_bottomGrid->addItem(m_filterRow, 1, 0, 1, 4);
    else
        m_bottomGrid->addItem(m_filterRow, 0, 1);
    m_bottomGrid->addWidget(Button1, 0, 3);
    Panel1->setFixedHeight(twoLines ? 60 : 32);
}

void TfrmReviewLog::done(int result) {
    m_watch->watch(QString());
    guarded([this] { FormClose(); });
    QDialog::done(result);
}

void TfrmReviewLog::contextMenuEvent(QContextMenuEvent *event) {
    PopupMenu1->popup(event->globalPos());
}
