/*
 * Shows one work log entry for editing and writes it to the project's log when accepted.
 * Construction builds the controls and fills them from the host's project and unit, the clock and
 * the user; an opener may then change them before the dialog shows. The labels and the memo are
 * themselves the data, since writeEntry() reads their text back. OK, Ctrl+Enter, Cancel and Escape
 * all end in done(), which writes if accepted, stores the window's place and closes, or stays open
 * when the write fails.
 */
#include "worklog/gui/TfrmEntryLog.h"

#include "expert/ExpertState.h"
#include "platform/gui/ElidedLabel.h"
#include "platform/gui/HeadingBand.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/WindowPlacement.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LowerCase.h"
#include "settings/gui/WindowPositions.h"
#include "settings/SettingsStore.h"
#include "worklog/EntryLine.h"
#include "worklog/EntryStamp.h"
#include "worklog/EntryText.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

TfrmEntryLog *frmEntryLog = nullptr;
qint32 logentrypos = 0;

namespace {

// The prefix of the settings keys: the position is stored under it, the size under it with WIDTH
// or HEIGHT added. With another name, placements already stored are no longer found.
const QString formName = QStringLiteral("frmEntryLog");

constexpr QSize designSize(394, 310);

// The type parameter lets the values that may be too long for their place use an ElidedLabel with
// the same layout.
template <typename Label = QLabel>
Label *label(QWidget *parent, const char *name, const QString &text, int x, int y, int width,
             bool bold = false) {
    auto *l = new Label(parent);
    l->setText(text);
    l->setObjectName(QLatin1StringView(name));
    // Project, unit and user names are shown as they are, never as markup.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, y, width, 16);
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    return l;
}

QFrame *line(QWidget *parent, const char *name, int y) {
    auto *l = new QFrame(parent);
    l->setObjectName(QLatin1StringView(name));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    l->setGeometry(0, y, designSize.width(), 2);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int x, int y) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1StringView(name));
    b->setGeometry(x, y, 75, 25);
    return b;
}

} // namespace

// The log's path is found first, so without a current project the constructor throws before a
// control is made. FormCreate() writes into the labels and must follow createControls().
TfrmEntryLog::TfrmEntryLog(QWidget *parent)
    : QDialog(parent)
    , m_log(getfullpathINI()) {
    createControls();
    FormCreate();
}

void TfrmEntryLog::createControls() {
    setObjectName(QStringLiteral("TfrmEntryLog"));
    setWindowTitle(QStringLiteral("Jotrix Expert"));
    // Laid out in fixed places: a face with the metrics the places were made for, so the
    // captions fit whatever the desktop's default font is.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // Larger for a long note: the memo grows with the window; smaller than the design never.
    setMinimumSize(designSize);
    // resizeEvent() uses controls that do not exist yet at this point. Qt holds the resize event
    // of a hidden widget back until it is shown, so this call must stay in a dialog not yet
    // visible.
    resize(designSize);
    setSizeGripEnabled(true);

    auto *header = new QWidget(this);
    m_header = header;
    header->setObjectName(QStringLiteral("Panel1"));
    header->setGeometry(0, 0, designSize.width(), 45);
    paintAsHeadingBand(*header);
    m_title = label(header, "Label1", tr("Jotrix Log Entry"), 8, 4, 378, true);
    Label2 = label(header, "Label2",
                   tr("Provide details below of the information to be placed in the "
                      "jotrix log."),
                   8, 20, 378);
    m_topLine = line(this, "Bevel1", 45);

    label(this, "Label3", tr("Project"), 8, 56, 128, true);
    label(this, "Label4", tr("Unit"), 8, 74, 128, true);
    label(this, "Label5", tr("Logging user"), 8, 92, 128, true);
    label(this, "Label6", tr("Log entry timestamp"), 8, 110, 128, true);
    QLabel *memoLabel = label(this, "Label7", tr("Log entry"), 8, 128, 128, true);
    projectLabel = label<ElidedLabel>(this, "projectLabel", QString(), 140, 56, 246);
    // A deep path keeps its start and its unit's name, and shows whole as a tooltip.
    unitLabel = label<ElidedLabel>(this, "unitLabel", QString(), 140, 74, 246);
    userLabel = label(this, "userLabel", QString(), 140, 92, 246);
    datetimestampLabel = label(this, "datetimestampLabel", QString(), 140, 110, 246);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The caption names the memo for a screen reader.
    memoLabel->setBuddy(Memo1);
    Memo1->setGeometry(8, 144, 377, 121);
    // Tab leaves the memo for the buttons, as in the other dialogs of the host.
    Memo1->setTabChangesFocus(true);
    Memo1->installEventFilter(this);

    m_bottomLine = line(this, "Bevel2", 278);
    datestampLabel = label(this, "datestampLabel", QString(), 8, 286, 100);
    timestampLabel = label(this, "timestampLabel", QString(), 112, 286, 100);
    // Hidden, yet in use: writeEntry() takes the entry's date and time from these two, and
    // FormShow() joins them for display.
    datestampLabel->hide();
    timestampLabel->hide();
    Button1 = button(this, "Button1", tr("OK"), 228, 282);
    Button2 = button(this, "Button2", tr("Cancel"), 311, 282);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(Memo1, Button1);
    setTabOrder(Button1, Button2);
}

