#include "platform/desktop/ApplicationShortcuts.h"

#include "platform/desktop/HotKeys.h"
#include "platform/rtl/VirtualKey.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace Desktop {
namespace {

quint16 virtualKeyOf(int key) {
    using namespace VirtualKey;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return quint16(key); // the letters' and digits' codes are their own
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return quint16(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

} // namespace

ApplicationShortcuts::ApplicationShortcuts(Holds holds, Pressed pressed)
    : m_holds(std::move(holds))
    , m_pressed(std::move(pressed)) {
    QCoreApplication::instance()->installEventFilter(this);
}

ApplicationShortcuts::~ApplicationShortcuts() {
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ApplicationShortcuts::combinationOf(const QKeyEvent &event, quint32 *modifiers,
                                         quint16 *virtualKey) {
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    if (held & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    *virtualKey = virtualKeyOf(event.key());
    *modifiers = (held & Qt::ShiftModifier ? MOD_SHIFT : 0) |
                 (held & Qt::ControlModifier ? MOD_CONTROL : 0) |
                 (held & Qt::AltModifier ? MOD_ALT : 0);
    return *virtualKey != 0;
}

bool ApplicationShortcuts::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    quint32 modifiers = 0;
    quint16 virtualKey = 0;
    if (!combinationOf(*key, &modifiers, &virtualKey) || !m_holds(modifiers, virtualKey))
        return false;
    // Accepted, so that the event goes no further: an overridden shortcut runs no menu command
    // of the same keys, and a press taken by its first receiver (the window, else the focus
    // widget) does not travel on to the parents. The override is not the press: that follows.
    event->accept();
    if (type == QEvent::KeyPress && !key->isAutoRepeat())
        m_pressed(modifiers, virtualKey, key->timestamp());
    return true;
}

} // namespace Desktop
