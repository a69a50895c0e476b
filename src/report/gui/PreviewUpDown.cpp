/*
 * Steps a number held in a line edit, from two arrow buttons or from the edit's own Up and Down
 * keys, caught by an event filter. Both ways end in step, which reads the edit, and setPosition,
 * which clamps and writes back.
 */
#include "report/gui/PreviewUpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

PreviewUpDown::PreviewUpDown(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus in the edit.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(16, 11);
        layout->addWidget(button);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAccessibleName(tr("One more"));
    m_down->setAccessibleName(tr("One fewer"));
    connect(m_up, &QToolButton::clicked, this, &PreviewUpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &PreviewUpDown::stepDown);
}

void PreviewUpDown::setAssociate(QLineEdit *edit) {
    // The old edit must lose the filter, or its arrow keys would go on reaching this object.
    if (m_associate)
        m_associate->removeEventFilter(this);
    m_associate = edit;
    if (m_associate)
        m_associate->installEventFilter(this);
}

void PreviewUpDown::setRange(int minimum, int maximum) {
    // std::clamp is undefined when the minimum is above the maximum.
    Q_ASSERT(minimum <= maximum);
    m_minimum = minimum;
    m_maximum = maximum;
    // The edit's text is not rewritten here.
    m_position = std::clamp(m_position, m_minimum, m_maximum);
}

void PreviewUpDown::setPosition(int value) {
    m_position = std::clamp(value, m_minimum, m_maximum);
    if (m_associate)
        m_associate->setText(QString::number(m_position));
}

void PreviewUpDown::step(int delta) {
    // Steps from what the edit holds now, since the user may have typed into it.
    if (m_associate) {
        bool ok = false;
        // With a range of 1 to 99, a typed 12 steps up to 13, and 99 stays 99; an empty edit steps
        // from the last position.
        const int typed = m_associate->text().toInt(&ok);
        if (ok)
            m_position = std::clamp(typed, m_minimum, m_maximum);
    }
    setPosition(m_position + delta);
}

bool PreviewUpDown::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_associate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            // Swallowed, so the edit does not act on the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