void TfrmEntryLog::FormCreate() {
    // A log that cannot be created throws here, before the user has typed a note.
    m_log.createIfMissing();
    // A number left over from an earlier dialog would make OK rewrite that entry instead of adding
    // one.
    logentrypos = 0;
    // Date, time and moment come from a single stamp, so they cannot disagree, as separate ones
    // could around midnight.
    const EntryStamp stamp = EntryStamp::now();
    timestampLabel->setText(stamp.time);
    datestampLabel->setText(stamp.date);
    m_moment = stamp.moment;
    projectLabel->setText(getprojectname());
    unitLabel->setText(LowerCase(getSelectedUnit()));
    m_line = getSelectedUnitLine();
    // Taken from the label after lower-casing, because writeEntry() compares it with the label's
    // text: a unit named Main would not equal main.
    m_lineUnit = unitLabel->text();
    userLabel->setText(SettingsStore::loggingUser(loggedinusername));
    Memo1->clear();
}

// Only the step from hidden to visible places the window; a further call while it shows leaves it
// where the user moved it.
void TfrmEntryLog::setVisible(bool visible) {
    if (visible && !isVisible())
        placeWindow();
    QDialog::setVisible(visible);
}

void TfrmEntryLog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormShow();
}

// A stored size is raised to the design in each direction separately: 300 by 500 becomes 394 by
// 500. With positions not saved, the window is centred at its design size.
void TfrmEntryLog::placeWindow() {
    QSize size = designSize;
    if (savewindowPos)
        size = QSize(SettingsStore::readInteger(formName + QStringLiteral("WIDTH"), size.width()),
                     SettingsStore::readInteger(formName + QStringLiteral("HEIGHT"), size.height()))
                   .expandedTo(designSize);
    // The position is worked out for the window with its frame, while place() is given the size
    // without it.
    const QSize outer = size.grownBy(WindowPlacement::expectedFrameMargins());
    WindowPlacement::place(*this,
                           savewindowPos ? SettingsStore::readPosition(formName, outer)
                                         : SettingsStore::centredPosition(outer),
                           size);
}

// The numbers repeat the layout of createControls() as distances from the right and bottom edges,
// so a change there needs one here. At 394 by 310 they give the same places: the memo is 377 by
// 121, the values are 246 wide, and the buttons stand at 228 and 311, 282 down.
void TfrmEntryLog::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_header->setGeometry(0, 0, w, 45);
    m_title->setGeometry(8, 4, w - 16, 16);
    Label2->setGeometry(8, 20, w - 16, 16);
    m_topLine->setGeometry(0, 45, w, 2);
    for (QLabel *value :
         std::initializer_list<QLabel *>{projectLabel, unitLabel, userLabel, datetimestampLabel})
        value->setGeometry(140, value->y(), w - 148, 16);
    Memo1->setGeometry(8, 144, w - 17, h - 189);
    m_bottomLine->setGeometry(0, h - 32, w, 2);
    Button1->move(w - 166, h - 28);
    Button2->move(w - 83, h - 28);
}

