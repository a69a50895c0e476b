/*
 * Lays out a one-row search strip and turns its keys and clicks into signals; it keeps no matches
 * and searches nothing itself. After a request, the owner reports back through setMatches, which
 * reads the edit's text again to tell an empty search from a failed one. Hiding the bar leaves the
 * text in the edit, so a later search can go on with it.
 */
#include "review/gui/LogFindBar.h"

#include "platform/gui/MarkedPalette.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {

// The hint serves as tool tip and accessible name alike, since the button has an icon and no text.
// The parent owns the button.
QToolButton *barButton(QWidget *parent, const char *name, QIcon icon, const QString &hint) {
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setAutoRaise(true);
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

} // namespace

LogFindBar::LogFindBar(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("findBar"));
    auto *findLabel = new QLabel(tr("&Find:"), this);
    findEdit = new QLineEdit(this);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setPlaceholderText(tr("user, unit or text"));
    findEdit->setClearButtonEnabled(true);
    // The buddy lets the label's mnemonic, Alt+F in the untranslated text, move the focus to the
    // edit.
    findLabel->setBuddy(findEdit);
    // The edit's own clear button shows an icon alone.
    for (QToolButton *clear : findEdit->findChildren<QToolButton *>())
        clear->setAccessibleName(tr("Clear the text to find"));
    previousButton = barButton(this, "previousButton", style()->standardIcon(QStyle::SP_ArrowUp),
                               tr("Previous match (Shift+F3)"));
    nextButton = barButton(this, "nextButton", style()->standardIcon(QStyle::SP_ArrowDown),
                           tr("Next match (F3)"));
    matchesLabel = new QLabel(this);
    matchesLabel->setObjectName(QStringLiteral("matchesLabel"));
    closeButton =
        barButton(this, "closeButton", style()->standardIcon(QStyle::SP_TitleBarCloseButton),
                  tr("Close the find bar (Escape)"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(4);
    row->addWidget(findLabel);
    row->addWidget(findEdit, 1);
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    row->addWidget(matchesLabel);
    row->addStretch();
    row->addWidget(closeButton);

    // Unlike textChanged, textEdited stays silent when code calls setText, so setting the text
    // from code starts no search.
    connect(findEdit, &QLineEdit::textEdited, this, &LogFindBar::textEdited);
    // The filter sees a key before the edit does, while keyPressEvent gets only what the focused
    // child left unhandled.
    findEdit->installEventFilter(this);
    connect(nextButton, &QToolButton::clicked, this, &LogFindBar::nextRequested);
    connect(previousButton, &QToolButton::clicked, this, &LogFindBar::previousRequested);
    connect(closeButton, &QToolButton::clicked, this, &LogFindBar::hideBar);
    hide();
}

QString LogFindBar::text() const {
    return findEdit->text();
}

void LogFindBar::open() {
    show();
    findEdit->setFocus(Qt::ShortcutFocusReason);
    findEdit->selectAll();
}

// The ordinal counts from 1, and 0 means no match is selected: (3, 12) shows "3 of 12", (0, 12)
// shows "12 matches" and (0, 1) shows "1 match".
void LogFindBar::setMatches(qsizetype ordinal, qsizetype total) {
    // An empty text with total 0 is no failed search: the label is cleared and the field gets its
    // normal palette back.
    const bool notFound = total == 0 && !text().isEmpty();
    if (notFound)
        matchesLabel->setText(tr("not found"));
    else if (total == 0)
        matchesLabel->clear();
    else if (ordinal == 0) // the selection is on none of them
        matchesLabel->setText(total == 1 ? tr("1 match") : tr("%1 matches").arg(total));
    else
        matchesLabel->setText(tr("%1 of %2").arg(ordinal).arg(total));
    // Marked as the desktop's find bars mark a text that is nowhere: a reddish field.
    findEdit->setPalette(notFound ? markedPalette(*findEdit) : QApplication::palette(findEdit));
}

// The close button and Escape both come through here, because a bare hide() would not emit closed.
void LogFindBar::hideBar() {
    hide();
    emit closed();
}

bool LogFindBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == findEdit && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        // Enter goes to the next match and Shift+Enter back, as in a browser's find bar.
        if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) {
            if (press->modifiers().testFlag(Qt::ShiftModifier))
                emit previousRequested();
            else
                emit nextRequested();
            // Consumed, so that Enter does not travel on to a dialog around the bar and press its
            // default button.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LogFindBar::keyPressEvent(QKeyEvent *event) {
    // Escape closes the bar, not the window it sits in.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The event stays accepted, so it does not go up to the parent, where a QDialog would take
        // Escape as reject.
        hideBar();
        return;
    }
    QWidget::keyPressEvent(event);
}
