/*
 * Reserves one Qt event type for hot keys on first use and keeps it.
 */
#include "platform/desktop/HotKeyEvent.h"

namespace Desktop {

QEvent::Type HotKeyEvent::eventType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

HotKeyEvent::HotKeyEvent(int id)
    : QEvent(eventType())
    , m_id(id) {}

} // namespace Desktop