// The date and time are joined at show time, not at creation, since an opener may have replaced
// them in between.
void TfrmEntryLog::FormShow() {
    datetimestampLabel->setText(datestampLabel->text() + QStringLiteral(", ") +
                                timestampLabel->text());
    Memo1->setFocus();
    Memo1->moveCursor(QTextCursor::End);
}

// Sees the memo's keys before the memo does. True uses the key up; false lets the memo handle it
// as usual.
bool TfrmEntryLog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        // Enter is a new line of the text, so Ctrl+Enter is how the keyboard says OK.
        if ((press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) &&
            press->modifiers().testFlag(Qt::ControlModifier)) {
            accept();
            return true;
        }
        return Memo1KeyPress(press->key());
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmEntryLog::Memo1KeyPress(int key) {
    if (key != Qt::Key_Escape)
        return false;
    reject();
    return true;
}

// Nothing follows the last line: two paragraphs a and b give a, CR LF, b. An empty memo still has
// one empty block and gives an empty text.
QString TfrmEntryLog::memoText() const {
    QStringList lines;
    for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    // A line break typed with Shift+Enter is a line break too.
    return lines.join(QStringLiteral("\r\n")).replace(QChar::LineSeparator, QStringLiteral("\r\n"));
}

void TfrmEntryLog::setMemoText(const QString &text) {
    QString plain = text;
    // The pairs must go first. Replacing the single CR before them would turn each CR LF into two
    // line feeds, and so add an empty line after every line.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Memo1->setPlainText(plain);
}

void TfrmEntryLog::done(int result) {
    if (result == QDialog::Accepted) {
        const Written written = writeEntry();
        // Leaving before QDialog::done() is what keeps the dialog open; the place is not stored
        // either.
        if (written == Written::Failed)
            return;
        if (written == Written::Nothing)
            result = QDialog::Rejected;
    }
    // Runs while the window is still on screen, so the place stored is the one the user sees.
    FormClose();
    QDialog::done(result);
}

TfrmEntryLog::Written TfrmEntryLog::writeEntry() {
    // A rewrite keeps the moment and line the entry was first written at; a unit set by the
    // opener was not found in the editor the line was read from.
    const bool adding = logentrypos == 0;
    // When adding, the number passed is 0, and append() returns the one the entry received.
    const WorkLogEntry entry{logentrypos,
                             userLabel->text(),
                             unitLabel->text(),
                             datestampLabel->text(),
                             timestampLabel->text(),
                             EntryText::encode(memoText()),
                             adding ? m_moment : QString(),
                             adding && unitLabel->text() == m_lineUnit ? EntryLine::text(m_line)
                                                                       : QString()};
    // m_written changes only after a write has returned, so a failed first try leaves
    // writtenNumber() at 0 and OK can be pressed again.
    try {
        if (adding) {
            m_written = m_log.append(entry);
        } else if (rewriteEntry) {
            // The opener's check is asked only for a rewrite, not when adding. An Exception it
            // throws counts as a failed write and keeps the dialog open.
            if (!rewriteEntry(entry))
                return Written::Nothing;
            m_written = logentrypos;
        } else {
            m_log.rewrite(entry);
            m_written = logentrypos;
        }
        return Written::Yes;
    } catch (const Exception &error) {
        UserInterface::current().messageBox(
            this, QMessageBox::Critical, QStringLiteral("Jotrix Expert"),
            tr("The log entry was not saved.\n\n%1").arg(error.Message()));
        return Written::Failed;
    }
}

// Stores what placeWindow() reads back. width() and height() leave the frame out, which is why
// placeWindow() adds the margins again. A write that throws skips those after it, and the dialog
// still closes.
void TfrmEntryLog::FormClose() {
    if (!savewindowPos)
        return;
    try {
        SettingsStore::writePosition(formName, pos());
        SettingsStore::writeInteger(formName + QStringLiteral("WIDTH"), width());
        SettingsStore::writeInteger(formName + QStringLiteral("HEIGHT"), height());
    } catch (const Exception &) {
        // Settings failures are silent: a position not kept only means a centred window.
    }
}
